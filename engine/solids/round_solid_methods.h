#pragma once

// The view methods of the round solid kinds and of nets, which the dispatch over solid
// kinds calls: prepare for the view, point hidden and hidden interval of a segment (model
// units), and the inside test, line section and measures (figure units).

#include "record/figure_record.h"
#include "record/reel.h"
#include "solids/hidden_parts.h"

namespace trigonel {

void PrepareSphere(TFigure& figure, TSphereSolid& solide);
bool CacheParSphere(Reel6 x, Reel6 y, Reel6 z, TSphereSolid& solide);
void DecoupeParSphere(THiddenIntervals& intervalles, TSphereSolid& solide);
bool InterieurSphere(Reel6 x, Reel6 y, Reel6 z, TSphereSolid& solide);
void IntersectionSphere(TFigure& figure, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2,
                        bool& vide, TSphereSolid& solide);
Reel6 AireSphere(const TSphereSolid& solide);
Reel6 VolumeSphere(const TSphereSolid& solide);

void PrepareCercle(TFigure& figure, TCircleSolid& solide);
bool CacheParCercle(Reel6 x, Reel6 y, Reel6 z, TCircleSolid& solide);
void DecoupeParCercle(THiddenIntervals& intervalles, TCircleSolid& solide);
bool InterieurCercle(Reel6 x, Reel6 y, Reel6 z, TCircleSolid& solide);
void IntersectionCercle(TFigure& figure, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2,
                        bool& vide, TCircleSolid& solide);
Reel6 AireCercle(const TCircleSolid& solide);

void PreparePatron(TFigure& figure, TNetSolid& solide);
bool CacheParPatron(Reel6 x, Reel6 y, Reel6 z, TNetSolid& solide);
void DecoupeParPatron(THiddenIntervals& intervalles, TNetSolid& solide);

void PrepareRevolution(TFigure& figure, TRevolutionSolid& solide);
bool CacheParRevolution(Reel6 x, Reel6 y, Reel6 z, TRevolutionSolid& solide);
void DecoupeParRevolution(THiddenIntervals& intervalles, TRevolutionSolid& solide);
void IntersectionRevolution(TFigure& figure, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2,
                            bool& vide, TRevolutionSolid& solide);

// The part of the segment inside the ball (figure units): the section of a sphere, and of a
// disc once the segment lies in its plane.
void SectionBoule(const TPointSolide& centre, Reel6 rayon, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2,
                  Reel6& z2, bool& vide);

// The interval that each Decoupe method above hands over: false when the solid hides
// nothing of the segment, else [tDebut, tFin] of the intervals record, with tDebut < tFin.
bool IntervalleCacheParSphere(THiddenIntervals& intervalles, TSphereSolid& solide);
bool IntervalleCacheParCercle(THiddenIntervals& intervalles, TCircleSolid& solide);
bool IntervalleCacheParRevolution(THiddenIntervals& intervalles, TRevolutionSolid& solide);

}  // namespace trigonel
