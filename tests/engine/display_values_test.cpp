/*
 * Checks how expressions typed by a user become numbers, display text, formula markup and plane
 * equations. The tests share a small set of named reals, one of them marked invalid and another
 * access-restricted, and GoogleTest builds that set afresh for each test. Most calls rewrite a
 * text in place or fill a result and an error code, so the tests check what is left behind after a
 * failure as well as after a success.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "computation_fixture.h"
#include "compute/display_values.h"
#include "record/message_parameters.h"
#include "language/engine_startup.h"
#include "platform/cp1252.h"
#include "trigonel/trigonel.h"

namespace trigonel::test {
namespace {

class Valeurs : public ::testing::Test {
 protected:
  // The values are picked for easy checking: a*b is 1.25 * 2 = 2.5, the same as k. The real named
  // bad keeps its 7 while marked invalid, so a reader that ignored the mark would show a plausible
  // stale number.
  Valeurs() {
    InitialiseMoteur();
    k = Reel("k", 2.5);
    a = Reel("a", 1.25);
    b = Reel("b", 2);
    mauvais = Reel("bad", 7);
    f->EntreesObjets[mauvais].nonvalide = 1;
    f->EntreesObjets[mauvais].motif = 435;
    interdit = Reel("ban", 3);
    f->EntreesObjets[interdit].EtatObjet = etat::kAccesInterdit;
  }
  // Returns the object's number, which the constructor then uses as an index into EntreesObjets.
  TNumeroObjet Reel(std::string_view nom, Reel6 v) {
    const TNumeroObjet n = f.Ajoute(genres::kReel, c::kReelLibre, nom, {v, 0.1});
    f.Constantes(n, 1);
    return n;
  }

  FigureDeCalcul f;
  TNumeroObjet k = 0, a = 0, b = 0, mauvais = 0, interdit = 0;
};

// The context matters for restricted objects: "ban" reads 3 in context 1 but gives error 600 in
// context 2.
struct CasValeur {
  const char* texte;
  std::uint8_t contexte;
  Reel6 valeur;
  std::uint16_t erreur;
};

// A failed expression must yield 0 along with its error. A dummy letter counts as 0, so
// "x;cos(x)*k" is 1 * 2.5.
TEST_F(Valeurs, CalculValeurDonnee) {
  const Reel6 r5 = std::sqrt(5.0);
  const std::vector<CasValeur> cas = {
      {"3+4", 1, 7, 0},
      {" 3 + 4 ", 1, 7, 0},
      {"k", 1, 2.5, 0},
      {"k*2+1", 1, 6, 0},
      {"dist(A,B)", 1, r5, 0},
      {"AB", 1, r5, 0},
      {"x;x+1", 1, 1, 0},          // a dummy letter reads 0
      {"x;cos(x)*k", 1, 2.5, 0},
      {"bad", 1, 0, 566},          // an invalid lone variable
      {"bad+1", 1, 0, 566},        // an invalid variable in a computation
      {"bad+1", 2, 0, 566},
      {"ln(k-3)", 1, 0, 566},      // out of its domain when run
      {"1/0", 1, 0, 566},          // out of its domain when folded
      {"A", 1, 0, 571},            // a point is not a number
      {"zz", 1, 0, 537},
      {"ban", 1, 3, 0},
      {"ban", 2, 0, 600},
  };
  for (const CasValeur& c : cas) {
    // Both results start at values that no row expects, so a path that forgets to write one of
    // them fails.
    Reel6 v = -1;
    std::uint16_t e = 1;
    CALCULVALEURDONNEE(&*f, c.texte, c.contexte, v, e);
    EXPECT_EQ(e, c.erreur) << c.texte;
    EXPECT_NEAR(v, c.valeur, 1e-12) << c.texte;
  }
}

struct CasVal {
  const char* avant;
  const char* apres;
  bool mauvais;
};

// Three outcomes are kept apart. A value that cannot be computed becomes a star and sets the flag;
// an unknown name or decimals out of range leave the whole text as it was, including a later
// val(b), and set the flag; an incomplete item such as "val(a" also leaves the text alone but does
// not set it.
TEST_F(Valeurs, ValItemsOfDisplayTexts) {
  const std::vector<CasVal> cas = {
      {"L = val(a*b,2)", "L = 2.5", false},
      {"val(a)+val(b)", "1+2", false},  // no decimals: 0
      {"val(max(a,b),1) cm", "2 cm", false},
      {"val(a,2.4)", "1.25", false},  // decimals rounded
      {"sans valeur", "sans valeur", false},
      {"val(1/0) m", " * m", true},
      {"k: val(bad)", "k:  *", true},
      {"k: val(bad+1)", "k:  *", true},  // never a number from stale values
      {"val(a,11) val(b)", "val(a,11) val(b)", true},
      {"val(a,-1)", "val(a,-1)", true},
      {"val(a,zz)", "val(a,zz)", true},
      {"val(zz) val(b)", "val(zz) val(b)", true},
      {"val(a", "val(a", false},
      {"val() val(b)", "val() val(b)", false},
      {"val(,2)", "val(,2)", false},
      {"val(a,)", "val(a,)", false},
  };
  for (const CasVal& c : cas) {
    std::string t = c.avant;
    bool bad = false;
    RemplaceValDansTexte(*f, t, bad);
    EXPECT_EQ(t, c.apres) << c.avant;
    EXPECT_EQ(bad, c.mauvais) << c.avant;
  }
}

TEST_F(Valeurs, ValDecimalsFromZeroToTen) {
  // 22/7 = 3.142857142857...
  const char* attendus[] = {"3",        "3.1",       "3.14",       "3.143",       "3.1429",       "3.14286",
                            "3.142857", "3.1428571", "3.14285714", "3.142857143", "3.1428571429"};
  // The index into attendus is the number of decimals, so the bound and the list must change
  // together.
  for (int d = 0; d <= 10; ++d) {
    std::string t = "val(22/7," + std::to_string(d) + ")";
    bool bad = false;
    RemplaceValDansTexte(*f, t, bad);
    EXPECT_EQ(t, attendus[d]) << d;
    EXPECT_FALSE(bad);
  }
  // Trailing zeros are cut.
  std::string t = "val(a*b,10)";
  bool bad = false;
  RemplaceValDansTexte(*f, t, bad);
  EXPECT_EQ(t, "2.5");
}

// The list after s: names the reals and the dummy letter but not the points, so dist(A,B) has
// none. A failure must leave the text untouched.
TEST_F(Valeurs, ExpressionsBecomeFormulaMarkUp) {
  struct Cas {
    const char* avant;
    const char* apres;
  };
  const Cas cas[] = {
      {"a*b+1", "\\a*b+1;s:a,b\\"},
      {"dist(A,B)", "\\dist(A,B)\\"},
      {"x;x^2+k", "\\x^2+k;s:x,k\\"},
  };
  for (const Cas& c : cas) {
    std::string t = c.avant;
    std::uint16_t erreur = 1;
    ConvertitExpressionEnFormule(*f, t, erreur);
    EXPECT_EQ(erreur, 0) << c.avant;
    EXPECT_EQ(t, c.apres) << c.avant;
  }
  std::string t = "a+zz";
  std::uint16_t erreur = 0;
  ConvertitExpressionEnFormule(*f, t, erreur);
  EXPECT_EQ(erreur, 537);
  EXPECT_EQ(t, "a+zz");
}

// Outside a formula, the expression and its decimals each become a formula of their own; inside
// one, val(b) is only put between quotation marks.
TEST_F(Valeurs, ValItemsBecomeFormulasOutsideFormulaSpans) {
  std::string t = "x = val(a*b,2) et \\y+val(b)\\";
  PrepareTexteAffichage(*f, t);
  const std::string attendu = std::string("x = val(\\a*b;s:a,b\\,\\2\\) et \\y+") + platform::Ansi<"«val(b)»">().data() + "\\";
  EXPECT_EQ(t, attendu);

  std::string garde = "val(a)";
  ConvertitValEnFormules(*f, garde);
  // At this stage byte 255 stands before s:, where the fully prepared text above has a semicolon.
  EXPECT_EQ(garde, std::string("val(\\a") + static_cast<char>(255) + "s:a\\)");

  std::string faux = "val(zz) val(a";
  ConvertitValEnFormules(*f, faux);
  EXPECT_EQ(faux, "val(zz) val(a");
}

// An equation is kept as left side minus right side, taken at (1,0,0), (0,1,0), (0,0,1) and the
// origin. For 2X-Y+3=5 that is 2X - Y - 2, hence 0, -3, -2, -2; subtracting the last from the
// others gives back the coefficients 2, -1 and 0.
TEST_F(Valeurs, PlaneEquations) {
  TEquationPlan plan;
  std::uint16_t erreur = 1;
  AnalyseEquationPlan(*f, " 2X-Y+3=5 ", 1, true, plan, erreur);
  ASSERT_EQ(erreur, 0);
  const Reel6 attendus[] = {0, -3, -2, -2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(plan.constantes[i]) << i;
    EXPECT_NEAR(plan.valeurs[i], attendus[i], 1e-12) << i;
  }
  EXPECT_EQ(ParametreMessage1.texte(), "2X-Y+3=5");

  // Copies that read an object keep their code: k X + Z - 1 = 0 at (1,0,0) is k - 1 = 1.5,
  // at (0,0,1) it is 0, at the origin -1.
  AnalyseEquationPlan(*f, "k*X+Z=1", 1, true, plan, erreur);
  ASSERT_EQ(erreur, 0);
  const Reel6 parCode[] = {1.5, -1, 0, -1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(plan.constantes[i]) << i;
    std::unique_ptr<TEvaluationBlock> bloc;
    PrepareBlocEvaluation(*f, plan.parties[i], bloc);
    EvalueCode(*f, *bloc);
    EXPECT_FALSE(bloc->erreur);
    EXPECT_NEAR(bloc->valeurs[creneau::kResultat], parCode[i], 1e-12) << i;
  }

  // A product of coordinates gives 658, and a text that is not an equality gives 633.
  AnalyseEquationPlan(*f, "X*Y=1", 1, true, plan, erreur);
  EXPECT_EQ(erreur, 658);
  AnalyseEquationPlan(*f, "X+Y<1", 1, true, plan, erreur);
  EXPECT_EQ(erreur, 633);
  AnalyseEquationPlan(*f, "X+Y", 1, true, plan, erreur);
  EXPECT_EQ(erreur, 633);
}

}  // namespace
}  // namespace trigonel::test
