// Frames, length units, vectors, computed and free numbers, and sequences.

#include <cmath>

#include "compute/construction_families.h"
#include "record/invalidity_reasons.h"
#include "compute/object_computation.h"
#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

using namespace vecteurs;
namespace c = constructions;

// Limit on the bounds, much wider than the limit on the chosen integer: bounds 0 and 1e6 are
// accepted, and position 0.01 gives 10000, but position 0.5 gives 500000 and fails.
inline constexpr Reel6 kBorneEntierLibre = 1e9;
inline constexpr Reel6 kValeurEntierLibreMax = 30000;
inline constexpr Reel6 kPremierIndiceMax = 30000;

void Repere(const TCalculObjet& o) {
  // The three vectors land in values 4-6, 7-9 and 10-12, leaving 1-3 for the origin.
  for (unsigned p = 1; p <= 3; ++p)
    if (!o.Parametre(p, 3 * p + 1)) return;
  auto v = [&](unsigned k) { return o.Valeur(k); };
  const Reel6 det = CalculeDeterminant(v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11), v(12));
  // The determinant is taken on the vectors as given, so their lengths count here as well as their
  // directions.
  if (std::fabs(det) < SeuilConfondus) return o.Echec(motif::kVecteursRepereCoplanaires);
  o.Ecrit(1, o.Point(1));
}

// The length is written even when the vector is null.
void UniteLongueur(const TCalculObjet& o) {
  if (!o.Parametre(1, 2)) return;
  const Reel6 longueur = Norme(o.Valeurs(2));
  o.Ecrit(1, longueur);
  if (longueur < SeuilNul) o.Echec(motif::kVecteurNul);
}

void VecteurCoordonnees(const TCalculObjet& o) {
  for (unsigned p = 1; p <= 3; ++p)
    if (!o.Parametre(p, p + 3)) return;
  TVecteur3 v;
  // The components are relative to the frame P1; values 1-3 receive the vector in space
  // coordinates, while 4-6 keep the components.
  ConvertitVecteurRepereVersEspace(o.f, o.P(1), o.Valeur(4), o.Valeur(5), o.Valeur(6), v.x, v.y, v.z);
  o.Ecrit(1, v);
}

// The integer nearest to the position t between the bounds, kept within them; the
// position then follows the integer.
void EntierLibre(const TCalculObjet& o) {
  if (!o.Parametre(1, 2) || !o.Parametre(2, 3)) return;
  const Reel6 a = o.Valeur(2);
  const Reel6 b = o.Valeur(3);
  // The bounds may come in either order. The position is still measured from a, so only the range
  // tests use bas and haut.
  const Reel6 bas = a > b ? b : a;
  const Reel6 haut = a > b ? a : b;
  if (bas < -kBorneEntierLibre || haut > kBorneEntierLibre) return o.Echec(motif::kBornesIncorrectes);
  const Reel6 v = a + o.Valeur(4) * (b - a);
  // Written as a negated comparison so that a NaN is refused too.
  if (!(std::fabs(v) <= kValeurEntierLibreMax)) return o.Echec(motif::kValeurHorsLimites);
  Reel6 m = Round(v);
  // Bounds need not be whole, so rounding can step outside them. Between 2.2 and 2.8, v = 2.4
  // rounds to 2, is raised to 3, lowered back to 2, and the next test fails because no integer
  // fits.
  if (m < bas) m += 1;
  if (m > haut) m -= 1;
  if (m < bas || m > haut) return o.Echec(motif::kValeurHorsLimites);
  o.Ecrit(1, m);
  // With bounds 2 and 7 and position 0.25, v = 3.25 gives 3 and the position becomes 0.2. Equal
  // bounds leave the position as it was, which avoids dividing by zero.
  if (b - a != 0) o.Ecrit(4, (m - a) / (b - a));
}

void ReelLibre(const TCalculObjet& o) {
  if (!o.Parametre(1, 2) || !o.Parametre(2, 3)) return;
  const Reel6 a = o.Valeur(2);
  // Position 0 gives the first bound and 1 the second; the position itself is not altered.
  o.Ecrit(1, a + o.Valeur(4) * (o.Valeur(3) - a));
}

// The first index into value 1, a whole number in [0, 30000]; the first terms prime the
// interpreter's cache of terms.
void Suite(const TCalculObjet& o, std::uint8_t code) {
  if (!o.Parametre(1, 1)) return;
  const Reel6 i0 = o.Valeur(1);
  if (!(i0 >= 0 && i0 <= kPremierIndiceMax) || i0 != Round(i0)) return o.Echec(motif::kPremierIndiceIncorrect);
  if (code == c::kSuiteRecurrenteOrdre1) {
    if (!o.Parametre(3, 6)) return;
    o.Ecrit(4, i0);
    o.Ecrit(5, o.Valeur(6));
    o.Ecrit(3, 0);
  } else if (code == c::kSuiteRecurrenteOrdre2) {
    if (!o.Parametre(3, 6) || !o.Parametre(4, 7)) return;
    // Order 2 needs two known terms: the later one goes with index i0 + 1 and the earlier one into
    // value 8. With i0 = 0 and terms 2 and 5, values 4, 5 and 8 become 1, 5 and 2.
    o.Ecrit(4, i0 + 1);
    o.Ecrit(5, o.Valeur(7));
    o.Ecrit(8, o.Valeur(6));
    o.Ecrit(3, 0);
  }
}

}  // namespace

void CalculeRepereUniteVecteur(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  switch (o.Entree().construction) {
    case c::kRepere: Repere(o); break;
    case c::kUniteLongueur: UniteLongueur(o); break;
    case c::kExpressionVectorielle:
    // The evaluated parameter is itself the result. Its return value can be ignored because
    // nothing follows and a failure is already recorded on the object.
    case c::kCalculAlgebrique: o.Parametre(1, 1); break;
    case c::kVecteurCoordonnees: VecteurCoordonnees(o); break;
    default: break;
  }
}

void CalculeNombreLibreOuSuite(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  const std::uint8_t code = o.Entree().construction;
  switch (code) {
    case c::kEntierLibreIntervalle: EntierLibre(o); break;
    case c::kReelLibreIntervalle: ReelLibre(o); break;
    case c::kSuiteNonRecurrente:
    case c::kSuiteRecurrenteOrdre1:
    case c::kSuiteRecurrenteOrdre2: Suite(o, code); break;
    default: break;
  }
}

}  // namespace trigonel
