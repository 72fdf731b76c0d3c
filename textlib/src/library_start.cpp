#include "text_state.h"

namespace scribano {
namespace {

// The library's entry: its modules start in order when the loader maps it. The parser,
// evaluation, formula drawing and version modules have nothing to start.
struct LibraryStart {
  LibraryStart() { InitialisePoliceEtCouleur(); }
};

const LibraryStart gStart;

}  // namespace
}  // namespace scribano
