// Stand-ins for the hidden-interval methods of the round solids and nets until the merging of
// a segment's hidden intervals is built: they hide nothing.

#include "solids/round_solid_methods.h"

namespace trigonel {

void DecoupeParSphere(THiddenIntervals&, TSphereSolid&) {}

void DecoupeParCercle(THiddenIntervals&, TCircleSolid&) {}

void DecoupeParPatron(THiddenIntervals&, TNetSolid&) {}

void DecoupeParRevolution(THiddenIntervals&, TRevolutionSolid&) {}

}  // namespace trigonel
