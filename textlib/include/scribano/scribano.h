#pragma once

// SCRIBANO, the text and formula library: its exports.
#include <string>

#define SCRIBANO_API __attribute__((visibility("default")))

namespace scribano {

// The library's version text, "3.00"; the program requires exact equality.
SCRIBANO_API std::string NUMERODEVERSION();

}  // namespace scribano
