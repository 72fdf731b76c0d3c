// Predicates of circles, spheres, truncated cones, convex polygons, transformations, frames
// and numbers. Solids are read from their records: a polygon's vertices and plane, a
// truncated cone's base centres and radii in figure units.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "compute/vector_arithmetic.h"
#include "motion/test_predicates.h"
#include "motion/test_tolerance.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solids/revolution_solid.h"

namespace trigonel {

using namespace vecteurs;

namespace {

// Leaves v.vrai alone: the code that follows has to settle it. Place 0 means that no object is
// singled out, as places count from 1.
void DebutAvecPlace(TVerdict& v) {
  v.douteux = false;
  v.objetInvalide = false;
  v.place = 0;
}

// Packs a vector and a number together so that one ReelsProches call compares them.
std::array<Reel6, 4> Quatre(const TVecteur3& u, Reel6 w) { return {u.x, u.y, u.z, w}; }

// The comparison of each valid object after the first valid one with it, invalid ones
// skipped; with a single object the test holds.
template <typename Invalide, typename Egaux>
void ComparePremierValide(const TListeTest& l, Invalide invalide, Egaux egaux, TVerdict& v) {
  DebutAvecPlace(v);
  const unsigned n = l.nombre;
  TDrapeauxPlaces invalides;
  // Every validity is established first, so egaux is called only on objects that passed and may
  // read their records without checking again.
  for (unsigned k = 1; k <= n; ++k) invalides.set(k, invalide(l.objets[k]));
  const TValidite validite = AnalyseValidite(invalides, n);
  if (AppliqueValidite(validite, true, v)) return;
  // The reference is the first valid object, where the predicates of lines and planes take the
  // last. It is passed to egaux as the second argument.
  const TNumeroObjet reference = l.objets[validite.premierValide];
  for (unsigned k = validite.premierValide + 1; k <= validite.dernierValide && v.vrai; ++k)
    if (!invalides.test(k)) v.vrai = egaux(l.objets[k], reference);
}

// Centre, then normal and radius, the normal unchanged or negated.
bool CerclesEgaux(const TFigure& f, TNumeroObjet a, TNumeroObjet b, Reel6 tol) {
  const TCercleSolide ca = LitCercleSolide(f, a), cb = LitCercleSolide(f, b);
  const Reel6 centreA[3] = {ca.centre.x, ca.centre.y, ca.centre.z};
  const Reel6 centreB[3] = {cb.centre.x, cb.centre.y, cb.centre.z};
  if (!ReelsProches(centreA, centreB, 3, tol)) return false;
  const auto reference = Quatre(ca.normale, ca.rayon);
  // A circle with normal (0, 0, 1) is the same as one with (0, 0, -1), so both signs are tried.
  // The radius in the fourth slot keeps its sign in both cases.
  return ReelsProches(reference.data(), Quatre(cb.normale, cb.rayon).data(), 4, tol) ||
         ReelsProches(reference.data(), Quatre(-cb.normale, cb.rayon).data(), 4, tol);
}

// The two base centres and the two radii of a truncated cone's record, in this order.
std::array<Reel6, 8> DonneesTronc(const TRevolutionSolid& s, bool inverse) {
  // Centres and radii are exchanged together, so each radius stays with its base: centres at
  // heights 0 and 5 with radii 3 and 1 become heights 5 and 0 with radii 1 and 3.
  const TPointSolide& c1 = inverse ? s.centre2 : s.centre1;
  const TPointSolide& c2 = inverse ? s.centre1 : s.centre2;
  return {c1.x, c1.y, c1.z, c2.x, c2.y, c2.z, inverse ? s.rayon2 : s.rayon1, inverse ? s.rayon1 : s.rayon2};
}

// Null stands both for an invalid object and for one whose record LitConvexe does not find, so
// callers have a single test to make.
const TConvexSolid* Polygone(const TFigure& f, TNumeroObjet n) {
  return EstInvalide(f, n) ? nullptr : LitConvexe(f, n);
}

bool SommetCommun(const TPointSolide& p, const TConvexSolid& b, Reel6 tol) {
  const Reel6 q[3] = {p.x, p.y, p.z};
  // Vertices count from 1. A vertex matches when its three coordinates are all within tolerance,
  // whatever its rank in b.
  for (unsigned j = 1; j <= b.nbSommets; ++j) {
    const TPointSolide& s = b.sommets[j];
    const Reel6 r[3] = {s.x, s.y, s.z};
    if (ReelsProches(q, r, 3, tol)) return true;
  }
  return false;
}

// The value of number item i: its constant, or value 1 of its object.
Reel6 Valeur(const TFigure& f, const TListeTest& l, unsigned i) {
  // kSansObjet marks an item given as a constant, kept in constantes at the same index.
  return l.objets[i] == kSansObjet ? l.constantes[i] : LitReelObjet1(l.objets[i], f);
}
bool NombreInvalide(const TFigure& f, const TListeTest& l, unsigned i) {
  // A constant is never invalid; only an object can be.
  return l.objets[i] != kSansObjet && EstInvalide(f, l.objets[i]);
}

}  // namespace

void TesteCerclesConfondus(const TFigure& f, const TListeTest& l, TVerdict& v) {
  const Reel6 tol = ToleranceRapport(tolerance::kRapport);
  ComparePremierValide(
      l, [&](TNumeroObjet n) { return EstInvalide(f, n); },
      [&](TNumeroObjet a, TNumeroObjet b) { return CerclesEgaux(f, a, b, tol); }, v);
}

void TesteCerclesDansPlan(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  const unsigned n = l.nombre;
  // The last three entries are kept for the plane, so 5 entries give 2 circles. Fewer than 3 give
  // none, rather than an unsigned count that wraps round.
  const unsigned cercles = n >= 3 ? n - 3 : 0;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, cercles);
  if (AppliqueValidite(AnalyseValidite(invalides, cercles), false, v)) return;
  bool inutilisable = true;
  const TEquationPlan plan = PlanFinal(f, l, inutilisable);
  if (inutilisable) {
    v.douteux = true;
    return;
  }
  const Reel6 tol = ToleranceRapport(tolerance::kRapport);
  const Reel6 direct[3] = {plan.a, plan.b, plan.c};
  const Reel6 oppose[3] = {-plan.a, -plan.b, -plan.c};
  for (unsigned k = 1; k <= cercles && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TCercleSolide c = LitCercleSolide(f, l.objets[k]);
    const Reel6 normale[3] = {c.normale.x, c.normale.y, c.normale.z};
    // The centre must lie in the plane and the circle's normal must equal the plane's up to sign;
    // the radius plays no part. Comparing the coefficients directly supposes that both normals
    // have the same length.
    v.vrai = PointDansPlan(plan, c.centre) &&
             (ReelsProches(normale, direct, 3, tol) || ReelsProches(normale, oppose, 3, tol));
  }
}

void TesteCerclesSurSphere(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  // The last entry is the sphere and all those before it are circles.
  const unsigned cercles = l.nombre >= 1 ? l.nombre - 1u : 0;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, cercles);
  if (AppliqueValidite(AnalyseValidite(invalides, cercles), false, v)) return;
  const TNumeroObjet sphere = l.objets[l.nombre];
  // Without a usable sphere no circle can be judged: the answer is marked doubtful and v.vrai is
  // left as it was.
  if (EstInvalide(f, sphere)) {
    v.douteux = true;
    return;
  }
  const TSphereSolide s = LitSphereSolide(f, sphere);
  const Reel6 tol = ToleranceRapport(tolerance::kRapport);
  for (unsigned k = 1; k <= cercles && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TCercleSolide c = LitCercleSolide(f, l.objets[k]);
    TVecteur3 w = c.centre - s.centre;
    // The distance has to be taken before Normalise, which changes w itself.
    const Reel6 d = Norme(w);
    // A great circle has its centre at the sphere's centre, on its axis whatever the normal.
    const bool surAxe = !Normalise(w) || SontColineairesTest(w, c.normale);
    // By Pythagoras the sphere's radius squared equals the circle's radius squared plus the
    // distance between centres squared: a circle of radius 4 at distance 3 fits a sphere of radius
    // 5, since 25 - (16 + 9) = 0. The tolerance bears on these squares.
    v.vrai = surAxe && std::fabs(s.rayon * s.rayon - (c.rayon * c.rayon + d * d)) < tol;
  }
}

void TesteSpheresConfondues(const TFigure& f, const TListeTest& l, TVerdict& v) {
  const Reel6 tol = ToleranceRapport(tolerance::kRapport);
  ComparePremierValide(
      l, [&](TNumeroObjet n) { return EstInvalide(f, n); },
      [&](TNumeroObjet a, TNumeroObjet b) {
        const TSphereSolide x = LitSphereSolide(f, a), y = LitSphereSolide(f, b);
        const auto sa = Quatre(x.centre, x.rayon);
        const auto sb = Quatre(y.centre, y.rayon);
        return ReelsProches(sa.data(), sb.data(), 4, tol);
      },
      v);
}

void TesteTroncsConfondus(const TFigure& f, const TListeTest& l, TVerdict& v) {
  const Reel6 tol = ToleranceRapport(tolerance::kRapport);
  // A truncated cone without its record cannot be compared.
  ComparePremierValide(
      l, [&](TNumeroObjet n) { return EstInvalide(f, n) || LitRevolution(f, n) == nullptr; },
      [&](TNumeroObjet a, TNumeroObjet b) {
        // b is the reference and is read in one order only; the other cone is tried both ways
        // round, since the same solid may be recorded from either base.
        const auto reference = DonneesTronc(*LitRevolution(f, b), false);
        const TRevolutionSolid& s = *LitRevolution(f, a);
        return ReelsProches(reference.data(), DonneesTronc(s, false).data(), 8, tol) ||
               ReelsProches(reference.data(), DonneesTronc(s, true).data(), 8, tol);
      },
      v);
}

void TestePolygones(const TFigure& f, const TListeTest& l, bool inclus, TVerdict& v) {
  v.douteux = false;
  // These two fields are cleared and filled only for the equality test; the inclusion test leaves
  // them untouched.
  if (!inclus) {
    v.objetInvalide = false;
    v.place = 0;
  }
  const TConvexSolid* a = Polygone(f, l.objets[1]);
  const TConvexSolid* b = Polygone(f, l.objets[2]);
  if (a == nullptr || b == nullptr) {
    v.vrai = true;
    v.douteux = true;
    // The place is given only when exactly one polygon is unusable. When both are, neither is
    // singled out.
    if (!inclus && (a != nullptr || b != nullptr)) {
      v.objetInvalide = true;
      v.place = a == nullptr ? 1 : 2;
    }
    return;
  }
  // After the exchange a has the fewer vertices, so inclusion is tested whichever way round the
  // two polygons were named.
  if (inclus && b->nbSommets < a->nbSommets) std::swap(a, b);
  // Equality needs equal vertex counts, which lets the one-way search at the end suffice: a
  // triangle and a square are refused here.
  if (!inclus && a->nbSommets != b->nbSommets) {
    v.vrai = false;
    return;
  }
  const Reel6 tol = ToleranceDistance(f, tolerance::kPoint);
  const TConvexFace& pa = a->faces[1];
  const TConvexFace& pb = b->faces[1];
  const Reel6 planA[4] = {pa.a, pa.b, pa.c, pa.d};
  const Reel6 direct[4] = {pb.a, pb.b, pb.c, pb.d};
  const Reel6 oppose[4] = {-pb.a, -pb.b, -pb.c, -pb.d};
  // Both polygons must lie in one plane, read from face 1 of each; its four coefficients may all
  // have the opposite sign.
  if (!ReelsProches(planA, direct, 4, tol) && !ReelsProches(planA, oppose, 4, tol)) {
    v.vrai = false;
    return;
  }
  v.vrai = true;
  // Each vertex of a must also be a vertex of b, in any order. A triangle formed by three corners
  // of a square is thus included in it.
  for (unsigned i = 1; i <= a->nbSommets && v.vrai; ++i) v.vrai = SommetCommun(a->sommets[i], *b, tol);
}

void TesteDouzeValeursEgales(const TFigure& f, const TListeTest& l, TVerdict& v) {
  const Reel6 tol = ToleranceRapport(tolerance::kRapport);
  ComparePremierValide(
      l, [&](TNumeroObjet n) { return EstInvalide(f, n); },
      [&](TNumeroObjet a, TNumeroObjet b) { return ValeursProches12(f, a, b, tol); }, v);
}

void TesteNombresEgaux(const TFigure& f, const TListeTest& l, TVerdict& v) {
  DebutAvecPlace(v);
  const bool invalide1 = NombreInvalide(f, l, 1), invalide2 = NombreInvalide(f, l, 2);
  if (invalide1 || invalide2) {
    v.vrai = true;
    v.douteux = true;
    // With a single invalid number its place is reported; with two, place stays 0.
    if (invalide1 != invalide2) {
      v.objetInvalide = true;
      v.place = invalide1 ? 1 : 2;
    }
    return;
  }
  v.vrai = std::fabs(Valeur(f, l, 1) - Valeur(f, l, 2)) < ToleranceRapport(tolerance::kRapport);
}

void TesteNombreAuPlus(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  if (NombreInvalide(f, l, 1) || NombreInvalide(f, l, 2)) {
    v.vrai = true;
    v.douteux = true;
    return;
  }
  // An exact comparison: unlike TesteNombresEgaux, no tolerance is allowed, so a first number
  // larger by a rounding error gives false.
  v.vrai = Valeur(f, l, 1) <= Valeur(f, l, 2);
}

void TesteNombresOrdonnes(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  bool invalide[4] = {false, false, false, false};
  unsigned invalides = 0;
  // Items count from 1, so slot 0 of the array is unused. The condition stores the flag and tests
  // it at once.
  for (unsigned i = 1; i <= 3; ++i)
    if ((invalide[i] = NombreInvalide(f, l, i))) ++invalides;
  // One invalid number is enough to make the answer doubtful, though the two others are still
  // compared below.
  v.douteux = invalides > 0;
  const Reel6 x1 = Valeur(f, l, 1), x2 = Valeur(f, l, 2), x3 = Valeur(f, l, 3);
  // With two or more invalid numbers no pair is left to compare and the answer is true. With one,
  // the remaining pair decides: if the second is invalid, 1 and 4 as first and third give true.
  if (invalides >= 2)
    v.vrai = true;
  else if (invalide[1])
    v.vrai = x2 <= x3;
  else if (invalide[2])
    v.vrai = x1 <= x3;
  else if (invalide[3])
    v.vrai = x1 <= x2;
  else
    v.vrai = x1 <= x2 && x2 <= x3;
}

}  // namespace trigonel
