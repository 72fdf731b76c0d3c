#pragma once

// Source texts of numeric parameters, rebuilt from the coded form the figure keeps: each
// capital letter of the coded text stands for a dummy letter or a referenced object.

#include <cstdint>
#include <string>

#include "record/figure_record.h"

namespace trigonel {

// The source text of parameter slot `creneau` (an index of CreneauxParametres). With
// mark-up, a formula span of the text library: "\text" char 255 "s:" scalars ... "\".
// A slot without compiled code gives its coded text. At most 255 characters.
std::string FormeTexteParametre(const TFigure& figure, unsigned creneau, bool balisage);

// How the reserved letters of a definition read.
enum class TGenreDefinition : std::uint8_t {
  kFonction,      // codes 12, 26, 90: the first stored character is the dummy letter, A stands for it
  kSuite,         // codes 149-151: A is n, B the term n-1, C the term n-2
  kEquationPlan,  // code 61: A, B, C are X, Y, Z
};

// The definition held in parameter `parametre` of object n, decoded. Outside analysis
// mode a sequence's text is preceded by its name and "(n)=". Not cut.
std::string DecodeDefinition(const TFigure& figure, TNumeroObjet n, unsigned parametre, TGenreDefinition genre,
                             bool balisage, bool analyse);

// The dummy letter of parameter `parametre` of object n: the first stored character.
std::string LettreMuette(const TFigure& figure, TNumeroObjet n, unsigned parametre);

}  // namespace trigonel
