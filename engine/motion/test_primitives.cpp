/*
 * Supplies the validity scans and geometric comparisons from which the answer tests are built. The
 * scans turn a list's entries into one invalid flag per place, AnalyseValidite condenses the
 * flags, and AppliqueValidite turns that summary into a first verdict. The comparisons reduce
 * objects to points, unit directions or plane equations, then measure them against a tolerance.
 * That tolerance comes from the precision set for the running test, so it must be set before any
 * comparison is made.
 */
#include "motion/test_primitives.h"

#include <cmath>

#include "compute/vector_algebra.h"
#include "compute/vector_arithmetic.h"
#include "motion/test_tolerance.h"
#include "record/object_entries.h"

namespace trigonel {

using namespace vecteurs;

namespace {

TVecteur3 Point(const TFigure& figure, TNumeroObjet n) { return LitPointObjet(figure, n); }

// The first coordinate of u not below the threshold decides the sense; when the first two
// both are, the vectors lie along the third axis and the third decides.
bool MemeSens(const TVecteur3& u, const TVecteur3& v, Reel6 seuil) {
  // A coordinate below the threshold is skipped because its sign may be mere rounding. With a
  // threshold of 1e-4, u = (1e-5, 0.6, 0.8) and v = (-1e-5, 0.6, 0.8) are compared on y, and 0.36
  // > 0 gives the same sense. One coordinate is enough only because the callers check collinearity
  // first.
  if (std::fabs(u.x) >= seuil) return u.x * v.x > 0;
  if (std::fabs(u.y) >= seuil) return u.y * v.y > 0;
  return u.z * v.z > 0;
}

bool Degenere(const TFigure& figure, TNumeroObjet a, TNumeroObjet b) {
  TVecteur3 u;
  return !DirectionDroite(figure, a, b, u);
}

// Distance from p to the line through a (its values 1-3) with the unit direction u.
Reel6 DistanceADroite(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, const TVecteur3& u) {
  const TVecteur3 v = Point(figure, p) - Point(figure, a);
  return CalculeDistanceADroite(v.x, v.y, v.z, u.x, u.y, u.z);
}

}  // namespace

// With n = 4 and places 1 and 3 invalid, the result is premierInvalide 1, premierValide 2 and
// dernierValide 4. When no place is valid, premierValide stays 1 and dernierValide stays n, so
// tousInvalides must be checked before either is used.
TValidite AnalyseValidite(const TDrapeauxPlaces& invalides, unsigned n) {
  TValidite v;
  v.dernierValide = n;
  bool unValide = false;
  for (unsigned i = 1; i <= n; ++i) {
    if (invalides.test(i)) {
      if (v.premierInvalide == 0) v.premierInvalide = i;
    } else {
      v.dernierValide = i;
      unValide = true;
    }
  }
  // Runs downwards so that the last write is the lowest valid place.
  for (unsigned i = n; i >= 1; --i)
    if (!invalides.test(i)) v.premierValide = i;
  if (!unValide) {
    v.tousInvalides = true;
    v.aucunInvalide = false;
  } else if (v.premierInvalide != 0) {
    v.aucunInvalide = false;
  }
  return v;
}

bool EstInvalide(const TFigure& figure, TNumeroObjet n) {
  // The range is checked before the table is indexed. Since 0 counts as invalid, callers for which
  // 0 means an omitted second object must test for it themselves.
  return n == 0 || n > figure.nbObjets || figure.EntreesObjets[n].nonvalide != 0;
}

TDrapeauxPlaces ValiditeObjets(const TFigure& figure, const TListeTest& liste, unsigned debut, unsigned n) {
  TDrapeauxPlaces d;
  for (unsigned k = 1; k <= n; ++k) d.set(k, EstInvalide(figure, liste.objets[debut + k - 1]));
  return d;
}

bool EstDroiteInvalide(const TFigure& figure, TNumeroObjet a, TNumeroObjet b) {
  // The direction is computed last, once the objects it reads are known to be valid.
  return EstInvalide(figure, a) || (b != 0 && EstInvalide(figure, b)) || Degenere(figure, a, b);
}

TDrapeauxPlaces ValiditeDroites(const TFigure& figure, const TListeTest& liste, unsigned debut, unsigned n) {
  TDrapeauxPlaces d;
  for (unsigned k = 1; k <= n; ++k) {
    const unsigned e = debut + 2 * (k - 1);
    d.set(k, EstDroiteInvalide(figure, liste.objets[e], liste.objets[e + 1]));
  }
  return d;
}

bool EstPlanInvalide(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet c) {
  if (EstInvalide(figure, a)) return true;
  // With b at 0 the plane is the object a alone, so c is ignored and there is no alignment to
  // check.
  if (b == 0) return false;
  return EstInvalide(figure, b) || EstInvalide(figure, c) || AlignesTroisPoints(figure, a, b, c);
}

TDrapeauxPlaces ValiditePlans(const TFigure& figure, const TListeTest& liste, unsigned debut, unsigned n) {
  TDrapeauxPlaces d;
  for (unsigned k = 1; k <= n; ++k) {
    const unsigned e = debut + 3 * (k - 1);
    d.set(k, EstPlanInvalide(figure, liste.objets[e], liste.objets[e + 1], liste.objets[e + 2]));
  }
  return d;
}

bool AppliqueValidite(const TValidite& validite, bool ecritPlace, TVerdict& verdict) {
  if (validite.tousInvalides) {
    // This path leaves objetInvalide and place untouched, even when ecritPlace is set.
    verdict.vrai = true;
    verdict.douteux = true;
    return true;
  }
  // The verdict holds from here on, so after a false return the predicate has only to clear vrai
  // when a valid object fails.
  verdict.vrai = true;
  if (!validite.aucunInvalide) {
    verdict.douteux = true;
    if (ecritPlace) {
      verdict.objetInvalide = true;
      verdict.place = static_cast<std::uint8_t>(validite.premierInvalide);
    }
  }
  return false;
}

bool DirectionDroite(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, TVecteur3& u) {
  // Callers may use u only when the result is true.
  bool degenere = true;
  CalculeVecteurUnitaire(a, b, u.x, u.y, u.z, degenere, figure);
  return !degenere;
}

TEquationPlan EquationPlan(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet c) {
  TEquationPlan e;
  CalculeEquationPlan(a, b, c, e.a, e.b, e.c, e.d, e.degenere, figure);
  return e;
}

TEquationPlan PlanFinal(const TFigure& figure, const TListeTest& liste, bool& inutilisable) {
  // The list must have at least three entries, or the unsigned index n - 2 leaves it. With nombre
  // = 5 the plane is read from entries 3, 4 and 5.
  const unsigned n = liste.nombre;
  const TNumeroObjet a = liste.objets[n - 2], b = liste.objets[n - 1], c = liste.objets[n];
  const TEquationPlan plan = EquationPlan(figure, a, b, c);
  inutilisable = plan.degenere || EstInvalide(figure, a) ||
                 (b != 0 && (EstInvalide(figure, b) || EstInvalide(figure, c)));
  return plan;
}

bool SontColineairesTolerance(const TVecteur3& u, const TVecteur3& v) {
  // For unit vectors the cross product measures the sine of the angle, so a precision of 2 allows
  // 0.02 per component, roughly one degree. Opposite vectors pass as well. At precision 0 the
  // bound is 0 and nothing can pass, which is why SontColineairesTest switches to the other test.
  const Reel6 tol = LitTolerance() * 0.01;
  const TVecteur3 w = Vectoriel(u, v);
  return std::fabs(w.x) < tol && std::fabs(w.y) < tol && std::fabs(w.z) < tol;
}

bool SontColineairesTest(const TVecteur3& u, const TVecteur3& v) {
  if (LitTolerance() > 0) return SontColineairesTolerance(u, v);
  return SontColineaires(u.x, u.y, u.z, v.x, v.y, v.z);
}

bool MemeSensStrict(const TVecteur3& u, const TVecteur3& v) {
  return SontColineaires(u.x, u.y, u.z, v.x, v.y, v.z) && MemeSens(u, v, tolerance::kSensStrict);
}

bool MemeSensTolerance(const TVecteur3& u, const TVecteur3& v) {
  return SontColineairesTolerance(u, v) && MemeSens(u, v, LitTolerance() * 0.01);
}

bool MemeSensTest(const TVecteur3& u, const TVecteur3& v) {
  return LitTolerance() > 0 ? MemeSensTolerance(u, v) : MemeSensStrict(u, v);
}

bool SontOrthogonaux(const TVecteur3& u, const TVecteur3& v) {
  // The bound is absolute, so both vectors must be of unit length for the product to be the cosine
  // of their angle.
  return std::fabs(Scalaire(u, v)) < ToleranceRapport(tolerance::kRapport);
}

bool PointsConfondus(const TFigure& figure, TNumeroObjet a, TNumeroObjet b) {
  // Validity is not checked here, unlike in the three functions that follow.
  return Norme(Point(figure, b) - Point(figure, a)) < ToleranceDistance(figure, tolerance::kPoint);
}

bool PointSurDroite(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b) {
  if (EstInvalide(figure, p) || EstInvalide(figure, a) || (b != 0 && EstInvalide(figure, b))) return false;
  TVecteur3 u;
  if (!DirectionDroite(figure, a, b, u)) return false;
  return DistanceADroite(figure, p, a, u) < ToleranceDistance(figure, tolerance::kPoint);
}

bool PointSurDemiDroite(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b) {
  if (EstInvalide(figure, p) || EstInvalide(figure, a) || (b != 0 && EstInvalide(figure, b))) return false;
  TVecteur3 versP;
  // A point at the origin a gives no direction and belongs to the half-line, whatever b is.
  if (!DirectionDroite(figure, a, p, versP)) return true;
  TVecteur3 u;
  if (!DirectionDroite(figure, a, b, u)) return false;
  // Distance to the line alone would also accept points behind a; comparing senses rejects them.
  return DistanceADroite(figure, p, a, u) < ToleranceDistance(figure, tolerance::kSurDemiDroite) &&
         MemeSensTest(u, versP);
}

bool PointSurSegment(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b) {
  // Both ends are needed, so b = 0 is refused here, unlike for a line or half-line.
  if (EstInvalide(figure, p) || EstInvalide(figure, a) || EstInvalide(figure, b)) return false;
  TVecteur3 depuisA, versB;
  // A point that coincides with either end is on the segment.
  if (!DirectionDroite(figure, a, p, depuisA) || !DirectionDroite(figure, p, b, versB)) return true;
  TVecteur3 u;
  if (!DirectionDroite(figure, a, b, u)) return false;
  // Between the ends, a to p and p to b point the same way. With a at 0 and b at 4 on an axis, p =
  // 1 gives two positive directions, while p = 5 gives opposite ones and fails.
  return DistanceADroite(figure, p, a, u) < ToleranceDistance(figure, tolerance::kSurDemiDroite) &&
         MemeSensTest(depuisA, versB);
}

bool PointDansPlan(const TEquationPlan& plan, const TVecteur3& p) {
  // With a unit normal this is the distance to the plane, yet the bound does not depend on the
  // view scale. A degenerate plane must be excluded beforehand: with all coefficients at zero,
  // every point would pass.
  return std::fabs(plan.a * p.x + plan.b * p.y + plan.c * p.z + plan.d) < ToleranceRapport(tolerance::kPlan);
}

TVecteur3 CalculeMilieu(const TFigure& figure, TNumeroObjet a, TNumeroObjet b) {
  return 0.5 * (Point(figure, a) + Point(figure, b));
}

TVecteur3 AppliqueTransformation(const TFigure& figure, TNumeroObjet p, TNumeroObjet t) {
  const TVecteur3 q = Point(figure, p);
  TVecteur3 image;
  TransformePoint(figure, t, q.x, q.y, q.z, image.x, image.y, image.z);
  return image;
}

bool ReelsProches(const Reel6* a, const Reel6* b, unsigned n, Reel6 tol) {
  // Written as a negated less-than so that a NaN counts as a difference. With n = 0 the result is
  // true.
  for (unsigned i = 0; i < n; ++i)
    if (!(std::fabs(a[i] - b[i]) < tol)) return false;
  return true;
}

bool ValeursProches12(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, Reel6 tol) {
  for (unsigned k = 1; k <= 12; ++k)
    if (!(std::fabs(LitReelObjet(k, a, figure) - LitReelObjet(k, b, figure)) < tol)) return false;
  return true;
}

}  // namespace trigonel
