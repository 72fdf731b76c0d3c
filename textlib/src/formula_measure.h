#pragma once

// Measurement of formulas and mixed texts (plain text with formulas between backslashes).
#include <cstdint>
#include <string_view>

namespace scribano {

inline constexpr char kMarqueFormule = '\\';
inline constexpr char kFinDeLigne = '\r';

// Extent of a text in pixels: top and bottom relative to the first line's top, and width.
struct EtendueTexte {
  double haut = 0;
  double bas = 0;
  double largeur = 0;
};

// One line (no carriage return) of a mixed text; ok is the last formula span's.
EtendueTexte MesureLigneMixte(std::string_view ligne, bool& ok);

// Mixed texts are cut to this many characters, as every text of the library.
inline constexpr std::size_t kLongueurTexteMixte = 255;

}  // namespace scribano
