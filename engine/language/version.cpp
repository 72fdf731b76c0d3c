/*
 * Replaces the caller's string with the engine's fixed version text.
 */
#include "trigonel/trigonel.h"

namespace trigonel {

void NUMERODEVERSION(std::string& text) { text = "3.00"; }

}  // namespace trigonel
