#include "solids/convex_solid_methods.h"

#include <cmath>
#include <cstddef>

#include "compute/vector_algebra.h"

namespace trigonel {

namespace {

// A face looks toward the viewer when its normal leans that way by more than this.
inline constexpr Reel6 kSeuilFaceAvant = 1e-4;
// Margins in model units, on the prepared values (one unit more than the plane's own).
inline constexpr Reel6 kMargeCachePoint = -4.0;
inline constexpr Reel6 kMargeCoteCachePolygone = 1.0;
inline constexpr Reel6 kMargeCacheSegment = -5.0;
// A segment whose value changes by less than this along a plane runs parallel to it.
inline constexpr Reel6 kPenteSegmentMin = 10.0;
inline constexpr Reel6 kToleranceInterieur = 1e-6;
inline constexpr Reel6 kPenteSectionMin = 1e-6;
inline constexpr Reel6 kToleranceSection = 1e-4;

// The faces, and for a polygon its side planes kept after them.
std::size_t NombrePlansSolide(const TConvexSolid& s) {
  std::size_t plans = s.nbFaces;
  if (s.polygone) plans += s.nbAretes;
  return plans > kFacesConvexeMax ? kFacesConvexeMax : plans;
}

Reel6 Valeur(const TViewPlane& p, Reel6 x, Reel6 y, Reel6 z) { return p.a * x + p.b * y + p.c * z + p.d; }

// Narrows [t0, t1] to the parameters on the inner side of a plane whose value is fa at
// t = 0 and grows by pente per unit of t; false when nothing is left.
bool Restreint(Reel6 pente, Reel6 fa, Reel6& t0, Reel6& t1) {
  const Reel6 t = -fa / pente;
  if (pente > 0) {
    if (t < t0) return false;
    if (t <= t1) t1 = t;
  } else if (t >= t0) {
    if (t > t1) return false;
    t0 = t;
  }
  return true;
}

}  // namespace

void PrepareConvexe(const TFigure& figure, TConvexSolid& s) {
  const auto& dv = figure.vue.directionsVue;
  const Reel6 vx = dv[0], vy = dv[1], vz = dv[2];
  s.nbPlansVue = 0;
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    TConvexFace& face = s.faces[f];
    face.avant = CalculeProduitScalaire(face.a, face.b, face.c, vx, vy, vz) > kSeuilFaceAvant ? 1 : 0;
    if (face.avant) s.plansVue[++s.nbPlansVue] = {face.a, face.b, face.c, face.d};
  }
  for (unsigned e = 1; e <= s.nbAretes; ++e) {
    TConvexEdge& arete = s.aretes[e];
    const bool avant1 = s.faces[arete.face1].avant != 0;
    const bool avant2 = s.faces[arete.face2].avant != 0;
    arete.vue = avant1 || avant2 || s.polygone ? 1 : 0;
    if (avant1 == avant2) continue;
    TViewPlane plan;
    if (PlanSilhouette(s.sommets[arete.sommet1], s.sommets[arete.sommet2], {vx, vy, vz}, s.centre, plan))
      s.plansVue[++s.nbPlansVue] = plan;
  }
  const Reel6 echelle = figure.vue.echelleModele;
  for (unsigned k = 1; k <= s.nbPlansVue; ++k) s.plansVue[k].d = s.plansVue[k].d * echelle + 1.0;
}

bool CacheParConvexe(Reel6 x, Reel6 y, Reel6 z, const TConvexSolid& s) {
  if (s.nbPlansVue == 0) return false;
  if (s.polygone) {
    if (Valeur(s.plansVue[1], x, y, z) > kMargeCachePoint) return false;
    for (unsigned k = 2; k <= s.nbPlansVue; ++k)
      if (Valeur(s.plansVue[k], x, y, z) > kMargeCoteCachePolygone) return false;
    return true;
  }
  for (unsigned k = 1; k <= s.nbPlansVue; ++k)
    if (Valeur(s.plansVue[k], x, y, z) > kMargeCachePoint) return false;
  return true;
}

bool PlanSilhouette(const TPointSolide& p1, const TPointSolide& p2, const TPointSolide& v, const TPointSolide& centre,
                    TViewPlane& plan) {
  CalculeProduitVectoriel(p1.x - p2.x, p1.y - p2.y, p1.z - p2.z, v.x, v.y, v.z, plan.a, plan.b, plan.c);
  // An edge along the depth direction would hide nothing or everything.
  if (!NormaliseSiPossible(plan.a, plan.b, plan.c)) return false;
  plan.d = -(plan.a * p1.x + plan.b * p1.y + plan.c * p1.z);
  if (plan.a * centre.x + plan.b * centre.y + plan.c * centre.z + plan.d > 0) {
    plan.a = -plan.a;
    plan.b = -plan.b;
    plan.c = -plan.c;
    plan.d = -plan.d;
  }
  return true;
}

bool CoupeSegmentParPlans(const THiddenIntervals& h, std::span<const TViewPlane> plans, unsigned premier,
                          unsigned dernier, Reel6 marge, Reel6& t0, Reel6& t1) {
  const auto& a = h.origine;
  const auto& d = h.direction;
  t0 = 0.0;
  t1 = 1.0;
  for (unsigned k = premier; k <= dernier && k < plans.size(); ++k) {
    const TViewPlane& p = plans[k];
    const Reel6 den = p.a * d[0] + p.b * d[1] + p.c * d[2];
    const Reel6 fa = Valeur(p, a[0], a[1], a[2]);
    if (std::fabs(den) < kPenteSegmentMin) {
      if (fa >= marge) return false;
      continue;
    }
    if (!Restreint(den, fa, t0, t1)) return false;
  }
  return true;
}

void DecoupeParConvexe(THiddenIntervals& h, const TConvexSolid& s) {
  if (s.nbPlansVue == 0) return;
  Reel6 t0 = 0, t1 = 1;
  if (!CoupeSegmentParPlans(h, s.plansVue, 1, s.nbPlansVue, kMargeCacheSegment, t0, t1)) return;
  h.tDebut = t0;
  h.tFin = t1;
  AjouteIntervalleCache(h);
}

bool InterieurConvexe(Reel6 x, Reel6 y, Reel6 z, const TConvexSolid& s) {
  const std::size_t plans = NombrePlansSolide(s);
  for (std::size_t f = 1; f <= plans; ++f) {
    const TConvexFace& face = s.faces[f];
    if (face.a * x + face.b * y + face.c * z + face.d > kToleranceInterieur) return false;
  }
  return true;
}

void IntersectionConvexe(Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2, bool& vide,
                         const TConvexSolid& s) {
  const std::size_t plans = NombrePlansSolide(s);
  const Reel6 dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  Reel6 tmin = 0.0, tmax = 1.0;
  vide = true;
  for (std::size_t f = 1; f <= plans; ++f) {
    const TConvexFace& face = s.faces[f];
    const Reel6 den = face.a * dx + face.b * dy + face.c * dz;
    const Reel6 fa = face.a * x1 + face.b * y1 + face.c * z1 + face.d;
    if (std::fabs(den) < kPenteSectionMin) {
      if (fa >= kToleranceSection) return;
      continue;
    }
    if (!Restreint(den, fa, tmin, tmax)) return;
  }
  vide = false;
  x2 = x1 + tmax * dx;
  y2 = y1 + tmax * dy;
  z2 = z1 + tmax * dz;
  x1 += tmin * dx;
  y1 += tmin * dy;
  z1 += tmin * dz;
}

}  // namespace trigonel
