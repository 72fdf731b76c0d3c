// Stand-ins for the round solids' view methods until their computation is built: they hide
// nothing, contain nothing and leave a section unchanged.

#include "solids/round_solid_methods.h"

namespace trigonel {

void PrepareSphere(TFigure&, TSphereSolid&) {}
bool CacheParSphere(Reel6, Reel6, Reel6, TSphereSolid&) { return false; }
void DecoupeParSphere(THiddenIntervals&, TSphereSolid&) {}
bool InterieurSphere(Reel6, Reel6, Reel6, TSphereSolid&) { return false; }
void IntersectionSphere(TFigure&, Reel6&, Reel6&, Reel6&, Reel6&, Reel6&, Reel6&, bool&, TSphereSolid&) {}

void PrepareCercle(TFigure&, TCircleSolid&) {}
bool CacheParCercle(Reel6, Reel6, Reel6, TCircleSolid&) { return false; }
void DecoupeParCercle(THiddenIntervals&, TCircleSolid&) {}
bool InterieurCercle(Reel6, Reel6, Reel6, TCircleSolid&) { return false; }
void IntersectionCercle(TFigure&, Reel6&, Reel6&, Reel6&, Reel6&, Reel6&, Reel6&, bool&, TCircleSolid&) {}

void PreparePatron(TFigure&, TNetSolid&) {}
bool CacheParPatron(Reel6, Reel6, Reel6, TNetSolid&) { return false; }
void DecoupeParPatron(THiddenIntervals&, TNetSolid&) {}

void PrepareRevolution(TFigure&, TRevolutionSolid&) {}
bool CacheParRevolution(Reel6, Reel6, Reel6, TRevolutionSolid&) { return false; }
void DecoupeParRevolution(THiddenIntervals&, TRevolutionSolid&) {}
void IntersectionRevolution(TFigure&, Reel6&, Reel6&, Reel6&, Reel6&, Reel6&, Reel6&, bool&, TRevolutionSolid&) {}

}  // namespace trigonel
