// Predicates of the point tests: points on a line, segment, half-line, circle, arc or sphere,
// aligned, coinciding, midpoint, images by a transformation, in a plane.

#include <cmath>

#include "compute/function_library.h"
#include "compute/vector_arithmetic.h"
#include "motion/test_predicates.h"
#include "motion/test_tolerance.h"
#include "record/object_entries.h"

namespace trigonel {

using namespace vecteurs;

namespace {

constexpr Reel6 kDeuxPi = 6.2831854;

TVecteur3 Point(const TFigure& f, TNumeroObjet n) { return LitPointObjet(f, n); }

void Nie(bool negation, TVerdict& v) {
  if (negation) v.vrai = !v.vrai;
}

// The reference cannot be used: the test holds, undetermined.
void Indecis(TVerdict& v) {
  v.vrai = true;
  v.douteux = true;
}

// The arc's angle runs from its start point in the positive sense about its normal. Both
// ends are on the arc within the point tolerance, so that rounding cannot push the start
// point to an angle of nearly 2 pi, nor the end point just past the arc's angle.
bool PointDansSecteurArc(const TFigure& f, TNumeroObjet p, TNumeroObjet arc) {
  const TCercleSolide c = LitCercleSolide(f, arc);
  TVecteur3 s = c.e1;
  TVecteur3 w = Point(f, p) - c.centre;
  if (!Normalise(s) || !Normalise(w)) return true;
  Reel6 a = CalculeArcCos(Scalaire(s, w));
  if (Scalaire(Vectoriel(c.normale, s), w) < 0) a = kDeuxPi - a;
  const Reel6 angle = LitReelObjet(11, arc, f);
  const Reel6 marge = c.rayon > 0 ? ToleranceDistance(f, tolerance::kPoint) / c.rayon : 0;
  if (a >= kDeuxPi - marge) return true;
  if (angle >= 0) return a <= angle + marge;
  return angle - marge <= a && a <= marge;
}

}  // namespace

void TestePointsSurDroite(const TFigure& f, const TListeTest& l, std::uint8_t code, bool negation, TVerdict& v) {
  v.douteux = false;
  const unsigned n = l.nombre;
  const unsigned points = n >= 2 ? n - 2 : 0;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, points);
  if (AppliqueValidite(AnalyseValidite(invalides, points), false, v)) return;
  const TNumeroObjet a = l.objets[n - 1];
  const TNumeroObjet b = l.objets[n];
  // A segment reduced to a point still decides: only its ends are on it.
  const bool segment = code == code_test::kPointsSurSegment;
  if (segment ? EstInvalide(f, a) || EstInvalide(f, b) : EstDroiteInvalide(f, a, b)) return Indecis(v);
  for (unsigned i = 1; i <= points && v.vrai; ++i) {
    if (invalides.test(i)) continue;
    const TNumeroObjet p = l.objets[i];
    switch (code) {
      case code_test::kPointsSurDroite: v.vrai = PointSurDroite(f, p, a, b); break;
      case code_test::kPointsSurSegment: v.vrai = PointSurSegment(f, p, a, b); break;
      default: v.vrai = PointSurDemiDroite(f, p, a, b); break;
    }
  }
  Nie(negation, v);
}

void TestePointsSurCercle(const TFigure& f, const TListeTest& l, bool arc, bool negation, TVerdict& v) {
  v.douteux = false;
  const unsigned points = l.nombre >= 1 ? l.nombre - 1u : 0;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, points);
  if (AppliqueValidite(AnalyseValidite(invalides, points), false, v)) return;
  const TNumeroObjet cercle = l.objets[l.nombre];
  if (EstInvalide(f, cercle)) return Indecis(v);
  const TCercleSolide c = LitCercleSolide(f, cercle);
  for (unsigned i = 1; i <= points && v.vrai; ++i) {
    if (invalides.test(i)) continue;
    const TVecteur3 w = Point(f, l.objets[i]) - c.centre;
    v.vrai = std::fabs(Norme(w) - c.rayon) < ToleranceDistance(f, tolerance::kPoint) && SontOrthogonaux(w, c.normale) &&
             (!arc || PointDansSecteurArc(f, l.objets[i], cercle));
  }
  Nie(negation, v);
}

void TestePointsSurSphere(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  const unsigned points = l.nombre >= 1 ? l.nombre - 1u : 0;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, points);
  if (AppliqueValidite(AnalyseValidite(invalides, points), false, v)) return;
  const TNumeroObjet sphere = l.objets[l.nombre];
  if (EstInvalide(f, sphere)) return Indecis(v);
  const TSphereSolide s = LitSphereSolide(f, sphere);
  for (unsigned i = 1; i <= points && v.vrai; ++i)
    if (!invalides.test(i))
      v.vrai = std::fabs(Norme(Point(f, l.objets[i]) - s.centre) - s.rayon) < ToleranceDistance(f, tolerance::kPoint);
}

void TestePointsAlignes(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v) {
  v.douteux = false;
  const unsigned n = l.nombre;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, n);
  const TValidite validite = AnalyseValidite(invalides, n);
  if (AppliqueValidite(validite, false, v)) return;
  // Fewer than three places from the first valid point to the last: aligned.
  const bool parDefaut = !negation;
  unsigned debut = validite.premierValide;
  const unsigned dernier = validite.dernierValide;
  if (dernier < debut + 2) {
    v.vrai = parDefaut;
    return;
  }
  // A start that coincides with the last point gives no line: the next valid point starts
  // it, as long as one lies before the last. The points passed over coincide with the last.
  TVecteur3 u;
  while (!DirectionDroite(f, l.objets[debut], l.objets[dernier], u)) {
    unsigned suivant = debut + 1;
    while (suivant < dernier && invalides.test(suivant)) ++suivant;
    if (suivant >= dernier) {
      v.vrai = parDefaut;
      return;
    }
    debut = suivant;
  }
  if (dernier < debut + 2) {
    v.vrai = parDefaut;
    return;
  }
  for (unsigned i = debut + 1; i < dernier && v.vrai; ++i)
    if (!invalides.test(i)) v.vrai = PointSurDroite(f, l.objets[i], l.objets[debut], l.objets[dernier]);
  Nie(negation, v);
}

void TestePointsConfondus(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v) {
  v.douteux = false;
  v.objetInvalide = false;
  v.place = 0;
  const unsigned n = l.nombre;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, n);
  const TValidite validite = AnalyseValidite(invalides, n);
  if (AppliqueValidite(validite, true, v)) return;
  if (validite.dernierValide == 1) return;
  const TNumeroObjet reference = l.objets[validite.dernierValide];
  for (unsigned i = 1; i < validite.dernierValide && v.vrai; ++i)
    if (!invalides.test(i)) v.vrai = PointsConfondus(f, l.objets[i], reference);
  Nie(negation, v);
}

// Each pair as a test of two coinciding points; the first pair that met an invalid point
// gives the place (1 or 2 within its pair).
void TestePointsConfondusDeuxADeux(const TFigure& f, const TListeTest& l, TVerdict& v) {
  const unsigned k = l.nombre / 2u;
  TVerdict total;
  total.vrai = true;
  for (unsigned i = 1; i <= k && total.vrai; ++i) {
    TListeTest paire;
    paire.objets[1] = l.objets[i];
    paire.objets[2] = l.objets[k + i];
    paire.nombre = 2;
    TVerdict p;
    TestePointsConfondus(f, paire, false, p);
    total.vrai = p.vrai;
    total.douteux = total.douteux || p.douteux;
    if (p.objetInvalide && !total.objetInvalide) {
      total.objetInvalide = true;
      total.place = p.place;
    }
  }
  v = total;
}

void TesteMilieu(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v) {
  v.douteux = false;
  if (EstInvalide(f, l.objets[1]) || EstInvalide(f, l.objets[2]) || EstInvalide(f, l.objets[3])) return Indecis(v);
  const TVecteur3 ecart = Point(f, l.objets[1]) - CalculeMilieu(f, l.objets[2], l.objets[3]);
  v.vrai = Norme(ecart) < ToleranceDistance(f, tolerance::kSurDemiDroite);
  Nie(negation, v);
}

void TesteImages(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  const unsigned points = l.nombre >= 1 ? l.nombre - 1u : 0;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, points);
  if (AppliqueValidite(AnalyseValidite(invalides, points), false, v)) return;
  const TNumeroObjet transformation = l.objets[l.nombre];
  if (EstInvalide(f, transformation)) return Indecis(v);
  const unsigned k = points / 2;
  for (unsigned i = 1; i <= k && v.vrai; ++i) {
    if (invalides.test(i) || invalides.test(k + i)) continue;
    const TVecteur3 ecart = AppliqueTransformation(f, l.objets[i], transformation) - Point(f, l.objets[k + i]);
    v.vrai = Norme(ecart) < ToleranceDistance(f, tolerance::kPoint);
  }
}

void TestePointsDansPlan(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v) {
  v.douteux = false;
  const unsigned n = l.nombre;
  const unsigned points = n >= 3 ? n - 3 : 0;
  const TDrapeauxPlaces invalides = ValiditeObjets(f, l, 1, points);
  if (AppliqueValidite(AnalyseValidite(invalides, points), false, v)) return;
  bool inutilisable = true;
  const TEquationPlan plan = PlanFinal(f, l, inutilisable);
  if (inutilisable) return Indecis(v);
  for (unsigned i = 1; i <= points && v.vrai; ++i)
    if (!invalides.test(i)) v.vrai = PointDansPlan(plan, Point(f, l.objets[i]));
  Nie(negation, v);
}

}  // namespace trigonel
