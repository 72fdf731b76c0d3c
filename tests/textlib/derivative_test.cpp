/*
 * Checks DeriveArbre in two ways: by value, against finite differences or closed formulas, and by
 * shape, against the text that Forme gives. Each test parses a source with Analyse, derives its
 * root for one variable index and evaluates or prints the result with the same context. Variable
 * values live in that context, and the calculation error is shared state outside it, so a test
 * clears ErreurCalcul() before it evaluates.
 */
#include "derivative.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc_tree_text.h"
#include "evaluation.h"

namespace scribano {
namespace {

using test::Analyse;
using test::Forme;

struct CasDerivee {
  const char* fonction;  // of x
  // Each point needs room for a step of 1e-6 on both sides, inside the domain and clear of kinks
  // and jumps.
  std::vector<double> points;
};

class DeriveeTest : public testing::TestWithParam<CasDerivee> {};

// The value stays in the context after the call, so each evaluation must set its own.
double Valeur(const TCalcNode* n, TCalcContext& c, std::size_t x, double v) {
  c.valeursVariables[x] = v;
  return ValeurArbre(n, c);
}

// The derivative tree against central finite differences of the function itself.
TEST_P(DeriveeTest, AgreesWithFiniteDifferences) {
  const CasDerivee& cas = GetParam();
  auto c = Analyse(cas.fonction);
  ASSERT_EQ(c->erreur, 0) << cas.fonction;
  const int x = IndiceVariable(*c, "x");
  ASSERT_GE(x, 0);
  const TCalcNodePtr d = DeriveArbre(*c->racine, static_cast<std::uint8_t>(x));
  // A null tree means that no rule applied; stopping here keeps the loop from evaluating it.
  ASSERT_NE(d, nullptr) << cas.fonction;
  const auto ix = static_cast<std::size_t>(x);
  for (double p : cas.points) {
    constexpr double h = 1e-6;
    // Cleared for each point, so that an error found here comes from this point's evaluations.
    ErreurCalcul() = 0;
    const double differences =
        (Valeur(c->racine.get(), *c, ix, p + h) - Valeur(c->racine.get(), *c, ix, p - h)) / (2 * h);
    // An error here means the point itself is unusable for the function, so the test stops before
    // blaming the derivative.
    ASSERT_EQ(ErreurCalcul(), 0) << cas.fonction << " at " << p;
    const double derivee = Valeur(d.get(), *c, ix, p);
    EXPECT_EQ(ErreurCalcul(), 0) << cas.fonction << " at " << p;
    // The tolerance is absolute near zero and relative for large slopes: x^3 at 2 has slope 12,
    // which allows about 1.3e-4.
    EXPECT_NEAR(derivee, differences, 1e-5 * (1 + std::fabs(differences)))
        << cas.fonction << " at " << p << ": " << Forme(d.get(), *c);
  }
}

// Points avoid the places where a slope is undefined: abs(x) skips 0, min(x,1-x) skips 0.5, and
// int(x)+x stays between whole numbers. In x*y+3 only x is set; both sides read the same y from
// the context.
INSTANTIATE_TEST_SUITE_P(
    Fonctions, DeriveeTest,
    testing::Values(
        CasDerivee{"x^3", {-1.5, 0.5, 2}},
        CasDerivee{"x^2.5", {0.5, 1, 2}},
        CasDerivee{"x^0.5", {0.5, 1, 3}},
        CasDerivee{"-x^3+2x-7", {-2, 0.3, 1.7}},
        CasDerivee{"(x^2+1)^3", {-1, 0.4, 1.1}},
        CasDerivee{"sin(x)*x", {-1, 0.3, 2.5}},
        CasDerivee{"cos(2x)", {-1, 0.3, 2.5}},
        CasDerivee{"tan(x)", {-1, 0.3, 1.2}},
        CasDerivee{"exp(x^2)", {-1, 0.3, 1.2}},
        CasDerivee{"exp(sin(x))/x", {-2, 0.5, 3}},
        CasDerivee{"ln(x^2+1)", {-2, 0.5, 3}},
        CasDerivee{"ln(x)", {0.5, 2, 5}},
        CasDerivee{"sqrt(x+4)", {-3, 0, 5}},
        CasDerivee{"arctan(x)", {-2, 0.5, 3}},
        CasDerivee{"arcsin(x/2)", {-1, 0.3, 1.5}},
        CasDerivee{"arccos(x/2)", {-1, 0.3, 1.5}},
        CasDerivee{"abs(x)", {-2, 0.5, 3}},
        CasDerivee{"x/(x^2+1)", {-2, 0.5, 3}},
        CasDerivee{"2^x", {-1, 0.5, 3}},
        CasDerivee{"x^x", {0.5, 1.5, 2.5}},
        CasDerivee{"(x+1)^(1/2)", {0, 1, 3}},
        CasDerivee{"root(3,x)", {-2, 0.5, 3}},
        CasDerivee{"max(x,x^2)", {-1, 0.5, 2}},
        CasDerivee{"min(x,1-x)", {0.2, 0.8}},
        CasDerivee{"int(x)+x", {0.5, 1.5}},
        CasDerivee{"(x*y+3)", {0.5, 1.5}},
        CasDerivee{"x^3*µ(x>0)", {-1, 2}}));

// The texts pin the exact tree, including factors that are not simplified: x^3 keeps its final
// factor 1. For max(x,1) the conditions are >= and >, so at x = 1 exactly one branch counts. For
// 2^x the tree is that of exp(x ln 2), and the constant base still gets its zero derivative term.
TEST(DeriveArbreTest, BuildsTheTreesOfTheRules) {
  struct Cas {
    const char* fonction;
    const char* derivee;
  };
  for (const Cas& cas : {
           Cas{"x^3", "(* 3 (* (^ x 2) 1))"},
           Cas{"5", "0"},
           Cas{"y", "0"},
           Cas{"x", "1"},
           Cas{"x<1", "0"},
           Cas{"2^x", "(* (exp (* x (ln 2))) (+ (* 1 (ln 2)) (* x (/ 0 (* [(> 2 0)] 2)))))"},
           Cas{"max(x,1)", "(+ (* 1 (mu (>= x 1))) (* 0 (mu (> 1 x))))"},
           Cas{"-(x)", "(neg [1])"},
       }) {
    auto c = Analyse(cas.fonction);
    ASSERT_EQ(c->erreur, 0) << cas.fonction;
    // A source such as 5 has no x, and the negative index must not wrap round when cast to a byte;
    // 0 stands in for it.
    const int x = std::max(0, IndiceVariable(*c, "x"));
    const TCalcNodePtr d = DeriveArbre(*c->racine, static_cast<std::uint8_t>(x));
    EXPECT_EQ(Forme(d.get(), *c), cas.derivee) << cas.fonction;
  }
}

TEST(DeriveArbreTest, GivesNullWithoutARule) {
  for (const char* f : {"sigma(k,k=1,x)", "norm(x)", "x*dist(AB)", "g(x);f:g;s:x",
                        "vecteur(AB)", "cnp(x,2)"}) {
    auto c = Analyse(f);
    // The source must parse, so that the null below comes from the derivation and not from a
    // syntax error.
    ASSERT_EQ(c->erreur, 0) << f;
    EXPECT_EQ(DeriveArbre(*c->racine, 1), nullptr) << f;
  }
}

// The derivative of ln(x) divides by (x>0)*x. At -1 the condition gives 0, so the divisor is 0 and
// an error is raised instead of the plausible value -1.
TEST(DeriveArbreTest, TheLogarithmBelowZeroDividesByZero) {
  auto c = Analyse("ln(x)");
  const TCalcNodePtr d = DeriveArbre(*c->racine, 1);
  c->valeursVariables[1] = -1;
  ErreurCalcul() = 0;
  ValeurArbre(d.get(), *c);
  EXPECT_EQ(ErreurCalcul(), kCalculDivision);
  // The error was provoked on purpose and is shared, so it is cleared for whatever runs next.
  ErreurCalcul() = 0;
}

TEST(DeriveArbreTest, OutlivesItsSourceAndDerivesAgain) {
  auto c = Analyse("sin(x)*x^2");
  TCalcNodePtr d = DeriveArbre(*c->racine, 1);
  // Derives a tree that DeriveArbre built itself, so its output must use only node kinds that it
  // also accepts as input.
  TCalcNodePtr d2 = DeriveArbre(*d, 1);
  c->racine.reset();  // the derivatives own copies
  c->valeursVariables[1] = 0.7;
  ErreurCalcul() = 0;
  const double x = 0.7;
  // Closed formulas carry no step error, which allows 1e-12 here instead of the wide tolerance of
  // the finite differences.
  EXPECT_NEAR(ValeurArbre(d.get(), *c), std::cos(x) * x * x + 2 * x * std::sin(x), 1e-12);
  EXPECT_NEAR(ValeurArbre(d2.get(), *c),
              -std::sin(x) * x * x + 4 * x * std::cos(x) + 2 * std::sin(x), 1e-12);
  EXPECT_EQ(ErreurCalcul(), 0);
}

}  // namespace
}  // namespace scribano
