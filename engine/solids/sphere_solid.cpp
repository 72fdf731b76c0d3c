// Spheres seen as balls: the record read from the sphere's values, what the ball hides in the
// current view (model units), and its inside test, section, area and volume (figure units).

#include <cmath>

#include "compute/solid_services.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solids/hidden_parts.h"
#include "solids/round_solid_methods.h"
#include "solids/solid_point_arithmetic.h"

namespace trigonel {

namespace {

using namespace points_solides;

inline constexpr Reel6 kMarge = 1;
inline constexpr Reel6 kToleranceInterieur = 1e-6;
inline constexpr Reel6 kDiscriminantMin = 1e-4;

}  // namespace

void CalculeSolideSphere(TFigure& figure, TNumeroObjet n) {
  TSolid* solide = LitSolide(figure, n);
  if (solide == nullptr || solide->genre != genre_solide::kSphere) return;
  TSphereSolid& s = solide->sphere;
  s.centre = {LitReelObjet1(n, figure), LitReelObjet2(n, figure), LitReelObjet3(n, figure)};
  s.rayon = LitReelObjet4(n, figure);
}

void PrepareSphere(TFigure& figure, TSphereSolid& s) {
  const TPointSolide d = DirectionProjection(figure);
  const Reel6 k = figure.vue.echelleModele;
  s.directionVue = d;
  s.constanteVue = -(d.z * s.centre.z + d.y * s.centre.y + d.x * s.centre.x) * k;
  s.rayonCarreModele = (s.rayon * k) * (s.rayon * k);
  s.centreModele = k * s.centre;
  s.rayonReduit = s.rayon * k - kMarge;
  s.rayonReduitCarre = s.rayonReduit * s.rayonReduit;
  s.axeU = Orthogonal(d);
  s.axeV = Vectoriel(d, s.axeU);
  s.constanteU = -Scalaire(s.axeU, s.centreModele);
  s.constanteV = -Scalaire(s.axeV, s.centreModele);
}

// The ball shrunk by one model unit; a ball of at most one unit hides nothing.
bool CacheParSphere(Reel6 x, Reel6 y, Reel6 z, TSphereSolid& s) {
  if (s.rayonReduit <= 0) return false;
  const TPointSolide p{x, y, z};
  const Reel6 pu = std::fabs(Scalaire(s.axeU, p) + s.constanteU);
  if (pu > s.rayonReduit) return false;
  const Reel6 pv = std::fabs(Scalaire(s.axeV, p) + s.constanteV);
  if (pv > s.rayonReduit) return false;
  // The depth of P in front of the centre plane.
  const Reel6 pd = Scalaire(s.directionVue, p) + s.constanteVue;
  if (pd > s.rayonReduit) return false;
  const Reel6 q = pu * pu + pv * pv;
  if (q > s.rayonReduitCarre) return false;
  if (pd < -kMarge) return true;
  return pd * pd + q < s.rayonReduitCarre;
}

bool IntervalleCacheParSphere(THiddenIntervals& h, TSphereSolid& s) {
  const TPointSolide o = EnPoint(h.origine);
  const TPointSolide d = EnPoint(h.direction);
  h.tDebut = 0;
  h.tFin = 1;
  const Reel6 a = Scalaire(s.directionVue, d);
  const Reel6 dd = NormeCarree(d);
  const Reel6 projete = dd - a * a;
  const TPointSolide w = o - s.centreModele;
  const Reel6 b = Scalaire(s.directionVue, w);
  const Reel6 dw = Scalaire(d, w);
  const Reel6 ww = NormeCarree(w) - s.rayonCarreModele;
  // Where the projection of the segment runs in the outline disc.
  const Reel6 qb = dw - a * b;
  const Reel6 delta = qb * qb - projete * (ww - b * b);
  // Nothing hidden; a segment seen end-on lands here.
  if (delta < 1) return false;
  const Reel6 r = std::sqrt(delta);
  const Reel6 tA = (-qb - r) / projete;
  if (tA >= 1) return false;
  const Reel6 tB = (-qb + r) / projete;
  if (tB <= 0) return false;
  // Whether the segment is more than one unit in front of the centre plane where its
  // projection enters and leaves the outline disc.
  const bool devantEntree = a * tA + b > kMarge;
  const bool devantSortie = a * tB + b > kMarge;
  if (!devantEntree && !devantSortie) {
    if (tA > 0) h.tDebut = tA;
    if (tB < 1) h.tFin = tB;
    return h.tDebut < h.tFin;
  }
  // In front, the segment is hidden only inside the ball.
  const Reel6 delta3 = dw * dw - dd * ww;
  if (delta3 < 1) return false;
  const Reel6 r3 = std::sqrt(delta3);
  h.tDebut = devantEntree ? (-dw - r3) / dd : tA;
  h.tFin = devantSortie ? (-dw + r3) / dd : tB;
  if (h.tDebut < 0) h.tDebut = 0;
  if (h.tFin > 1) h.tFin = 1;
  return h.tDebut < h.tFin;
}

void DecoupeParSphere(THiddenIntervals& h, TSphereSolid& s) {
  if (IntervalleCacheParSphere(h, s)) AjouteIntervalleCache(h);
}

bool InterieurSphere(Reel6 x, Reel6 y, Reel6 z, TSphereSolid& s) {
  const TPointSolide p{x, y, z};
  return Norme(p - s.centre) < s.rayon + kToleranceInterieur;
}

void SectionBoule(const TPointSolide& centre, Reel6 rayon, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2,
                  Reel6& z2, bool& vide) {
  const TPointSolide a{x1, y1, z1};
  const TPointSolide w = a - centre;
  const TPointSolide g = TPointSolide{x2, y2, z2} - a;
  const Reel6 qb = Scalaire(w, g);
  const Reel6 qa = NormeCarree(g);
  const Reel6 delta = qb * qb - qa * (NormeCarree(w) - rayon * rayon);
  // A tangent segment, or one of null length, does not meet the ball.
  vide = delta < kDiscriminantMin;
  if (vide) return;
  const Reel6 r = std::sqrt(delta);
  const Reel6 t1 = (-qb - r) / qa;
  const Reel6 t2 = (-qb + r) / qa;
  vide = t2 <= 0 || t1 >= 1;
  if (!vide) RetientPartieSegment(a, g, t1, t2, x1, y1, z1, x2, y2, z2);
}

void IntersectionSphere(TFigure&, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2, bool& vide,
                        TSphereSolid& s) {
  SectionBoule(s.centre, s.rayon, x1, y1, z1, x2, y2, z2, vide);
}

Reel6 AireSphere(const TSphereSolid& s) { return s.rayon * s.rayon * (4 * kPi); }

Reel6 VolumeSphere(const TSphereSolid& s) { return (s.rayon * s.rayon * (4 * kPi)) * s.rayon / 3; }

}  // namespace trigonel
