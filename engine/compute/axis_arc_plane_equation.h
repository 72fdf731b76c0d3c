#pragma once

// The arc of circle given by an axis and two points, the equation of a plane in a frame
// shown by a display object, and the direction test that curves and loci use.

#include <string>

#include "record/reel.h"
#include "record/figure_record.h"

namespace trigonel {

// Values 1-11 of an arc (code 57) from its axis (parents 1, 2), start and end points.
void CalculeArcDAxe(TFigure& figure, TNumeroObjet n);

// Values 4-7 of a display of code 98: the coefficients of X, Y, Z and the right-hand
// constant of the plane's equation in the frame, reduced to small integers where possible.
void CalculeEquationAffichee(TFigure& figure, TNumeroObjet n);

// The equation of a display of code 98 from its values 3-7, at most 80 characters: a
// blank, then terms such as "2X +Y -Z = 2".
std::string ConstruitTexteEquationPlan(const TFigure& figure, TNumeroObjet n);

// The two unit vectors make an angle below about 18 degrees.
constexpr bool DirectionsVoisines(Reel6 x1, Reel6 y1, Reel6 z1, Reel6 x2, Reel6 y2, Reel6 z2) {
  return x1 * x2 + y1 * y2 + z1 * z2 > 0.95;
}

}  // namespace trigonel
