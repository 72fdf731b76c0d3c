#pragma once

#include <string_view>

#include "platform/export.h"

namespace platform {

// The character of the Symbol font's code c, in Unicode (Greek letters, relation and set
// signs, arrows...); codes the font leaves empty map to a space.
PLATFORM_API char32_t SymbolToUnicode(unsigned char c);

// True for the face names drawn through the Symbol table.
PLATFORM_API bool IsSymbolFace(std::string_view face);

}  // namespace platform
