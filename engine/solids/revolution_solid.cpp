/*
 * Builds the record of a cylinder, cone or truncated cone from its parents and values, then uses
 * it to test points, cut segments and give area and volume. CalculeSolideRevolution has to succeed
 * first, since the others read its derived axis, apex distances and half-angle without checking
 * them. It puts the larger radius at centre1, with the axis pointing from centre2 to centre1, so
 * axial values run from 0 at the large base to -hauteur at the other end; the later formulas
 * depend on that. IntersectionRevolution also writes its intermediate values into the record's
 * travail, so two cuts of the same solid must not overlap.
 */
#include "solids/revolution_solid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "compute/construction_geometry.h"
#include "record/invalidity_reasons.h"
#include "compute/solid_services.h"
#include "compute/vector_algebra.h"
#include "solids/round_solid_methods.h"
#include "solids/solid_point_arithmetic.h"
#include "solids/solid_table.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

namespace c = constructions;

inline constexpr Reel6 kRayonMin = 1e-10;
inline constexpr Reel6 kHauteurMin = 1e-10;
// Radii closer than this make a cylinder, which keeps the division by r1 - r2 away from a
// vanishing divisor.
inline constexpr Reel6 kEcartCylindre = 1e-6;
inline constexpr Reel6 kTolerance = 1e-6;
// The 1 of the radius ratio plus a relative slack of 1e-6, so points on the lateral surface count
// as inside.
inline constexpr Reel6 kRapportCone = 1.000001;
inline constexpr Reel6 kToleranceParallele = 1e-6;
inline constexpr Reel6 kDiscriminantParallele = 1e-4;
inline constexpr Reel6 kRateAxial = 1e-10;
inline constexpr Reel6 kAlignementSommet = 1e-8;
inline constexpr Reel6 kAlphaNul = 1e-5;
inline constexpr Reel6 kBetaNul = 1e-3;
inline constexpr Reel6 kDiscriminantCone = 1e-8;

using namespace points_solides;

// A failing check leaves the fields written so far and marks the object; a passing one
// leaves it valid.
bool Verifie(TFigure& figure, TNumeroObjet n, bool echec, std::uint16_t motif) {
  TObjectEntry& e = figure.EntreesObjets[n];
  // Each call rewrites the flag, so the caller has to stop at the first failure: a later passing
  // check would mark the object valid again.
  e.nonvalide = echec ? 1 : 0;
  if (echec) e.motif = motif;
  return !echec;
}

}  // namespace

const TRevolutionSolid* LitRevolution(const TFigure& figure, TNumeroObjet objet) {
  const TSolid* s = LitSolide(figure, objet);
  return s != nullptr && s->genre == genre_solide::kRevolution ? &s->revolution : nullptr;
}

void CalculeSolideRevolution(TFigure& figure, TNumeroObjet n) {
  TSolid* solide = LitSolide(figure, n);
  if (solide == nullptr || solide->genre != genre_solide::kRevolution)
    return MarqueNonValide(figure, n, motif::kNonPrecise);
  TRevolutionSolid& s = solide->revolution;
  const TNumeroObjet p1 = LitParentObjet1(n, figure);
  const TNumeroObjet p2 = LitParentObjet2(n, figure);
  TPointSolide c1 = LitPointObjet(figure, p1);
  TPointSolide c2 = LitPointObjet(figure, p2);
  Reel6 r1 = LitReelObjet1(n, figure);
  Reel6 r2 = r1;
  switch (figure.EntreesObjets[n].construction) {
    case c::kTroncDeCone: r2 = LitReelObjet2(n, figure); break;
    case c::kCone:
      // The apex is the first parent, the base centre the second.
      std::swap(c1, c2);
      r2 = 0;
      break;
    case c::kCylindre: break;
    default: return MarqueNonValide(figure, n, motif::kNonPrecise);
  }
  const Reel6 facteur = LitFacteurUnite(n, figure);
  r1 *= facteur;
  r2 *= facteur;
  // After this r1 is the larger radius, so the first radius check rejects the solid only when
  // neither radius is large enough, and r1 - r2 cannot be negative.
  if (r2 > r1) {
    std::swap(r1, r2);
    std::swap(c1, c2);
  }
  s.centre1 = c1;
  s.centre2 = c2;
  s.rayon1 = r1;
  s.rayon2 = r2;
  if (!Verifie(figure, n, r1 < kRayonMin, motif::kRayonNonPositif)) return;
  // A tiny second radius is snapped to 0 before the sign test: -1e-12 gives a cone, while -1 is
  // refused.
  s.estCone = std::fabs(r2) < kRayonMin ? 1 : 0;
  if (s.estCone) s.rayon2 = r2 = 0;
  if (!Verifie(figure, n, r2 < 0, motif::kRayonNonPositif)) return;
  s.axe = {c1.x - c2.x, c1.y - c2.y, c1.z - c2.z};
  const Reel6 h = CalculeNorme(s.axe.x, s.axe.y, s.axe.z);
  s.hauteur = h;
  if (!Verifie(figure, n, h < kHauteurMin, motif::kHauteurNonPositive)) return;
  s.estCylindre = r1 - r2 < kEcartCylindre ? 1 : 0;
  if (s.estCylindre || s.estCone) {
    // A cylinder has no apex, so centre2 and the height take its place and the fields stay finite.
    if (s.estCylindre) s.rayon2 = r2 = r1;
    s.distanceSommet1 = h;
    s.distanceSommet2 = 0;
    s.sommet = c2;
  } else {
    // By similar triangles: radii 3 and 1 with height 4 give 1 * 4 / 2 = 2 beyond the small base
    // and 6 in all, so k is 1.5 and the apex lies one and a half heights from c1.
    s.distanceSommet2 = r2 * h / (r1 - r2);
    s.distanceSommet1 = h + s.distanceSommet2;
    const Reel6 k = s.distanceSommet1 / h;
    s.sommet = {c1.x + (c2.x - c1.x) * k, c1.y + (c2.y - c1.y) * k, c1.z + (c2.z - c1.z) * k};
  }
  s.rayon1Carre = r1 * r1;
  s.rayon2Carre = r2 * r2;
  s.axeUnitaire = (1 / h) * s.axe;
  const TPointSolide& u = s.axeUnitaire;
  s.constanteBase1 = -Scalaire(u, c1);
  CalculeVecteurOrthogonal(u.x, u.y, u.z, s.radialV.x, s.radialV.y, s.radialV.z);
  const TPointSolide& v = s.radialV;
  s.constanteV = -Scalaire(v, c1);
  s.rayonV1 = r1 * v;
  s.rayonV2 = r2 * v;
  CalculeProduitVectoriel(u.x, u.y, u.z, v.x, v.y, v.z, s.radialW.x, s.radialW.y, s.radialW.z);
  const TPointSolide& w = s.radialW;
  // Using c2 here and c1 for constanteV makes no difference, as both radial directions are
  // perpendicular to the axis through the two centres.
  s.constanteW = -Scalaire(w, c2);
  s.rayonW1 = r1 * w;
  s.rayonW2 = r2 * w;
  if (!s.estCylindre) {
    const Reel6 grand = s.distanceSommet1;
    // Left unset for a cylinder, so users test estCylindre first. With radius 3 and apex distance
    // 4 it is 4 / 5 = 0.8.
    s.cosDemiAngle = grand / std::sqrt(grand * grand + s.rayon1Carre);
    s.cosCarreDemiAngle = s.cosDemiAngle * s.cosDemiAngle;
  }
}

bool InterieurRevolution(Reel6 x, Reel6 y, Reel6 z, const TRevolutionSolid& s) {
  const TPointSolide p{x, y, z};
  const Reel6 axial = Scalaire(s.axeUnitaire, p) + s.constanteBase1;
  if (axial > kTolerance || axial < -s.hauteur - kTolerance) return false;
  const TPointSolide d{x - s.centre1.x, y - s.centre1.y, z - s.centre1.z};
  // By Pythagoras, the squared distance to the axis is that to the base centre less the squared
  // axial part.
  const Reel6 distanceCarree = Scalaire(d, d) - axial * axial;
  if (s.estCylindre) {
    const Reel6 r = s.rayon1 + kTolerance;
    return distanceCarree < r * r;
  }
  // The radius shrinks linearly towards the apex: with apex distance 6, an axial value of -4
  // leaves 1 - 4 / 6, a third of rayon1. The axial test above has already ruled out the cone's
  // other nappe.
  const Reel6 rapport = axial / s.distanceSommet1 + kRapportCone;
  return distanceCarree < rapport * rapport * s.rayon1Carre;
}

void IntersectionRevolution(TFigure&, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2, bool& vide,
                            TRevolutionSolid& s) {
  TRevolutionSolid::TTravail& w = s.travail;
  const TPointSolide a{x1, y1, z1};
  const TPointSolide v = TPointSolide{x2, y2, z2} - a;
  const TPointSolide& u = s.axeUnitaire;
  const Reel6 h = s.hauteur;
  // The segment is a + t v, and lo and hi start as its whole range, narrowed by the bases and then
  // by the lateral surface. Only accepte clears vide and writes the end points, so an early return
  // leaves them as they came.
  vide = true;
  Reel6 lo = 0, hi = 1;
  const auto accepte = [&] {
    vide = false;
    RetientPartieSegment(a, v, lo, hi, x1, y1, z1, x2, y2, z2);
  };
  w.s = Scalaire(u, a) + s.constanteBase1;
  w.ds = Scalaire(u, v);
  if (std::fabs(w.ds) < kToleranceParallele) {
    // Parallel to the bases: the circle of the solid at that level.
    if (w.s > kTolerance || w.s < -h - kTolerance) return;
    const TPointSolide q = (a - s.centre1) - w.s * u;
    w.coefB = Scalaire(q, v);
    w.coefA = NormeCarree(v);
    const Reel6 rayon = s.estCylindre ? s.rayon1 : (w.s / s.distanceSommet1 + 1) * s.rayon1;
    w.discriminant = w.coefB * w.coefB - (NormeCarree(q) - rayon * rayon) * w.coefA;
    // A segment of null length also ends here: its coefficients are zero, so the discriminant is 0
    // and the division by coefA is not reached.
    if (w.discriminant < kDiscriminantParallele) return;
    w.racine1 = (-w.coefB - std::sqrt(w.discriminant)) / w.coefA;
    w.racine2 = (-w.coefB + std::sqrt(w.discriminant)) / w.coefA;
    if (!(w.racine2 > 0 && w.racine1 < 1)) return;
    lo = std::max(w.racine1, 0.0);
    hi = std::min(w.racine2, 1.0);
    return accepte();
  }
  // The slab between the two base planes.
  Reel6 tau = -w.s / w.ds;
  // The solid is where the axial value is at most 0, so a rising line leaves at tau and a falling
  // one enters there. Starting at -1 with rate 2, it leaves at 0.5. The other base below works the
  // opposite way round.
  if (w.ds > 0) {
    if (tau < lo) return;
    hi = std::min(hi, tau);
  } else {
    if (tau > hi) return;
    lo = std::max(lo, tau);
  }
  tau = -(w.s + h) / w.ds;
  if (w.ds < 0) {
    if (tau < lo) return;
    hi = std::min(hi, tau);
  } else {
    if (tau > hi) return;
    lo = std::max(lo, tau);
  }
  w.a = Scalaire(s.radialV, a) + s.constanteV;
  w.da = Scalaire(s.radialV, v);
  w.c = Scalaire(s.radialW, a) + s.constanteW;
  w.dc = Scalaire(s.radialW, v);
  if (s.estCylindre) {
    w.coefA = w.da * w.da + w.dc * w.dc;
    if (w.coefA < kRateAxial) {
      // Along the axis: within the radius or not at all.
      const Reel6 r = s.rayon1 + kTolerance;
      if (w.a * w.a + w.c * w.c <= r * r) accepte();
      return;
    }
    w.coefB = w.a * w.da + w.c * w.dc;
    w.discriminant = w.coefB * w.coefB - (w.a * w.a + w.c * w.c - s.rayon1Carre) * w.coefA;
    if (w.discriminant < kRateAxial) return;
    w.racine1 = (-w.coefB - std::sqrt(w.discriminant)) / w.coefA;
    if (w.racine1 > hi) return;
    w.racine2 = (-w.coefB + std::sqrt(w.discriminant)) / w.coefA;
    if (w.racine2 < lo) return;
    lo = std::max(lo, w.racine1);
    hi = std::min(hi, w.racine2);
    return accepte();
  }
  // The double cone of apex `sommet`: inside when alpha t^2 + 2 beta t + gamma <= 0.
  const Reel6 kappa = s.cosCarreDemiAngle;
  // Axial distance from the apex, positive towards the large base; with a and c it gives the start
  // point relative to the apex.
  w.sigma = w.s + s.distanceSommet1;
  w.longueur = w.da * w.da + w.dc * w.dc + w.ds * w.ds;
  w.norme = w.a * w.a + w.c * w.c + w.sigma * w.sigma;
  w.produit = w.da * w.a + w.dc * w.c + w.ds * w.sigma;
  // Compares the squared cosine of the cone's half-angle with that of the line's angle to the
  // axis: negative when the line is steeper than the generators, near 0 when parallel to one.
  w.alpha = kappa - w.ds * w.ds / w.longueur;
  if (std::sqrt(w.norme) < kTolerance ||
      1 - std::fabs(w.produit) / (std::sqrt(w.norme) * std::sqrt(w.longueur)) < kAlignementSommet) {
    // Through the apex: inside exactly when the direction lies within the cone.
    if (w.alpha < kAlphaNul) accepte();
    return;
  }
  w.beta = (kappa * w.produit - w.sigma * w.ds) / w.longueur;
  w.gamma = (kappa * w.norme - w.sigma * w.sigma) / w.longueur;
  if (std::fabs(w.alpha) < kAlphaNul) {
    // Parallel to a generator, the line crosses the double cone once, into it where the
    // linear term falls (within the slab, that is into the solid's nappe).
    if (std::fabs(w.beta) < kBetaNul) return;
    // Root of the linear remainder 2 beta t + gamma: beta -0.5 and gamma 0.25 give 0.25, and the
    // line is inside from there on.
    const Reel6 rho = -w.gamma / (2 * w.beta);
    if (w.beta < 0) {
      if (rho > hi) return;
      lo = std::max(lo, rho);
    } else {
      if (rho < lo) return;
      hi = std::min(hi, rho);
    }
    return accepte();
  }
  w.discriminant = w.beta * w.beta - w.alpha * w.gamma;
  if (w.discriminant < kDiscriminantCone) return;
  w.racine1 = (-w.beta - std::sqrt(w.discriminant)) / w.alpha;
  w.racine2 = (-w.beta + std::sqrt(w.discriminant)) / w.alpha;
  // With alpha > 0 the inside lies between the roots and both bounds apply. With alpha < 0
  // dividing swaps them, racine1 being the larger, and the inside lies beyond them: after racine1
  // when the line heads for the large base, before racine2 otherwise.
  if (w.alpha > 0 || w.ds > 0) {
    if (w.racine1 > hi) return;
    lo = std::max(lo, w.racine1);
  }
  if (w.alpha > 0 || w.ds <= 0) {
    if (w.racine2 < lo) return;
    hi = std::min(hi, w.racine2);
  }
  accepte();
}

Reel6 AireRevolution(const TRevolutionSolid& s) {
  if (s.estCylindre) return 2 * kPi * s.rayon1 * (s.rayon1 + s.hauteur);
  // The apex distance over the cosine is the slant length: radius 3 and height 4 give 4 / 0.8 = 5,
  // and an area of 24 pi.
  if (s.estCone) return kPi * s.rayon1 * (s.rayon1 + s.distanceSommet1 / s.cosDemiAngle);
  return kPi * (s.rayon1Carre + s.rayon2Carre) + kPi * (s.rayon1 + s.rayon2) * s.hauteur / s.cosDemiAngle;
}

Reel6 VolumeRevolution(const TRevolutionSolid& s) {
  if (s.estCylindre) return kPi * s.rayon1Carre * s.hauteur;
  if (s.estCone) return kPi * s.rayon1Carre * s.distanceSommet1 / 3;
  // The full cone less the tip cut off: radii 3 and 1 with height 4 give pi * (6 * 9 - 2 * 1) / 3
  // = 52 pi / 3.
  return kPi * (s.distanceSommet1 * s.rayon1Carre - s.distanceSommet2 * s.rayon2Carre) / 3;
}

}  // namespace trigonel
