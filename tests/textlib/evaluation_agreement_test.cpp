// A tree evaluated many times (its steps and kept values) against the walk of a tree
// parsed afresh for each evaluation: the same bits and the same code, failures included.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc_tree_text.h"
#include "evaluation.h"

namespace scribano {
namespace {

constexpr std::array<const char*, 4> kVariables = {"x", "y", "z", "~p"};

// A random formula text the parser accepts in most cases: every operand of an operator that
// is not a leaf in parentheses, so that no a/b*c arises.
class Formules {
 public:
  explicit Formules(std::uint32_t graine) : alea_(graine) {}

  std::string Formule(int profondeur) {
    if (profondeur == 0 || Tire(5) == 0) return Feuille();
    const std::string a = Formule(profondeur - 1);
    switch (Tire(10)) {
      case 0:
      case 1:
      case 2: {
        static constexpr const char* kOperateurs[] = {"+", "-", "*", "/", "^"};
        return Operande(a) + kOperateurs[Tire(5)] + Operande(Formule(profondeur - 1));
      }
      case 3:
      case 4: {
        static constexpr const char* kFonctions[] = {"sqrt", "ln",     "exp",    "cos", "sin", "tan",
                                                     "arccos", "arcsin", "arctan", "abs", "int"};
        return std::string(kFonctions[Tire(11)]) + "(" + a + ")";
      }
      case 5: {
        static constexpr const char* kFonctions2[] = {"max(", "min(", "root(3,", "root(2,"};
        const std::size_t k = Tire(4);
        return kFonctions2[k] + (k < 2 ? a + "," : std::string()) + Formule(profondeur - 1) + ")";
      }
      case 6: return "(" + a + ")!";
      case 7: return "(-(" + a + "))";
      case 8: return "((" + a + ")<(" + Formule(profondeur - 1) + "))";
      default: return Tire(4) == 0 ? "(" + a + ")'" : "(" + a + ")^" + std::to_string(Tire(5));
    }
  }

 private:
  std::size_t Tire(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea_); }

  std::string Feuille() {
    static constexpr const char* kFeuilles[] = {"x",   "y", "z", "pi",  "2pi", "3x",     "0",  "1",
                                                "2",   "0.5", "10", "1000000", "x^2", "y^2", "2z^2"};
    return kFeuilles[Tire(std::size(kFeuilles))];
  }

  static std::string Operande(const std::string& f) {
    return f.find_first_of("()+-*/") == std::string::npos ? f : "(" + f + ")";
  }

  std::mt19937 alea_;
};

struct Resultat {
  double valeur;
  std::int16_t code;
};

Resultat Evalue(TCalcContext& contexte, const std::array<double, 4>& valeurs, std::int16_t codeAvant) {
  for (std::size_t k = 0; k < kVariables.size(); ++k)
    for (std::size_t i = 0; i < contexte.nomsVariables.size(); ++i)
      if (contexte.nomsVariables[i] == kVariables[k]) contexte.valeursVariables[i] = valeurs[k];
  ErreurCalcul() = codeAvant;
  const double v = ValeurArbre(contexte.racine.get(), contexte);
  return {v, ErreurCalcul()};
}

bool MemesBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

// Each formula is evaluated over a walk of variable values, each set twice in a row, values
// that make the guarded operations fail included, and now and then with a code already set.
void Compare(const std::string& texte, std::mt19937& alea) {
  static constexpr double kValeurs[] = {0, 1, -1, 2, 0.5, -0.3, 3.7, 1e20, -1e20, 1e-40, -2.5, 40};
  const auto repete = test::Analyse(texte);
  if (repete->erreur != 0) return;
  std::uniform_int_distribution<std::size_t> tire(0, std::size(kValeurs) - 1);
  for (int pas = 0; pas < 12; ++pas) {
    std::array<double, 4> valeurs{};
    for (double& v : valeurs) v = kValeurs[tire(alea)];
    if (pas % 3 != 2) valeurs[3] = kPiScribano;
    const std::int16_t codeAvant = pas % 5 == 4 ? kCalculRacine : 0;
    for (int fois = 0; fois < 2; ++fois) {
      const auto neuf = test::Analyse(texte);
      const Resultat attendu = Evalue(*neuf, valeurs, codeAvant);
      const Resultat obtenu = Evalue(*repete, valeurs, codeAvant);
      ASSERT_TRUE(MemesBits(obtenu.valeur, attendu.valeur))
          << texte << " x=" << valeurs[0] << " y=" << valeurs[1] << " z=" << valeurs[2] << " pi=" << valeurs[3]
          << ": " << obtenu.valeur << " instead of " << attendu.valeur;
      ASSERT_EQ(obtenu.code, attendu.code) << texte << " x=" << valeurs[0] << " y=" << valeurs[1];
    }
  }
}

TEST(EvaluationAgreementTest, RepeatedEvaluationGivesTheWalksBitsAndCodes) {
  std::mt19937 alea(60);
  // Division by zero, logarithm and root of negatives, overflow, 0^0, a negative base to a
  // fractional power, and the benchmark's formulas.
  for (const char* texte : {"max(ln(2),min(3,cos(pi)))", "exp(-x^2/2)/sqrt(2pi)", "sqrt(x^2+y^2+z^2)",
                            "x*y+z*w-u/v", "(x^2+1)^3-2x/(x+1)", "1/x+cos(y)", "ln(x)+exp(y)*sqrt(z)",
                            "x^0+(x-x)^0", "(-8)^(1/3)+x", "x^0.5+cos(x)", "max(cos(x),1/y)", "(x*10^19)^2+sin(y)",
                            "exp(x*100)-ln(-y)", "sqrt(cos(pi)+x)", "tan(x)+arccos(y)", "(x!)+cos(z)",
                            "root(2,x)+root(3,cos(y))", "cos(x)+cos(x)*y", "(cos(x))'+sin(y)",
                            // Squares read in place, failing before or after the other operand.
                            "x^2-y^2", "x^2*y^2", "x^2/y", "y/x^2", "1-x^2", "2x^2+y", "x^2+1/y", "1/y+x^2",
                            "x^2*(1/y)", "y-x^2",
                            // Kept operands of min and max, whose failure state is the walk's.
                            "max(ln(2),1/x)", "min(1/x,ln(2))", "max(ln(3),-(cos(x)))", "min(sqrt(2),max(y,ln(x)))"})
    Compare(texte, alea);
  Formules formules(2026);
  for (int k = 0; k < 600; ++k) Compare(formules.Formule(4), alea);
  ErreurCalcul() = 0;
}

}  // namespace
}  // namespace scribano
