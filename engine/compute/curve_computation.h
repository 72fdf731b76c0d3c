#pragma once

// The sampling of the curves Y = f(X) (code 12) and of the parametric curves (code 26)
// into model points, once their bounds and point count are in values 3, 4 and 1.

#include "record/figure_record.h"

namespace trigonel {

void CalculeCourbe(TFigure& figure, TNumeroObjet n);

}  // namespace trigonel
