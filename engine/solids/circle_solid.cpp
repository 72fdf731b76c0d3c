// Circles seen as flat discs: the record read from the circle's values, what the disc hides
// in the current view (model units), and its inside test, section and area (figure units).

#include <cmath>

#include "compute/construction_geometry.h"
#include "compute/solid_services.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solids/hidden_parts.h"
#include "solids/round_solid_methods.h"
#include "solids/solid_point_arithmetic.h"

namespace trigonel {

namespace {

using namespace points_solides;

inline constexpr Reel6 kCosinusTranche = 1e-4;
inline constexpr Reel6 kMarge = 1;
inline constexpr Reel6 kTolerancePlan = 1e-6;

}  // namespace

void CalculeSolideCercle(TFigure& figure, TNumeroObjet n) {
  TSolid* solide = LitSolide(figure, n);
  if (solide == nullptr || solide->genre != genre_solide::kCercle) return;
  TCircleSolid& s = solide->cercle;
  s.centre = LitTroisReels(figure, n, 1);
  s.normale = LitTroisReels(figure, n, 4);
  s.constantePlan = -(s.normale.z * s.centre.z + s.normale.y * s.centre.y + s.normale.x * s.centre.x);
  s.rayon = LitReelObjet(7, n, figure);
  s.pointCercle = LitTroisReels(figure, n, 8);
  s.axeU = s.pointCercle - s.centre;
  s.axeV = Vectoriel(s.normale, s.axeU);
}

void PrepareCercle(TFigure& figure, TCircleSolid& s) {
  const TPointSolide d = DirectionProjection(figure);
  const Reel6 w = Scalaire(s.normale, d);
  s.vuDeFace = std::fabs(w) > kCosinusTranche ? 1 : 0;
  if (!s.vuDeFace) return;
  if (w > 0) {
    s.normaleVue = s.normale;
    s.constanteVue = s.constantePlan;
    s.cosinusVue = w;
  } else {
    s.normaleVue = -s.normale;
    s.constanteVue = -s.constantePlan;
    s.cosinusVue = -w;
  }
  const Reel6 k = figure.vue.echelleModele;
  s.directionVue = (1 / s.cosinusVue) * d;
  s.constanteVue *= k;
  s.rayonCarreModele = (s.rayon * k) * (s.rayon * k);
  s.centreModele = k * s.centre;
}

bool CacheParCercle(Reel6 x, Reel6 y, Reel6 z, TCircleSolid& s) {
  if (!s.vuDeFace) return false;
  const TPointSolide p{x, y, z};
  const Reel6 distance = Scalaire(s.normaleVue, p) + s.constanteVue;
  if (distance > -kMarge) return false;
  const TPointSolide q = p + (-distance) * s.directionVue;
  return NormeCarree(q - s.centreModele) < s.rayonCarreModele;
}

bool IntervalleCacheParCercle(THiddenIntervals& h, TCircleSolid& s) {
  if (!s.vuDeFace) return false;
  const TPointSolide o = EnPoint(h.origine);
  const TPointSolide d = EnPoint(h.direction);
  h.tDebut = 0;
  h.tFin = 1;
  // The signed distance of P(t) from the plane is b + a t, positive towards the viewer.
  const Reel6 a = Scalaire(s.normaleVue, d);
  const Reel6 b = Scalaire(s.normaleVue, o) + s.constanteVue;
  if (std::fabs(a) < kMarge) {
    if (b >= -kMarge) return false;
  } else {
    const Reel6 tc = -b / a;
    if (a > 0) {
      if (tc < h.tDebut) return false;
      if (tc < h.tFin) h.tFin = tc;
    } else if (tc > h.tDebut) {
      if (tc > h.tFin) return false;
      h.tDebut = tc;
    }
  }
  // The segment projected along D onto the plane, relative to the centre: h0 + t g.
  const TPointSolide g = d - a * s.directionVue;
  const TPointSolide h0 = o - b * s.directionVue - s.centreModele;
  const Reel6 qa = NormeCarree(g);
  const Reel6 qb = Scalaire(h0, g);
  const Reel6 delta = qb * qb - qa * (NormeCarree(h0) - s.rayonCarreModele);
  // Missing or grazing the disc; a segment seen end-on has qa = 0 and lands here.
  if (delta < 1) return false;
  const Reel6 r = std::sqrt(delta);
  const Reel6 t1 = (-qb - r) / qa;
  if (t1 >= h.tFin) return false;
  if (t1 > h.tDebut) h.tDebut = t1;
  const Reel6 t2 = (-qb + r) / qa;
  if (t2 <= h.tDebut) return false;
  if (t2 < h.tFin) h.tFin = t2;
  return h.tDebut < h.tFin;
}

void DecoupeParCercle(THiddenIntervals& h, TCircleSolid& s) {
  if (IntervalleCacheParCercle(h, s)) AjouteIntervalleCache(h);
}

bool InterieurCercle(Reel6 x, Reel6 y, Reel6 z, TCircleSolid& s) {
  const TPointSolide p{x, y, z};
  if (std::fabs(Scalaire(s.normale, p) + s.constantePlan) >= kTolerancePlan) return false;
  return Norme(p - s.centre) < s.rayon + kTolerancePlan;
}

void IntersectionCercle(TFigure&, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2, bool& vide,
                        TCircleSolid& s) {
  const TPointSolide a{x1, y1, z1};
  const TPointSolide b{x2, y2, z2};
  // Only a segment lying in the disc's plane can have a part in the disc.
  vide = std::fabs(Scalaire(s.normale, a) + s.constantePlan) > kTolerancePlan ||
         std::fabs(Scalaire(s.normale, b) + s.constantePlan) > kTolerancePlan;
  if (vide) return;
  SectionBoule(s.centre, s.rayon, x1, y1, z1, x2, y2, z2, vide);
}

Reel6 AireCercle(const TCircleSolid& s) { return kPi * s.rayon * s.rayon; }

}  // namespace trigonel
