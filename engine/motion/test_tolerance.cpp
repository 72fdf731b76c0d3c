/*
 * Keeps the precision in one variable shared by all figures, so each request must set its own
 * before comparing.
 */
#include "motion/test_tolerance.h"

namespace trigonel {

namespace {

Reel6 toleranceTest = 0;

}  // namespace

void FixeTolerance(Reel6 p) { toleranceTest = p; }
Reel6 LitTolerance() { return toleranceTest; }

Reel6 ToleranceDistance(const TFigure& figure, Reel6 defaut) {
  const Reel6 echelle = figure.vue.pixelsParUnite;
  // At precision 5 and 50 pixels per unit, the tolerance is 0.1 unit. The negated test also
  // catches a NaN scale.
  if (toleranceTest <= 0 || !(echelle > 0)) return defaut;
  return toleranceTest / echelle;
}

Reel6 ToleranceRapport(Reel6 defaut) { return toleranceTest > 0 ? toleranceTest * 0.01 : defaut; }

}  // namespace trigonel
