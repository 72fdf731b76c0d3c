// Tests on the present configuration: the tolerance from the request, the argument check,
// then the predicate of each test once. Nothing in the figure changes.

#include <algorithm>
#include <array>

#include "language/figure_lifecycle.h"
#include "motion/test_arguments.h"
#include "motion/test_predicates.h"
#include "motion/test_records.h"
#include "motion/test_tolerance.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

// The verdict starts from the fields the caller has just reset: Vrai is 0 in TESTVAL and 1 in
// TESTVALPLUS.
TVerdict VerdictDe(const TResultat& r) {
  return {r.Vrai != 0, r.Douteux != 0, r.ObjetInvalide != 0, r.Place};
}

// Leaves Vrai out because TESTVALPLUS works it out from several tests.
void EcritIndications(const TVerdict& v, TResultat& r) {
  r.Douteux = v.douteux ? 1 : 0;
  r.ObjetInvalide = v.objetInvalide ? 1 : 0;
  r.Place = v.place;
}

}  // namespace

void TESTVAL(TATester* test, TResultat*& resultat) {
  if (!EstResultatVivant(resultat)) return;
  TResultat& r = *resultat;
  r.Possible = 1;
  r.Vrai = 0;
  r.Douteux = 0;
  r.ObjetInvalide = 0;
  r.Place = 0;
  // The test record is checked before its Figure is read; the || stops at the first failure.
  if (!EstATesterVivant(test) || !EstFigureVivante(test->Figure)) {
    r.Possible = 0;
    return;
  }
  FixeTolerance(test->Precision);
  DebuteRequeteTest();
  TListeTest liste;
  if (!VerifieArgumentsTest(*test->Figure, test->Code, test->Noms.texte(), liste)) {
    r.Possible = 0;
    return;
  }
  TVerdict v = VerdictDe(r);
  ExecuteTest(*test->Figure, test->Code, liste, v);
  r.Vrai = v.vrai ? 1 : 0;
  EcritIndications(v, r);
}

void TESTVALPLUS(TATesterPlus* test, TResultat*& resultat) {
  if (!EstResultatVivant(resultat)) return;
  TResultat& r = *resultat;
  r.Possible = 1;
  r.Vrai = 1;
  r.Douteux = 0;
  r.ObjetInvalide = 0;
  r.Place = 0;
  // More tests than the record holds is refused like more names than a test holds.
  if (!EstATesterPlusVivant(test) || !EstFigureVivante(test->Figure) || test->Nombre > kTestsCombinesMax) {
    r.Possible = 0;
    return;
  }
  FixeTolerance(test->Precision);
  DebuteRequeteTest();
  const TFigure& figure = *test->Figure;
  const unsigned nombre = test->Nombre;
  std::array<TListeTest, kTestsCombinesMax> listes;
  // The argument lists are all checked before the first test runs, so one bad list refuses the
  // whole request. Vrai then keeps its starting 1, so Possible has to be read first.
  for (unsigned i = 0; i < nombre; ++i) {
    if (!VerifieArgumentsTest(figure, test->Codes[i], test->Noms[i].texte(), listes[i])) {
      r.Possible = 0;
      return;
    }
  }
  std::array<bool, kTestsCombinesMax> resultats;
  resultats.fill(true);
  TVerdict v = VerdictDe(r);
  if (nombre == 1) {
    ExecuteTest(figure, test->Codes[0], listes[0], v);
    // A doubtful failure does not count as false.
    if (!v.vrai && !v.douteux) r.Vrai = 0;
  } else if (nombre > 1) {
    for (unsigned i = 0; i < nombre; ++i) {
      // v is shared by the tests, so vrai goes back to true before each one; the indications
      // written at the end are what v holds after the last test run.
      v.vrai = resultats[i];
      ExecuteTest(figure, test->Codes[i], listes[i], v);
      resultats[i] = v.vrai;
      if (test->Toutes != 0 && !v.vrai && !v.douteux) {
        r.Vrai = 0;
        break;
      }
    }
    // Without Toutes one true result is enough: false, true, false gives 1. The range ends at
    // nombre because the slots after it still hold the true from fill.
    if (test->Toutes == 0)
      r.Vrai = std::any_of(resultats.begin(), resultats.begin() + nombre, [](bool b) { return b; }) ? 1 : 0;
  }
  EcritIndications(v, r);
}

}  // namespace trigonel
