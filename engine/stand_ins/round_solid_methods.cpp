// Stand-ins for the round solids' view methods until their computation is built: they hide
// nothing, contain nothing and leave a section unchanged.

#include "solids/round_solid_methods.h"

namespace trigonel {

void DecoupeParSphere(THiddenIntervals&, TSphereSolid&) {}

void DecoupeParCercle(THiddenIntervals&, TCircleSolid&) {}

void DecoupeParPatron(THiddenIntervals&, TNetSolid&) {}

void PrepareRevolution(TFigure&, TRevolutionSolid&) {}
bool CacheParRevolution(Reel6, Reel6, Reel6, TRevolutionSolid&) { return false; }
void DecoupeParRevolution(THiddenIntervals&, TRevolutionSolid&) {}
void IntersectionRevolution(TFigure&, Reel6&, Reel6&, Reel6&, Reel6&, Reel6&, Reel6&, bool&, TRevolutionSolid&) {}

}  // namespace trigonel
