#pragma once

// SCRIBANO, the text and formula library: its exports.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/types.h"

#define SCRIBANO_API __attribute__((visibility("default")))

namespace scribano {

// The library's version text, "3.00"; the program requires exact equality.
SCRIBANO_API std::string NUMERODEVERSION();

// ---- Font and colour state --------------------------------------------------------------
// One state for every caller. Sizes 0-4, types 0-8 (8 the Symbol font), colour indexes 0-15.

// The character cell of the current size, in pixels.
SCRIBANO_API std::uint8_t LARG();
SCRIBANO_API std::uint8_t HAUT();
SCRIBANO_API std::uint8_t COULEURTEXTE();
SCRIBANO_API std::uint8_t GETTEXTECOUL(platform::Hdc dc);
// Stores the index and sets the context's text colour from the colour table.
SCRIBANO_API void SETTEXTECOUL(platform::Hdc dc, std::uint8_t couleur);
// One saved copy of the font and its cell; a second SAUVEFONT overwrites the first.
SCRIBANO_API void SAUVEFONT();
SCRIBANO_API void RECUPEREFONT();
// Set the font, then create it, select it into dc and delete what it replaced.
SCRIBANO_API void SELECTFONTTAILLEETTYPE(platform::Hdc dc, std::uint8_t taille, std::uint8_t type);
SCRIBANO_API void SELECTFONTTYPE(platform::Hdc dc, std::uint8_t type);
SCRIBANO_API void SELECTFONTTAILLE(platform::Hdc dc, std::uint8_t taille);
// Set the font description only; no device context is touched.
SCRIBANO_API void SETFONTTAILLEETTYPE(std::uint8_t taille, std::uint8_t type);
SCRIBANO_API void SETFONTTYPE(std::uint8_t type);
SCRIBANO_API void SETFONTTAILLE(std::uint8_t taille);
SCRIBANO_API std::uint8_t GETFONTTAILLE();
// The type read back from the style flags; a Symbol font reads back as its flags' type.
SCRIBANO_API std::uint8_t GETFONTTYPE();

}  // namespace scribano
