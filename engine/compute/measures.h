#pragma once

// Measures: lengths in the object's length unit, areas by its square and volumes by its
// cube; angles in the object's angle unit; abscissae and coordinates as they are.

#include "record/reel.h"
#include "record/figure_record.h"

namespace trigonel {

// The distance from point p to the line (a, b): two points, or a line and 0. When degenere
// is set the line has no direction and the result is not to be used.
Reel6 CalculeDistancePointDroite(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b,
                                 bool& degenere);

}  // namespace trigonel
