#pragma once

// The tolerance parameter of the answer test being run: one engine-wide value, the
// precision p (0..255) of the last request, which every predicate reads. p counts screen
// pixels for distances (p divided by the view scale) and hundredths for dimensionless
// quantities (p x 0.01); with p = 0 each comparison uses its own fixed default.

#include "record/figure_record.h"

namespace trigonel {

void FixeTolerance(Reel6 p);
Reel6 LitTolerance();

// p / s with s the figure's view scale in pixels per unit, or the default when p is 0. A
// figure whose view is not computed yet (no scale) also gets the default, so that a
// tolerance never becomes unbounded.
Reel6 ToleranceDistance(const TFigure& figure, Reel6 defaut);
// p x 0.01, or the default when p is 0.
Reel6 ToleranceRapport(Reel6 defaut);

}  // namespace trigonel
