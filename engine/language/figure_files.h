#pragma once

// Figure files, copies of figures, figures replaced by a text and temporary figures.

#include <cstdint>

#include "record/figure_record.h"

namespace trigonel {

// Makes the fresh record a copy of the figure announced by PREVIENTFIGUREADUPLIQUER.
void DupliqueFigure(TFigure& nouvelle);

// Executes the zero-ended text in place of the figure at level 2; the failing line, 0 for
// success. A nil text, or a failing one, leaves the figure exactly as it was.
std::uint16_t RemplaceFigureParTexte(TFigure& figure, const char* texte);

}  // namespace trigonel
