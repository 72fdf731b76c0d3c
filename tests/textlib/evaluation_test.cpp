/*
 * Checks evaluation on two levels. Whole texts go through EVALUATE, which parses and computes in
 * one call, while trees parsed once by test::Analyse are evaluated several times by ValeurArbre;
 * the guarded arithmetic functions are also called directly. Failures travel through
 * ErreurCalcul(), a code shared by all of these. EVALUATE starts from a clear code by itself, but
 * the other functions take the code as they find it, so their tests set it to 0 before a call and
 * again at the end, lest a failure reach the next test.
 */
#include "evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc_tree_text.h"
#include "platform/cp1252.h"

namespace scribano {
namespace {

// Twelve significant digits: the value is within about 2e-13 of pi, far below the 1e-9 tolerance
// of the comparisons.
constexpr double kPi = 3.14159265359;

// The value is compared even when a code is expected: a failing text then has to give 0, unless
// valeur is NaN.
struct CasValeur {
  const char* texte;  // UTF-8
  double valeur;      // NaN: any value
  std::int16_t code;  // evaluation error, 0 for none
};

class EvaluateTest : public testing::TestWithParam<CasValeur> {};

TEST_P(EvaluateTest, GivesTheValueOrTheCode) {
  const CasValeur& cas = GetParam();
  // Start values that no case expects, so an output that EVALUATE leaves unwritten shows up as a
  // mismatch.
  double valeur = -999;
  std::uint8_t syntaxeOk = 9, calculOk = 9;
  // The table is UTF-8, whereas EVALUATE is given one byte per character, so signs such as µ and «
  // are converted first.
  EVALUATE(platform::Utf8ToCp1252(cas.texte), valeur, syntaxeOk, calculOk);
  // Stops here on a refused text, because the value and calculOk would then still hold their start
  // values.
  ASSERT_EQ(syntaxeOk, 1) << cas.texte;
  EXPECT_EQ(ErreurCalcul(), cas.code) << cas.texte;
  EXPECT_EQ(calculOk, cas.code == 0 ? 1 : 0) << cas.texte;
  if (!std::isnan(cas.valeur)) {
    // Absolute near 0 and relative for large values: an expected 0 allows 1e-9, an expected 1024
    // about 1e-6. exp(-100), near 4e-44, therefore passes as 0.
    EXPECT_NEAR(valeur, cas.valeur, 1e-9 * (1 + std::fabs(cas.valeur))) << cas.texte;
  }
}

// Some cases fix rules that are easy to break. 3>2>1 gives 1, so a chain compares neighbours;
// comparing the result of 3>2 with 1 would give 0. 1=1.00000000001 holds, so equality tolerates a
// gap of 1e-11. 9e36 is accepted but 9e36+9e36 fails as an addition. Underflow is no failure:
// 0.5^1000000000 is 0 without a code, while 2^1000000000 fails. int rounds down, so int(-2.5) is
// -3, and a variable nobody has set reads as 0, so x+1 is 1.
INSTANTIATE_TEST_SUITE_P(
    Textes, EvaluateTest,
    testing::Values(
        CasValeur{"2+3*4", 14, 0},
        CasValeur{"1/0", 0, kCalculDivision},
        CasValeur{"0/0", 0, kCalculDivision},
        CasValeur{"pi", kPi, 0},
        CasValeur{"x+1", 1, 0},
        CasValeur{"2<3", 1, 0},
        CasValeur{"3<2", 0, 0},
        CasValeur{"0.1+0.2=0.3", 1, 0},
        CasValeur{"1<>2", 1, 0},
        CasValeur{"1=1.00000000001", 1, 0},
        CasValeur{"(-8)^(1/3)", 0, kCalculPuissance},
        CasValeur{"root(3,-8)", -2, 0},
        CasValeur{"root(2,-8)", 0, kCalculRacineNieme},
        CasValeur{"root(2,9)", 3, 0},
        CasValeur{"root(1.5,9)", 0, 0},
        CasValeur{"ln(0)", 0, kCalculLogarithme},
        CasValeur{"ln(1)", 0, 0},
        CasValeur{"exp(100)", 0, kCalculExponentielle},
        CasValeur{"exp(-100)", 0, 0},
        CasValeur{"exp(1)", std::exp(1.0), 0},
        CasValeur{"1234567890^5", 0, kCalculPuissance},
        CasValeur{"0.5^1000000000", 0, 0},
        CasValeur{"2^1000000000", 0, kCalculPuissance},
        CasValeur{"(-1)^1000000001", -1, 0},
        CasValeur{"2^10", 1024, 0},
        CasValeur{"2^(0-2)", 0.25, 0},
        CasValeur{"(-2)^3", -8, 0},
        CasValeur{"2^0.5", std::sqrt(2.0), 0},
        CasValeur{"0^0", 0, kCalculPuissance},
        CasValeur{"0^2", 0, 0},
        CasValeur{"0^(0-1)", 0, kCalculPuissance},
        CasValeur{"0^0.5", 0, 0},
        CasValeur{"10^36*9+10^36*9", 0, kCalculAddition},
        CasValeur{"10^30*10^30", 0, kCalculMultiplication},
        CasValeur{"10^36*9-10^36*9", 0, 0},
        CasValeur{"sqrt(-4)", 0, kCalculRacine},
        CasValeur{"sqrt(16)", 4, 0},
        CasValeur{"5!", 120, 0},
        CasValeur{"0!", 1, 0},
        CasValeur{"(0-1)!", 0, kCalculFactorielle},
        CasValeur{"200!", 0, kCalculMultiplication},
        CasValeur{"tan(0.5)", std::tan(0.5), 0},
        CasValeur{"arcsin(2)", 0, kCalculArcSin},
        CasValeur{"arcsin(-2)", 0, kCalculArcSin},
        CasValeur{"arccos(2)", 0, kCalculArcCos},
        CasValeur{"arccos(-2)", 0, kCalculArcCos},
        CasValeur{"arcsin(0.5)", std::asin(0.5), 0},
        CasValeur{"arcsin(0.9)", std::asin(0.9), 0},
        CasValeur{"arcsin(-0.9)", std::asin(-0.9), 0},
        CasValeur{"arcsin(1)", kPi / 2, 0},
        CasValeur{"arccos(0.3)", std::acos(0.3), 0},
        CasValeur{"arccos(0.8)", std::acos(0.8), 0},
        CasValeur{"arccos(-0.8)", std::acos(-0.8), 0},
        CasValeur{"arccos(-1)", kPi, 0},
        CasValeur{"arctan(1)", std::atan(1.0), 0},
        CasValeur{"int(2.7)", 2, 0},
        CasValeur{"int(-2.5)", -3, 0},
        CasValeur{"abs(-3)", 3, 0},
        CasValeur{"max(2,5)", 5, 0},
        CasValeur{"min(2,5)", 2, 0},
        CasValeur{"cos(pi)", -1, 0},
        CasValeur{"123456789012345", 123456789012345.0, 0},
        // Conditions and chains.
        CasValeur{"1<2<3", 1, 0},
        CasValeur{"1<3<2", 0, 0},
        CasValeur{"3>2>1", 1, 0},
        CasValeur{"1=1=1", 1, 0},
        CasValeur{"1<=1<=2", 1, 0},
        CasValeur{"1<2>=2", 1, 0},
        CasValeur{"1<2>2", 0, 0},
        CasValeur{"(1<2)<2", 1, 0},
        CasValeur{"(1<2)+1", 2, 0},
        CasValeur{"µ(1<2)", 1, 0},
        CasValeur{"1<2 et 2<3", 1, 0},
        CasValeur{"1<2 et 3<2", 0, 0},
        CasValeur{"1<2 ou 3<2", 1, 0},
        // Nodes without a numeric value.
        CasValeur{"sigma(k=1,n,k)", 0, kCalculSansValeur},
        CasValeur{"a_1", 0, kCalculSansValeur},
        CasValeur{"norm(2)", 0, kCalculSansValeur},
        CasValeur{"cnp(5,2)", 0, kCalculSansValeur},
        CasValeur{"dist(AB)", 0, kCalculSansValeur},
        CasValeur{"vecteur(AB)=vecteur(CD)", std::nan(""), kCalculSansValeur},
        CasValeur{"f(1);f:f", 0, kCalculSansValeur},
        // The first failure is the one kept.
        CasValeur{"ln(0)+1/0", 0, kCalculLogarithme},
        // Primes derive with respect to variable 0: pi here, «t» once a longer name is there.
        CasValeur{"(pi^2)'", 2 * kPi, 0},
        CasValeur{"(«t»^3+«t»)'", 1, 0},
        CasValeur{"(sigma(k,k=1,n))'", 0, kCalculSansValeur},
        // Each prime derives the derivative below it again: a few are fine, eight of x^x
        // would need gigabytes and stop at the bound of the derivation.
        CasValeur{"(exp(2*«t»))'''", 8, 0},
        CasValeur{"(x^x)''''''''", 0, kCalculDeriveeTropGrande}));

TEST(EvaluateTest, LeavesResultsAloneWhenTheTextDoesNotParse) {
  double valeur = 42;
  std::uint8_t syntaxeOk = 9, calculOk = 9;
  EVALUATE("x+", valeur, syntaxeOk, calculOk);
  EXPECT_EQ(syntaxeOk, 0);
  // Callers have to look at syntaxeOk first: after a refused text the other two outputs still hold
  // whatever they held before the call.
  EXPECT_EQ(valeur, 42);
  EXPECT_EQ(calculOk, 9);
}

TEST(EvaluateTest, EachEvaluationStartsWithoutError) {
  double valeur = 0;
  std::uint8_t syntaxeOk = 0, calculOk = 0;
  EVALUATE("1/0", valeur, syntaxeOk, calculOk);
  EXPECT_EQ(calculOk, 0);
  // Were the division's code still set, the guarded addition would return 0 and calculOk would be
  // 0 again.
  EVALUATE("1+1", valeur, syntaxeOk, calculOk);
  EXPECT_EQ(calculOk, 1);
  EXPECT_EQ(valeur, 2);
}

TEST(ValeurArbreTest, ReadsTheVariableValues) {
  const auto c = test::Analyse("x^2+y*«long nom»");
  ASSERT_EQ(c->erreur, 0);
  // The slot is looked up by name because a variable's place depends on the other names in the
  // table. With these values the tree gives 3^2 + 2*0.5 = 10.
  c->valeursVariables[static_cast<std::size_t>(IndiceVariable(*c, "x"))] = 3;
  c->valeursVariables[static_cast<std::size_t>(IndiceVariable(*c, "y"))] = 2;
  // The name table stores guillemets as the bytes F9 and FA, so a lookup has to spell the name
  // with them.
  c->valeursVariables[static_cast<std::size_t>(IndiceVariable(*c, "\xF9long nom\xFA"))] = 0.5;
  ErreurCalcul() = 0;
  EXPECT_DOUBLE_EQ(ValeurArbre(c->racine.get(), *c), 10);
  EXPECT_EQ(ErreurCalcul(), 0);
  // An unknown name gives -1, which must be tested before any cast to an index, and the context's
  // erreur goes from 0 to 29.
  EXPECT_EQ(IndiceVariable(*c, "z"), -1);
  EXPECT_EQ(c->erreur, 29);
}

// A parsed tree evaluated again gives the same value and the same code; a part without
// variables that an evaluation keeps is not used by one that starts after a failure.
TEST(ValeurArbreTest, AgainGivesTheSameValuesAndCodes) {
  // cos(0)+2*3 has no variable and is worth 7, so it can be kept between evaluations; only x has
  // to be read again.
  const auto c = test::Analyse("cos(0)+2*3+x");
  ASSERT_EQ(c->erreur, 0);
  c->valeursVariables[static_cast<std::size_t>(IndiceVariable(*c, "x"))] = 0.5;
  for (int fois = 0; fois < 2; ++fois) {
    ErreurCalcul() = 0;
    EXPECT_DOUBLE_EQ(ValeurArbre(c->racine.get(), *c), 7.5);
    EXPECT_EQ(ErreurCalcul(), 0);
  }
  // With a code already set the sums give 0 and the code stays.
  ErreurCalcul() = kCalculRacine;
  EXPECT_EQ(ValeurArbre(c->racine.get(), *c), 0);
  EXPECT_EQ(ErreurCalcul(), kCalculRacine);
  // A new value of x after a failed evaluation: 7-1 = 6 shows that the 0 returned under the
  // failure was not kept for the constant part.
  c->valeursVariables[static_cast<std::size_t>(IndiceVariable(*c, "x"))] = -1;
  ErreurCalcul() = 0;
  EXPECT_DOUBLE_EQ(ValeurArbre(c->racine.get(), *c), 6);

  // cos computes whatever its argument, which a failure set before turns into 0.
  const auto e = test::Analyse("cos(2*3)");
  ASSERT_EQ(e->erreur, 0);
  ErreurCalcul() = 0;
  EXPECT_DOUBLE_EQ(ValeurArbre(e->racine.get(), *e), std::cos(6.0));
  ErreurCalcul() = kCalculRacine;
  // Under a set code the product gives 0, so the result is cos(0) = 1. A kept cos(6), about 0.96,
  // would differ from what the walk gives.
  EXPECT_DOUBLE_EQ(ValeurArbre(e->racine.get(), *e), 1);
  EXPECT_EQ(ErreurCalcul(), kCalculRacine);

  // The failing part has no variable either. Its second evaluation must raise the division code
  // again; a kept 0 without the code would hide the failure.
  const auto d = test::Analyse("1/0+x");
  ASSERT_EQ(d->erreur, 0);
  for (int fois = 0; fois < 2; ++fois) {
    ErreurCalcul() = 0;
    EXPECT_EQ(ValeurArbre(d->racine.get(), *d), 0);
    EXPECT_EQ(ErreurCalcul(), kCalculDivision);
  }
  ErreurCalcul() = 0;
}

// A tree evaluated again runs as steps; each evaluation gives the walk's value and code.
TEST(ValeurArbreTest, EvaluatedAgainGivesTheSameValuesAndCodes) {
  struct Cas {
    const char* texte;
    double valeur;
    std::int16_t code;
  };
  // x = 2.
  for (const Cas& cas : {Cas{"x^3-2x+1", 5, 0}, Cas{"(x<3)+(x>5)*10", 1, 0}, Cas{"sqrt(x*8)-abs(-x)", 2, 0},
                         Cas{"max(x,3)-min(x,3)", 1, 0}, Cas{"-x^2+x!", -2, 0}, Cas{"x/(x-2)", 0, kCalculDivision},
                         Cas{"(x<3) et (x>1)", 1, 0},
                         // Kept integer exponents on a computed base, operands read in place.
                         Cas{"(x+1)^2+(x+1)^3", 36, 0}, Cas{"x^4-x^(-1)", 15.5, 0}, Cas{"1-x^2/(3-x)", -3, 0},
                         Cas{"x*(2+3)-10", 0, 0}, Cas{"2^x+x^0.5*0", 4, 0}, Cas{"-(x^3)", -8, 0},
                         Cas{"exp(-x^2/2)*0+sqrt(x*8)", 4, 0}, Cas{"sin(x-2)+cos(x-2)", 1, 0},
                         // 0^-1 and (2e19)^2 fail with the power's code.
                         Cas{"(x-2)^(-1)", 0, kCalculPuissance}, Cas{"(x*10^19)^2", 0, kCalculPuissance}}) {
    const auto c = test::Analyse(cas.texte);
    ASSERT_EQ(c->erreur, 0) << cas.texte;
    c->valeursVariables[static_cast<std::size_t>(IndiceVariable(*c, "x"))] = 2;
    // The passes share one tree on purpose. Parsing inside this loop would only ever test a first
    // evaluation, never the steps used by later ones. With x = 2, 1-x^2/(3-x) has to give 1-4/1 =
    // -3 each time.
    for (int fois = 0; fois < 3; ++fois) {
      ErreurCalcul() = 0;
      EXPECT_DOUBLE_EQ(ValeurArbre(c->racine.get(), *c), cas.valeur) << cas.texte << " " << fois;
      EXPECT_EQ(ErreurCalcul(), cas.code) << cas.texte << " " << fois;
    }
  }
  ErreurCalcul() = 0;
}

// Squares and cubes: (-2.5)^2 = 6.25, (-2.5)^3 = -15.625; 1e19 squared and -1e13 cubed pass
// 1e37 and give the power's code; 1 and -1 keep their sign rules.
TEST(GuardedArithmeticTest, SquaresAndCubes) {
  struct Cas {
    double x, y, valeur;
    std::int16_t code;
  };
  for (const Cas& c : {Cas{-2.5, 2, 6.25, 0}, Cas{-2.5, 3, -15.625, 0}, Cas{0, 2, 0, 0}, Cas{1, 3, 1, 0},
                       Cas{-1, 2, 1, 0}, Cas{-1, 3, -1, 0}, Cas{1e19, 2, 0, kCalculPuissance},
                       Cas{-1e13, 3, 0, kCalculPuissance}, Cas{1e12, 3, 1e36, 0}}) {
    // Needed for each case: after 1e19 squared has failed, a code left set would turn the later
    // 1e12 cubed into 0 instead of 1e36.
    ErreurCalcul() = 0;
    EXPECT_DOUBLE_EQ(Puissance(c.x, c.y), c.valeur) << c.x << "^" << c.y;
    EXPECT_EQ(ErreurCalcul(), c.code) << c.x << "^" << c.y;
  }
  ErreurCalcul() = 0;
}

TEST(GuardedArithmeticTest, DoesNothingOnceAnErrorIsSet) {
  ErreurCalcul() = 0;
  // This failure sets the code for the rest of the test. The calls after it would normally give 3,
  // 6 and 4, but return 0 and leave the division code in place, so the first failure is the one
  // reported.
  EXPECT_EQ(Division(1, 0), 0);
  EXPECT_EQ(ErreurCalcul(), kCalculDivision);
  EXPECT_EQ(Addition(1, 2), 0);
  EXPECT_EQ(Multiplication(2, 3), 0);
  EXPECT_EQ(Puissance(2, 2), 0);
  EXPECT_EQ(ErreurCalcul(), kCalculDivision);
  ErreurCalcul() = 0;
}

TEST(GuardedArithmeticTest, IntegerPowerByExponentAgreesWithRepeatedProducts) {
  // Squaring changes the order of the products, not their overflow point.
  for (double x : {1.5, -1.7, 0.3, 7.0, -0.9}) {
    // The exponents mix powers of two with odd numbers. With the bound at 1e37, 7 overflows from
    // exponent 64 on, 1.5 and -1.7 only at 217, and 0.3 and -0.9 never, so both outcomes are
    // covered.
    for (int n : {1, 2, 3, 5, 8, 13, 31, 64, 100, 217}) {
      ErreurCalcul() = 0;
      double attendu = 1;
      bool deborde = false;
      // Stops at the first overflow, since further guarded products would only return 0; deborde
      // remembers it after the code is cleared.
      for (int k = 0; k < n && !deborde; ++k) {
        attendu = Multiplication(attendu, x);
        deborde = ErreurCalcul() != 0;
      }
      // Without this reset an overflow of the repeated products would be taken for one of
      // PuissanceEntiere.
      ErreurCalcul() = 0;
      const double p = PuissanceEntiere(x, n);
      EXPECT_EQ(ErreurCalcul() != 0, deborde) << x << "^" << n;
      if (!deborde) {
        // Another order of products rounds differently, so equality is too strict; a few hundred
        // roundings of about 1e-16 each stay well under 1e-12.
        EXPECT_NEAR(p, attendu, 1e-12 * std::fabs(attendu)) << x << "^" << n;
      }
    }
  }
  ErreurCalcul() = 0;
}

}  // namespace
}  // namespace scribano
