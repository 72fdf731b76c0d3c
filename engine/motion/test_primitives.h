#pragma once

// What the test predicates are built from: the verdict they write, the validity scans of
// the places of a list, and the numeric comparisons with the tolerances of the running test.

#include <bitset>
#include <cstdint>

#include "compute/construction_geometry.h"
#include "motion/test_arguments.h"
#include "record/figure_record.h"

namespace trigonel {

// The verdict of one predicate. The predicates that report an invalid object at a place
// write objetInvalide and place; the others leave them as they were.
struct TVerdict {
  bool vrai = false;
  bool douteux = false;
  bool objetInvalide = false;
  std::uint8_t place = 0;
};

// Default tolerances, used when the test's precision is 0.
namespace tolerance {
inline constexpr Reel6 kPoint = 1e-4;
inline constexpr Reel6 kSurDemiDroite = 1e-6;
inline constexpr Reel6 kRapport = 1e-4;
inline constexpr Reel6 kPlan = 1e-6;
inline constexpr Reel6 kCoplanaire = 1e-8;
inline constexpr Reel6 kSensStrict = 1e-4;
}  // namespace tolerance

// Invalid flags of places 1..n (bit k for place k).
using TDrapeauxPlaces = std::bitset<kEntreesTestMax + 1>;

struct TValidite {
  unsigned premierValide = 1;
  unsigned dernierValide = 0;
  unsigned premierInvalide = 0;
  bool tousInvalides = false;
  bool aucunInvalide = true;
};

// First and last valid place, first invalid one; no place at all counts as all invalid.
TValidite AnalyseValidite(const TDrapeauxPlaces& invalides, unsigned n);

// An object number that names no object of the figure counts as invalid.
bool EstInvalide(const TFigure& figure, TNumeroObjet n);
// The objects at entries debut .. debut + n - 1, as places 1..n.
TDrapeauxPlaces ValiditeObjets(const TFigure& figure, const TListeTest& liste, unsigned debut, unsigned n);
// A line (a, b): a invalid, b not 0 and invalid, or no direction from a to b.
bool EstDroiteInvalide(const TFigure& figure, TNumeroObjet a, TNumeroObjet b);
// The n lines from entry debut, two entries each.
TDrapeauxPlaces ValiditeDroites(const TFigure& figure, const TListeTest& liste, unsigned debut, unsigned n);
// A plane (a, b, c): a invalid, or b not 0 and b or c invalid or the three points aligned.
bool EstPlanInvalide(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet c);
// The n planes from entry debut, three entries each.
TDrapeauxPlaces ValiditePlans(const TFigure& figure, const TListeTest& liste, unsigned debut, unsigned n);

// Steps shared by the predicates of several objects, from a validity scan: every place
// invalid ends the predicate with a verdict that holds, undetermined (true is returned);
// some place invalid makes the verdict undetermined, and for the predicates that report
// it (ecritPlace) gives the first invalid place.
bool AppliqueValidite(const TValidite& validite, bool ecritPlace, TVerdict& verdict);

// The unit direction of the line (a, b), a itself when b is 0; false when degenerate.
bool DirectionDroite(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, TVecteur3& u);

// Unit normal and constant of the plane (a, b, c): a x + b y + c z + d = 0.
struct TEquationPlan {
  Reel6 a = 0;
  Reel6 b = 0;
  Reel6 c = 0;
  Reel6 d = 0;
  bool degenere = true;
};
TEquationPlan EquationPlan(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet c);
// The plane of the list's last three entries; inutilisable when it is degenerate or one of
// its entries is invalid.
TEquationPlan PlanFinal(const TFigure& figure, const TListeTest& liste, bool& inutilisable);

bool SontColineairesTolerance(const TVecteur3& u, const TVecteur3& v);
// Collinear with the running tolerance, or by the figure's own test when the precision is 0.
bool SontColineairesTest(const TVecteur3& u, const TVecteur3& v);
// Collinear and of the same sense: the first coordinate of u that is not below the threshold
// decides, the third when neither of the first two is above it.
bool MemeSensStrict(const TVecteur3& u, const TVecteur3& v);
bool MemeSensTolerance(const TVecteur3& u, const TVecteur3& v);
// MemeSensTolerance, or MemeSensStrict when the precision is 0.
bool MemeSensTest(const TVecteur3& u, const TVecteur3& v);
bool SontOrthogonaux(const TVecteur3& u, const TVecteur3& v);

bool PointsConfondus(const TFigure& figure, TNumeroObjet a, TNumeroObjet b);
bool PointSurDroite(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b);
bool PointSurDemiDroite(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b);
bool PointSurSegment(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b);
bool PointDansPlan(const TEquationPlan& plan, const TVecteur3& p);

TVecteur3 CalculeMilieu(const TFigure& figure, TNumeroObjet a, TNumeroObjet b);
// The image of point p by transformation t.
TVecteur3 AppliqueTransformation(const TFigure& figure, TNumeroObjet p, TNumeroObjet t);

// Every pair differs by less than the tolerance.
bool ReelsProches(const Reel6* a, const Reel6* b, unsigned n, Reel6 tol);
// Values 1..12 of the two objects.
bool ValeursProches12(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, Reel6 tol);

}  // namespace trigonel
