#pragma once

// The iterative creation command: each execution copies its pattern objects once more, the
// objects it replaces standing for their replacements, so that the next execution builds on
// the newest copies.

#include <string>
#include <string_view>
#include <vector>

#include "record/figure_record.h"

namespace trigonel {

// One generation of the command n; nothing in a trace mode, or when the copies would not fit
// in the figure's tables (objects, runs, solid slots).
void GenerationIterative(TFigure& figure, TNumeroObjet commande);

// The name of a copy of the object named nom: its trailing number (1 when it has none)
// raised until no object of the figure, nor a name of pris, bears the name (a vector is
// looked up written "vec(" name ")"); at most 10 characters, the base cut to leave the
// number whole.
std::string NomDeCopie(const TFigure& figure, std::string_view nom, bool vecteur, const std::vector<std::string>& pris);

}  // namespace trigonel
