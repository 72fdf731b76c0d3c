#pragma once

// The styled-text mark-up: "$" and a code character for colours, types, size 1, the normal
// font and new lines; "~" and a character for the Symbol font.

#include <cstdint>
#include <string_view>

namespace scribano {

inline constexpr char kMarqueStyle = '$';
inline constexpr char kMarqueSymbole = '~';
// Symbol characters are drawn this many pixels above the line.
inline constexpr int kDecalageSymbole = 2;

enum class StyleAction : std::uint8_t { None, NewLine, SizeOne, Normal, Type, Colour };

struct StyleCode {
  StyleAction action;
  std::uint8_t value;  // the type or the colour index
};

// What the character after a "$" does; StyleAction::None for a character that is no code.
StyleCode CodeDeStyle(char code);

// A styled text's extent for centring, in characters and lines.
struct StyledTextExtent {
  int widest = 0;
  int lines = 0;
  bool underlined = false;
};

StyledTextExtent MesureTexteStyle(std::string_view texte);

}  // namespace scribano
