#pragma once

// TRIGONEL, the figure engine: its exports.
#include <string>

#define TRIGONEL_API __attribute__((visibility("default")))

namespace trigonel {

// The engine's version text, "3.00"; the program requires exact equality.
TRIGONEL_API void NUMERODEVERSION(std::string& text);

}  // namespace trigonel
