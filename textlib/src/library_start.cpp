#include "common/random.h"
#include "text_state.h"

namespace scribano {
namespace {

// The library's entry: its modules start in order when the loader maps it. The font and
// colour module seeds the generator once more before it sets its state; the parser,
// evaluation, formula drawing and version modules have nothing to start.
struct LibraryStart {
  LibraryStart() {
    common::InitialiseUniteUtilitaires();
    common::InitialiseUniteUtilitaires();
    InitialisePoliceEtCouleur();
  }
};

const LibraryStart gStart;

}  // namespace
}  // namespace scribano
