// Predicates of lines, half-lines and segments, of lines and a plane, and of planes.

#include <cmath>

#include "common/message_boxes.h"
#include "compute/vector_arithmetic.h"
#include "motion/test_predicates.h"
#include "motion/test_tolerance.h"
#include "platform/cp1252.h"
#include "record/object_entries.h"

namespace trigonel {

using namespace vecteurs;

namespace {

constexpr std::string_view kCasDouteux = "Cas douteux";

// Shown once a request: a test repeated on moved configurations would show it at each.
bool casDouteuxMontre = false;

// The first text of a request wins: later calls return before reaching the box, until
// DebuteRequeteTest lowers the flag.
void AfficheCasDouteux(std::string_view texte) {
  if (casDouteuxMontre) return;
  casDouteuxMontre = true;
  common::AfficheBoite(texte, kCasDouteux);
}

// Line k of a list: entries 2k - 1 and 2k, its unit direction and its first entry's point.
struct TDroiteListe {
  TNumeroObjet a = 0;
  TNumeroObjet b = 0;
  TVecteur3 u;
  TVecteur3 point;
};

// k counts from 1, so k = 3 reads entries 5 and 6. Nothing here checks that the two entries are
// usable; the predicates test the flag of place k before asking for its line.
TDroiteListe Droite(const TFigure& f, const TListeTest& l, unsigned k) {
  TDroiteListe d;
  d.a = l.objets[2 * k - 1];
  d.b = l.objets[2 * k];
  DirectionDroite(f, d.a, d.b, d.u);
  d.point = LitPointObjet(f, d.a);
  return d;
}

// Plane k takes three consecutive entries: k = 1 reads 1 to 3 and k = 2 reads 4 to 6. As with
// Droite, the caller has already ruled out invalid places.
TEquationPlan Plan(const TFigure& f, const TListeTest& l, unsigned k) {
  const unsigned e = 3 * k - 2;
  return EquationPlan(f, l.objets[e], l.objets[e + 1], l.objets[e + 2]);
}

// Applied once the comparison loop is over, because the loops stop on a false v.vrai. The early
// returns for doubtful cases skip it, so their verdict is not inverted.
void Nie(bool negation, TVerdict& v) {
  if (negation) v.vrai = !v.vrai;
}

}  // namespace

// Has to run at the start of each request: the flag belongs to the whole program, and without this
// call one box would silence those of later requests.
void DebuteRequeteTest() { casDouteuxMontre = false; }

void TesteDroitesParalleles(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v) {
  v.douteux = false;
  const unsigned m = l.nombre / 2u;
  const TDrapeauxPlaces invalides = ValiditeDroites(f, l, 1, m);
  const TValidite validite = AnalyseValidite(invalides, m);
  if (AppliqueValidite(validite, false, v)) return;
  // Only the first line is valid, so there is nothing to compare it with. The verdict stays as
  // AppliqueValidite left it, and the user is told only when the negated question was asked.
  if (validite.dernierValide == 1) {
    if (negation) AfficheCasDouteux("Une seule droite");
    return;
  }
  const TDroiteListe reference = Droite(f, l, validite.dernierValide);
  for (unsigned k = 1; k < validite.dernierValide && v.vrai; ++k)
    if (!invalides.test(k)) v.vrai = SontColineairesTest(Droite(f, l, k).u, reference.u);
  // The negation bears on the whole statement: three lines of which one is askew give false, hence
  // true for "not all parallel".
  Nie(negation, v);
}

// Line m, the last of the list, is the reference and the others are tested against it alone, not
// against one another.
void TesteDroitesOrthogonales(const TFigure& f, const TListeTest& l, bool negation, TVerdict& v) {
  v.douteux = false;
  const unsigned m = l.nombre / 2u;
  const TDrapeauxPlaces invalides = ValiditeDroites(f, l, 1, m);
  if (AppliqueValidite(AnalyseValidite(invalides, m), false, v)) return;
  // Another valid line cannot stand in for the reference here, as it can for parallelism, so an
  // invalid last line ends the test with the verdict not negated.
  if (invalides.test(m)) {
    if (negation) AfficheCasDouteux(platform::Ansi<"La droite de référence est HS.">());
    return;
  }
  const TDroiteListe reference = Droite(f, l, m);
  for (unsigned k = 1; k < m && v.vrai; ++k)
    if (!invalides.test(k)) v.vrai = SontOrthogonaux(Droite(f, l, k).u, reference.u);
  Nie(negation, v);
}

void TesteDroitesConfondues(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  v.objetInvalide = false;
  v.place = 0;
  const unsigned m = l.nombre / 2u;
  const TDrapeauxPlaces invalides = ValiditeDroites(f, l, 1, m);
  const TValidite validite = AnalyseValidite(invalides, m);
  // The predicates that pass true here are those that first clear objetInvalide and place, so that
  // values from an earlier test do not remain in the verdict.
  if (AppliqueValidite(validite, true, v)) return;
  const TDroiteListe reference = Droite(f, l, validite.dernierValide);
  for (unsigned k = 1; k < validite.dernierValide && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TDroiteListe d = Droite(f, l, k);
    // The direction alone would accept two distinct parallel lines; the first point of d must also
    // lie on the reference line. One point is enough once the directions agree.
    v.vrai = SontColineairesTest(d.u, reference.u) && PointSurDroite(f, d.a, reference.a, reference.b);
  }
}

void TesteDemiDroitesConfondues(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  v.objetInvalide = false;
  v.place = 0;
  const unsigned m = l.nombre / 2u;
  const TDrapeauxPlaces invalides = ValiditeDroites(f, l, 1, m);
  const TValidite validite = AnalyseValidite(invalides, m);
  // When AppliqueValidite settles the matter the answer is forced to false, unlike
  // TesteDroitesConfondues, which keeps the verdict as it stands.
  if (AppliqueValidite(validite, true, v)) {
    v.vrai = false;
    return;
  }
  const TDroiteListe reference = Droite(f, l, validite.dernierValide);
  for (unsigned k = 1; k < validite.dernierValide && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TDroiteListe d = Droite(f, l, k);
    // The first entry is the origin. Origins must coincide and directions have the same sense,
    // while the second entries may be different points of the same half-line.
    v.vrai = MemeSensTest(d.u, reference.u) && PointsConfondus(f, d.a, reference.a);
  }
}

// Validity is taken from the end points themselves rather than from ValiditeDroites, since no
// direction is needed to compare segments.
void TesteSegmentsEgaux(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  v.objetInvalide = false;
  v.place = 0;
  const unsigned m = l.nombre / 2u;
  TDrapeauxPlaces invalides;
  for (unsigned k = 1; k <= m; ++k)
    invalides.set(k, EstInvalide(f, l.objets[2 * k - 1]) || EstInvalide(f, l.objets[2 * k]));
  const TValidite validite = AnalyseValidite(invalides, m);
  if (AppliqueValidite(validite, true, v)) return;
  const TNumeroObjet a = l.objets[2 * validite.dernierValide - 1];
  const TNumeroObjet b = l.objets[2 * validite.dernierValide];
  for (unsigned k = 1; k < validite.dernierValide && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TNumeroObjet p = l.objets[2 * k - 1], q = l.objets[2 * k];
    // A segment has no orientation, so PQ equals AB when its ends match in either order.
    v.vrai = (PointsConfondus(f, p, a) && PointsConfondus(f, q, b)) ||
             (PointsConfondus(f, p, b) && PointsConfondus(f, q, a));
  }
}

void TesteDroitesEtPlan(const TFigure& f, const TListeTest& l, std::uint8_t code, TVerdict& v) {
  v.douteux = false;
  // Three entries are set aside for the plane: 7 entries give (7 - 3) / 2 = 2 lines. The guard
  // keeps the unsigned subtraction from wrapping round when there are fewer than 3.
  const unsigned m = l.nombre >= 3 ? (l.nombre - 3u) / 2u : 0;
  const TDrapeauxPlaces invalides = ValiditeDroites(f, l, 1, m);
  const TValidite validite = AnalyseValidite(invalides, m);
  if (AppliqueValidite(validite, false, v)) return;
  bool inutilisable = true;
  const TEquationPlan plan = PlanFinal(f, l, inutilisable);
  if (inutilisable) {
    v.douteux = true;
    return;
  }
  const TVecteur3 normale{plan.a, plan.b, plan.c};
  for (unsigned k = validite.premierValide; k <= validite.dernierValide && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TDroiteListe d = Droite(f, l, k);
    // A line is parallel to the plane when its direction is orthogonal to the normal. For the
    // plane z = 2, direction (1, 0, 0) passes that test at any height, but the line lies in the
    // plane only if its point has z = 2. Any other code asks for a perpendicular line, whose
    // direction is collinear with the normal.
    switch (code) {
      case code_test::kDroitesDansPlan: v.vrai = PointDansPlan(plan, d.point) && SontOrthogonaux(d.u, normale); break;
      case code_test::kDroitesParallelesAuPlan: v.vrai = SontOrthogonaux(d.u, normale); break;
      default: v.vrai = SontColineairesTest(d.u, normale); break;
    }
  }
}

void TesteDroitesCoplanaires(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  const unsigned m = l.nombre / 2u;
  const TDrapeauxPlaces invalides = ValiditeDroites(f, l, 1, m);
  const TValidite validite = AnalyseValidite(invalides, m);
  if (AppliqueValidite(validite, false, v)) return;
  if (validite.dernierValide == 1) return;
  const TDroiteListe reference = Droite(f, l, validite.dernierValide);
  const Reel6 tol = ToleranceRapport(tolerance::kCoplanaire);
  for (unsigned k = 1; k < validite.dernierValide && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TDroiteListe d = Droite(f, l, k);
    // The mixed product of the two directions and the vector joining the lines is zero when they
    // share a plane. The x axis and a line along y through (0, 0, 3) give 3 in absolute value, so
    // they are skew; parallel lines give a zero cross product and pass.
    v.vrai = std::fabs(Scalaire(Vectoriel(d.u, reference.u), d.point - reference.point)) < tol;
  }
}

void TesteDroitesSecantes(const TFigure& f, const TListeTest& l, TVerdict& v) {
  TesteDroitesCoplanaires(f, l, v);
  // Kept aside because the next call overwrites v.vrai. Lines meet when they are coplanar without
  // being parallel; passing false for the negation also keeps the parallel test from opening a
  // box.
  const bool coplanaires = v.vrai;
  TesteDroitesParalleles(f, l, false, v);
  v.vrai = coplanaires && !v.vrai;
}

void TestePlansConfondus(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  v.objetInvalide = false;
  v.place = 0;
  const unsigned m = l.nombre / 3u;
  const TDrapeauxPlaces invalides = ValiditePlans(f, l, 1, m);
  const TValidite validite = AnalyseValidite(invalides, m);
  if (AppliqueValidite(validite, true, v)) return;
  const TEquationPlan e = Plan(f, l, validite.dernierValide);
  const Reel6 reference[4] = {e.a, e.b, e.c, e.d};
  const Reel6 tol = ToleranceRapport(tolerance::kRapport);
  for (unsigned k = 1; k < validite.dernierValide && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TEquationPlan p = Plan(f, l, k);
    const Reel6 direct[4] = {p.a, p.b, p.c, p.d};
    const Reel6 oppose[4] = {-p.a, -p.b, -p.c, -p.d};
    // The same plane may come with all four signs reversed: (0, 0, 1, -2) and (0, 0, -1, 2) are
    // both z = 2. No other factor is allowed for, so the test relies on EquationPlan giving
    // coefficients of one common scale.
    v.vrai = ReelsProches(reference, direct, 4, tol) || ReelsProches(reference, oppose, 4, tol);
  }
}

void TestePlansParalleles(const TFigure& f, const TListeTest& l, TVerdict& v) {
  v.douteux = false;
  const unsigned m = l.nombre / 3u;
  const TDrapeauxPlaces invalides = ValiditePlans(f, l, 1, m);
  const TValidite validite = AnalyseValidite(invalides, m);
  // With no valid plane, or only the first, nothing can be compared: the answer is true but
  // doubtful.
  if (validite.tousInvalides || validite.dernierValide == 1) {
    v.vrai = true;
    v.douteux = true;
    return;
  }
  // The return value is not needed, as the case with no valid plane has already left; the call is
  // made for what it writes in v.
  AppliqueValidite(validite, false, v);
  const TEquationPlan e = Plan(f, l, validite.dernierValide);
  // The coefficient d is left out: z = 1 and z = 5 differ only by it and are parallel.
  const Reel6 reference[3] = {e.a, e.b, e.c};
  const Reel6 tol = ToleranceRapport(tolerance::kRapport);
  for (unsigned k = 1; k < validite.dernierValide && v.vrai; ++k) {
    if (invalides.test(k)) continue;
    const TEquationPlan p = Plan(f, l, k);
    const Reel6 direct[3] = {p.a, p.b, p.c};
    const Reel6 oppose[3] = {-p.a, -p.b, -p.c};
    v.vrai = ReelsProches(reference, direct, 3, tol) || ReelsProches(reference, oppose, 3, tol);
  }
}

}  // namespace trigonel
