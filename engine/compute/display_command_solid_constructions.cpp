// Numeric displays, the values that command objects prepare for their execution, and the
// parameters of solids before their records are built.

#include <cmath>

#include "compute/axis_arc_plane_equation.h"
#include "compute/construction_families.h"
#include "record/invalidity_reasons.h"
#include "compute/object_computation.h"
#include "compute/solid_services.h"
#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

using namespace vecteurs;
namespace c = constructions;

// Decimals and sizes are clamped or refused against these limits; the limits themselves are
// accepted values.
inline constexpr Reel6 kDecimalesMax = 6;
inline constexpr Reel6 kRepetitionsMax = 1e8;
inline constexpr Reel6 kParametreObliqueMax = 2;
inline constexpr Reel6 kHauteurMin = 1e-6;

// The conversion depends on the unit flag of the entry, so an angle of 180 flagged in degrees
// gives kPi and an angle in radians passes unchanged.
Reel6 EnRadians(const TCalculObjet& o, Reel6 angle) {
  return EstEnDegres(o.Entree()) ? angle * kPi / 180 : angle;
}

// The number of decimals, value 3, held within 0..6 and rounded.
bool Decimales(const TCalculObjet& o) {
  // False makes CalculeAffichage stop before it computes the displayed value.
  if (!o.Parametre(1, 3)) return false;
  Reel6 d = o.Valeur(3);
  if (d < 0) d = 0;
  if (d > kDecimalesMax) d = kDecimalesMax;
  // The held value is written back, so later readers of value 3 find a whole number: 7.8 becomes 6
  // and -1 becomes 0.
  o.Ecrit(3, Round(d));
  return true;
}

// Checks the count and leaves it in value 1; nothing is derived from it.
void RepetitionCommandes(const TCalculObjet& o) {
  if (!o.Parametre(1, 1)) return;
  // The range test is negated so that a NaN, for which both comparisons are false, is refused too.
  const Reel6 nombre = o.Valeur(1);
  // A count that is not a whole number from 1 to 1e8.
  if (!(nombre >= 1 && nombre <= kRepetitionsMax) || nombre != Round(nombre))
    o.Echec(motif::kValeurHorsLimites);
}

// The raw axis is held in values 5 to 7 and the raw angle in value 8, apart from the unit axis and
// the radians written to values 1 to 4.
void RotationAbsolue(const TCalculObjet& o) {
  for (unsigned p = 1; p <= 4; ++p)
    if (!o.Parametre(p, p + 4)) return;
  TVecteur3 axe = o.Valeurs(5);
  // A null vector has no direction, so the object fails before values 1 to 4 are written.
  if (!Normalise(axe)) return o.Echec(motif::kVecteurAxialNul);
  o.Ecrit(1, axe);
  o.Ecrit(4, EnRadians(o, o.Valeur(8)));
}

// The axis is normalised in place in values 1 to 3. The typed angle stays in value 5 and only its
// copy in value 4 is converted, so a new computation never converts twice.
void RotationRelative(const TCalculObjet& o) {
  if (!o.Parametre(1, 1) || !o.Parametre(2, 5)) return;
  TVecteur3 axe = o.Valeurs(1);
  if (!Normalise(axe)) return o.Echec(motif::kVecteurAxialNul);
  o.Ecrit(1, axe);
  o.Ecrit(4, EnRadians(o, o.Valeur(5)));
}

// Only the normal is kept; the plane's constant d is obtained but a viewing direction does not
// need it.
void VueDeFacePlan(const TCalculObjet& o) {
  TVecteur3 normale;
  Reel6 d = 0;
  if (!o.Plan(1, normale, d)) return o.Echec(motif::kPlanNonValide);
  o.Ecrit(1, normale);
}

// Both parameters are limited in magnitude: -2 and 2 pass, 2.1 fails.
void ProjectionOblique(const TCalculObjet& o) {
  if (!o.Parametre(1, 1) || !o.Parametre(2, 2)) return;
  if (std::fabs(o.Valeur(1)) > kParametreObliqueMax || std::fabs(o.Valeur(2)) > kParametreObliqueMax)
    o.Echec(motif::kValeurHorsLimites);
}

// Value 1 keeps the height as given, while value 3 receives it multiplied by the figure's factor
// before the solid is built.
void PrismeOuPyramide(const TCalculObjet& o) {
  if (!o.Parametre(1, 1) || !o.Parametre(2, 2)) return;
  const Reel6 h = o.Valeur(1);
  if (h < kHauteurMin) return o.Echec(motif::kHauteurNonPositive);
  o.Ecrit(3, h * o.Facteur());
  CalculeSolide(o.f, o.n);
}

// Both ends of 0..1 are accepted, and the negated test also refuses a NaN.
void Patron(const TCalculObjet& o) {
  if (!o.Parametre(1, 1)) return;
  const Reel6 ouverture = o.Valeur(1);
  if (!(ouverture >= 0 && ouverture <= 1)) return o.Echec(motif::kValeurHorsLimites);
  CalculePatron(o.f, o.n);
}

// The centre goes to values 1 to 3 and the scaled radius to value 4; value 5 keeps the radius as
// given. They are written before the solid is computed.
void Sphere(const TCalculObjet& o) {
  if (!o.Parametre(1, 5)) return;
  const Reel6 r = o.Valeur(5);
  if (r < SeuilNul) return o.Echec(motif::kRayonNonPositif);
  o.Ecrit(1, o.Point(1));
  o.Ecrit(4, r * o.Facteur());
  CalculeSolideSphere(o.f, o.n);
}

}  // namespace

// The decimals are settled first for every display code; a code outside the switch gets nothing
// more.
void CalculeAffichage(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  const std::uint8_t code = o.Entree().construction;
  if (!Decimales(o)) return;
  switch (code) {
    case c::kAffichageLongueurSegment:
      // Dividing undoes the factor that lengths are multiplied by elsewhere: with a factor of 2, a
      // model distance of 6 displays as 3.
      o.Ecrit(4, CalculeDistanceObjets(o.P(1), o.P(2), figure) / o.Facteur());
      break;
    case c::kAffichageCoordonnees: CalculeMesure(figure, n); break;
    case c::kAffichageEquationPlan: CalculeEquationAffichee(figure, n); break;
    default: break;
  }
}

void CalculeCommande(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  switch (o.Entree().construction) {
    case c::kRepetitionCommandes: RepetitionCommandes(o); break;
    case c::kRotationAbsolue: RotationAbsolue(o); break;
    case c::kRotationRelative: RotationRelative(o); break;
    case c::kVueDeFacePlan: VueDeFacePlan(o); break;
    case c::kProjectionObliqueParametree: ProjectionOblique(o); break;
    default: break;
  }
}

// Parameters are obtained before the solid is computed, and a failed one leaves the solid's
// computation uncalled.
void CalculeSolideObjet(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  switch (o.Entree().construction) {
    case c::kImagePolyedre:
    case c::kIntersectionPolyedreDemiEspace:
    case c::kIntersectionDeuxPolyedres:
    case c::kPolyedreSommets:
    case c::kEnveloppeConvexePolyedre: CalculeSolide(figure, n); break;
    case c::kPrismeRegulier:
    case c::kPyramideReguliere: PrismeOuPyramide(o); break;
    case c::kPatronPolyedre: Patron(o); break;
    case c::kCylindre:
    case c::kCone:
      if (o.Parametre(1, 1)) CalculeSolideRevolution(figure, n);
      break;
    case c::kTroncDeCone:
      if (o.Parametre(1, 1) && o.Parametre(2, 2)) CalculeSolideRevolution(figure, n);
      break;
    case c::kSphere: Sphere(o); break;
    case c::kCalotteSpherique: CalculeSolideCalotte(figure, n); break;
    default: break;
  }
}

}  // namespace trigonel
