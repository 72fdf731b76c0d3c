/*
 * Supplies the library's version as text, the fixed string "3.00".
 */
#include "scribano/scribano.h"

namespace scribano {

std::string NUMERODEVERSION() { return "3.00"; }

}  // namespace scribano
