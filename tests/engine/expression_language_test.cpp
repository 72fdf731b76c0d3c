/*
 * Compiles short expression texts and checks either the refusal, by its code and message
 * parameter, or the computed result. An accepted text is run twice, once in an evaluation block
 * and once from a stored parameter slot, and both runs must match the expected components. The
 * compiler also works through state outside the record: ParametreMessage1 carries the name or text
 * quoted in a message, and EtatCompilateur() carries modes that must be set before compiling. The
 * table test runs its rows through one shared helper, while the tests for plane equations and
 * sequence terms set those modes and compare compile results only.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "record/expression_messages.h"
#include "record/message_parameters.h"
#include "expression_figure.h"

namespace trigonel::test {
namespace {

namespace tv = type_valeur;

constexpr Reel6 kPiMoteur = 3.14159265359;
constexpr std::uint16_t kEchecCalcul = 0xFFFF;  // compiles, but the run fails

// One row of the table. The values in arguments go to the dummy letters written before the
// semicolon, in order: "xy;x*y+a" with {3, 4} and a = 2 gives 3 * 4 + 2 = 14. The list attendu
// holds the leading components of the result, one for a number or a relation and three for a
// vector; it stays empty when the text is refused or its run fails.
struct Cas {
  std::string texte;
  std::uint8_t type;
  std::uint16_t erreur;  // 0, 437, a message above 532, or kEchecCalcul
  std::string parametre;  // "#1" expected with an error (empty: not checked)
  std::vector<Reel6> attendu;
  std::vector<Reel6> arguments = {};
};

// A fatal assertion in Verifie leaves only Verifie, so the loop over the table goes on with the
// next row.
class TableExpressions : public FigureExpressions {
 protected:
  // Compiles as a value asked by text (context 2), then runs it through both interpreters:
  // an evaluation block, and the stored form run by EvalueDefinition.
  void Verifie(const Cas& cas) {
    // The trace adds the text to any failure below, since the line number alone would not tell
    // which row failed.
    SCOPED_TRACE(testing::Message() << "texte \"" << cas.texte << "\"");
    std::unique_ptr<TCompiledExpression> rec;
    std::uint16_t erreur = 0;
    CompileTexte(*f, cas.texte, 2, cas.type, rec, erreur);
    // The compiler does not report kEchecCalcul itself: such a row must compile with code 0, and
    // its failure is looked for after the two runs.
    const std::uint16_t attendue = cas.erreur == kEchecCalcul ? 0 : cas.erreur;
    ASSERT_EQ(erreur, attendue) << "#1 = " << ParametreMessage1.texte();
    if (!cas.parametre.empty()) {
      EXPECT_EQ(std::string(ParametreMessage1.texte()), cas.parametre);
    }
    // From this code upwards the text is refused and must leave no record, so there is nothing to
    // run. A lower nonzero code is only a reason attached to a usable record, which goes on to
    // both interpreters.
    if (erreur >= message::kPremiereErreurSaisie) {
      EXPECT_EQ(rec, nullptr);
      return;
    }
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->typeVoulu, cas.type);

    std::unique_ptr<TEvaluationBlock> bloc;
    PrepareBlocEvaluation(*f, *rec, bloc);
    // Arguments fill consecutive slots from creneauParametre and must be in place before
    // EvalueCode reads them. A text without dummy letters has an empty list and writes nothing.
    for (std::size_t k = 0; k < cas.arguments.size(); ++k)
      bloc->valeurs[static_cast<std::size_t>(bloc->creneauParametre) + k] = cas.arguments[k];
    EvalueCode(*f, *bloc);

    // The second route starts again from the record: it is put in a parameter slot, and
    // EvalueDefinition receives the arguments as a list instead of through block slots.
    const std::uint16_t creneau = StockeParametre(a, *rec);
    Reel6 x = 0, y = 0, z = 0;
    bool echec = false;
    EvalueDefinition(*f, a, creneau, 0, cas.arguments, x, y, z, echec);
    // Without this, x would not hold the value of a constant record, and rows reduced to a single
    // number would fail on this route only.
    if (rec->constante) x = rec->constantes[0];  // a constant slot is read, never run

    // Both interpreters must notice the failure. The results are not compared, because a failed
    // run has no expected value.
    if (cas.erreur == kEchecCalcul) {
      EXPECT_TRUE(bloc->erreur);
      EXPECT_TRUE(echec);
      return;
    }
    ASSERT_FALSE(bloc->erreur);
    ASSERT_FALSE(echec);
    // The block keeps its result from index 1 on, whereas this array starts at 0, hence the 1 + k
    // below. A row may list three components at most, the size of this array.
    const Reel6 parDefinition[3] = {x, y, z};
    for (std::size_t k = 0; k < cas.attendu.size(); ++k) {
      // The tolerance is relative above 1 and absolute below it: 406 is allowed an error of
      // 4.06e-10, while 0.5 is allowed 1e-12. A purely relative one would demand exact zeros in
      // the vector rows.
      const Reel6 tol = 1e-12 * std::max(1.0, std::fabs(cas.attendu[k]));
      EXPECT_NEAR(bloc->valeurs[1 + k], cas.attendu[k], tol) << "bloc, composante " << k;
      EXPECT_NEAR(parDefinition[k], cas.attendu[k], tol) << "définition, composante " << k;
    }
  }
};

// Writes "1+2+...+n", a text with n distinct constants and the value n(n+1)/2. The table uses it
// on both sides of a limit: 28 constants compile and give 28 * 29 / 2 = 406, and 29 are refused
// with kTropDeConstantes.
std::string Somme(int n) {
  std::string t = "1";
  for (int k = 2; k <= n; ++k) t += "+" + std::to_string(k);
  return t;
}

TEST_F(TableExpressions, ValuesAndMessages) {
  // Both texts exceed 80 characters: this one has 81, and the one with blanks has 1 + 40 + 1 + 40
  // + 1 = 83. The message quotes only the first 80, which is why their rows expect substr(0, 80).
  const std::string longue(81, 'a');
  // Short once coded, but its stored text would be cut: refused as well.
  const std::string blancs = "a" + std::string(40, ' ') + "+" + std::string(40, ' ') + "b";
  // The rows depend on the figure's values, among them a = 2, b = 3, c = -1.5, U = (3, 4, 0) and V
  // = (0, 0, 2). So "a-b-c" is 2 - 3 + 1.5 = 0.5, and "-2^2" is -4 because the power binds before
  // the sign. "int(2.9999995)" must count as 3 to reach 4.5 with abs(c). In a new row, a
  // hexadecimal escape must not be followed directly by a hexadecimal digit, which C++ would take
  // as part of it.
  const Cas cas[] = {
      // Numbers, folding, signs and priorities.
      {"3+4*2", tv::kNombre, 0, "", {11}},
      {"a-b-c", tv::kNombre, 0, "", {0.5}},
      {"-2^2", tv::kNombre, 0, "", {-4}},
      {"(a/b)*c", tv::kNombre, 0, "", {-1}},
      {"2a", tv::kNombre, 0, "", {4}},
      {"2(a+b)", tv::kNombre, 0, "", {10}},
      {"r(a+b)", tv::kNombre, 0, "", {1.25}},
      {"a^2", tv::kNombre, 0, "", {4}},
      {"a\xB2+1", tv::kNombre, 0, "", {5}},
      {"a^3", tv::kNombre, 0, "", {8}},
      {"a^4", tv::kNombre, 0, "", {16}},
      {"b^0.5", tv::kNombre, 0, "", {1.7320508075688772}},
      {"a^c", tv::kNombre, 0, "", {0.35355339059327373}},
      {"3!", tv::kNombre, 0, "", {6}},
      {"b!+1", tv::kNombre, 0, "", {7}},
      {"2pi", tv::kNombre, 0, "", {2 * kPiMoteur}},
      {"pi", tv::kNombre, 0, "", {kPiMoteur}},
      {"COS(0)+Sqrt(16)", tv::kNombre, 0, "", {5}},
      {"arccos(0)", tv::kNombre, 0, "", {kPiMoteur / 2}},
      {"int(2.9999995)+abs(c)", tv::kNombre, 0, "", {4.5}},
      {"max(a,b)+min(a,c)", tv::kNombre, 0, "", {1.5}},
      {"anp(5,2)+cnp(5,2)", tv::kNombre, 0, "", {30}},
      {"(a+b)*(a+b)", tv::kNombre, 0, "", {25}},
      {"long+time+1", tv::kNombre, 0, "", {11}},
      {"rac(b*12)", tv::kNombre, 0, "", {6}},
      {Somme(28), tv::kNombre, 0, "", {406}},
      // Points, distances and vectors.
      {"AB", tv::kNombre, 0, "", {5}},
      {"ABCD", tv::kNombre, 0, "", {5 * 1.4142135623730951}},
      {"oA", tv::kNombre, 0, "", {3.7416573867739413}},
      {"dist(A,B)/2", tv::kNombre, 0, "", {2.5}},
      {"vec(A,B)", tv::kVecteur, 0, "", {3, 4, 0}},
      {"norm(vec(A,B))", tv::kNombre, 0, "", {5}},
      {"vec(U)^2", tv::kNombre, 0, "", {25}},
      {"vec(U)+vec(V)", tv::kVecteur, 0, "", {3, 4, 2}},
      {"vec(i)-vec(j)", tv::kVecteur, 0, "", {1, -1, 0}},
      {"-vec(U)", tv::kVecteur, 0, "", {-3, -4, 0}},
      {"2*vec(U)", tv::kVecteur, 0, "", {6, 8, 0}},
      {"vec(U)/2", tv::kVecteur, 0, "", {1.5, 2, 0}},
      {"vec(U)&vec(A,B)", tv::kNombre, 0, "", {25}},
      {"vec(U)\xA7vec(V)", tv::kVecteur, 0, "", {8, -6, 0}},
      {"vec(U)", tv::kVecteur, 0, "", {3, 4, 0}},
      // Relations: vector relations compare every component.
      {"1<a<3", tv::kRelation, 0, "", {1}},
      {"1<a<2", tv::kRelation, 0, "", {0}},
      {"3>a>=2", tv::kRelation, 0, "", {1}},
      {"a<b et b<a", tv::kRelation, 0, "", {0}},
      {"a<b ou b<a", tv::kRelation, 0, "", {1}},
      {"non a<b", tv::kRelation, 0, "", {0}},
      {"non non a<b", tv::kRelation, 0, "", {1}},
      {"a<>b", tv::kRelation, 0, "", {1}},
      {"\xB5(a<b)+1", tv::kNombre, 0, "", {2}},
      {"vec(A,B)=vec(U)", tv::kRelation, 0, "", {1}},
      {"vec(A,B)<>vec(U)", tv::kRelation, 0, "", {0}},
      {"vec(U)=vec(V)", tv::kRelation, 0, "", {0}},
      {"vec(U)<>vec(V)", tv::kRelation, 0, "", {1}},
      // Functions, sequences and dummy letters.
      {"f(3)", tv::kNombre, 0, "", {6}},
      {"f(a)+g(1)", tv::kNombre, 0, "", {6}},
      {"u(3)", tv::kNombre, 0, "", {2.25}},
      {"w(6)+s(3)", tv::kNombre, 0, "", {18}},
      {"u(2.5)", tv::kNombre, kEchecCalcul, "", {}},
      {"u(-1)", tv::kNombre, kEchecCalcul, "", {}},
      {"x;x^2+1", tv::kNombre, 0, "", {5}, {2}},
      {"xy;x*y+a", tv::kNombre, 0, "", {14}, {3, 4}},
      {"t;t", tv::kNombre, 0, "", {7}, {7}},
      {"XY;x+Y", tv::kNombre, message::kMajusculeX, "x", {}},
      {"XY;X+y", tv::kNombre, message::kMajusculeY, "y", {}},
      {"XYZ;X+z", tv::kNombre, message::kMajusculeZ, "z", {}},
      {"abcd;a+b", tv::kNombre, message::kTropDeVariables, "abcd;a+b", {}},
      // An invalid antecedent is a reason; the expression still compiles and runs.
      {"q+1", tv::kNombre, message::kAntecedentNonValide, "", {8}},
      // Refusals.
      {"2^-1", tv::kNombre, message::kSyntaxe, "2^-1", {}},
      {"a*-b", tv::kNombre, message::kSyntaxe, "", {}},
      {"a/b*c", tv::kNombre, message::kQuotientProduit, "", {}},
      {"a/b/c", tv::kNombre, message::kQuotientQuotient, "", {}},
      {"a^b^c", tv::kNombre, message::kPuissancePuissance, "", {}},
      {"ABC", tv::kNombre, message::kTypesIncompatibles, "", {}},
      {"vec(U)^3", tv::kNombre, message::kSyntaxe, "", {}},
      {"U+V", tv::kVecteur, message::kEcrireVec, "U", {}},
      {"vec(U)*2", tv::kVecteur, message::kTypesIncompatibles, "", {}},
      {"(a<b)+1", tv::kNombre, message::kTypesIncompatibles, "", {}},
      {"a non b", tv::kNombre, message::kSyntaxe, "", {}},
      {"min(a,b,c)", tv::kNombre, message::kVirguleNonValable, "", {}},
      {"min(a)", tv::kNombre, message::kVirguleManquante, "", {}},
      {"cos a", tv::kNombre, message::kArgumentSansParentheses, "", {}},
      {"f", tv::kNombre, message::kArgumentSansParentheses, "", {}},
      {"zz9+1", tv::kNombre, message::kNomInconnu, "zz9", {}},
      {"1e5", tv::kNombre, message::kNomInconnu, "e5", {}},
      {"h*2", tv::kNombre, message::kAccesInterdit, "h", {}},
      {"vec(a)", tv::kVecteur, message::kArgumentVecteur, "", {}},
      {"sqrt(a<b)", tv::kNombre, message::kRelationHorsMu, "", {}},
      {"\xB5(a)", tv::kNombre, message::kMuSansRelation, "", {}},
      {"(a+b", tv::kNombre, message::kParenthesage, "", {}},
      {"a+b)", tv::kNombre, message::kParenthesage, "", {}},
      {"7/0", tv::kNombre, message::kCalculImpossible, "", {}},
      {"ln(a-2)*0+ln(0)", tv::kNombre, message::kCalculImpossible, "", {}},
      {"A", tv::kNombre, message::kPasNumerique, "A", {}},
      {"a", tv::kVecteur, message::kPasVectorielle, "a", {}},
      {"a+1", tv::kRelation, message::kPasRelation, "a+1", {}},
      {Somme(29), tv::kNombre, message::kTropDeConstantes, "", {}},
      {longue, tv::kNombre, message::kDonneeIncorrecte, longue.substr(0, 80), {}},
      {blancs, tv::kNombre, message::kDonneeIncorrecte, blancs.substr(0, 80), {}},
      {"a,", tv::kNombre, message::kSyntaxe, "", {}},
      {"", tv::kNombre, message::kSyntaxe, "", {}},
  };
  // All rows share one figure, and each accepted row stores its expression in it.
  for (const Cas& c : cas) Verifie(c);
}

TEST_F(TableExpressions, LinearEquationsOfPlanes) {
  // The mode must be on before compiling. It narrows what is accepted to texts linear in X, Y and
  // Z, so "X*Y" is refused here although a product of two dummy letters compiles in the table
  // above.
  EtatCompilateur().modeEquationPlan = true;
  // The accepted rows show where the limit lies: dividing by 2, multiplying a bracket of unknowns
  // by a, and squaring a coefficient all stay linear. A quotient, power or function applied to the
  // unknowns does not.
  struct {
    const char* texte;
    std::uint16_t erreur;
  } const cas[] = {
      {"XYZ;2X+3Y-Z+a", 0},    {"XYZ;X/2-(Y-Z)*a", 0}, {"XYZ;-X", 0},
      {"XYZ;X*Y", message::kEquationPlan}, {"XYZ;X/Y", message::kEquationPlan},
      {"XYZ;sin(X)", message::kEquationPlan}, {"XYZ;X^2", message::kEquationPlan},
      {"XYZ;a^2*X", 0},
  };
  for (const auto& c : cas) {
    std::unique_ptr<TCompiledExpression> rec;
    std::uint16_t erreur = 0;
    CompileTexte(*f, c.texte, 2, tv::kNombre, rec, erreur);
    EXPECT_EQ(erreur, c.erreur) << c.texte;
  }
}

TEST_F(TableExpressions, TermsOfTheSequenceBeingDefined) {
  // Defining u of order 1: another term of u is refused; so is any u of order 2.
  TCompiledExpression rec;
  // The record is filled by hand because this test calls CompileExpression directly, without
  // CompileTexte and its list of letters before a semicolon. The count must match the letters and
  // types that follow; the third place is unused.
  rec.nbLettresMuettes = 2;
  rec.lettresMuettes = {'n', '\xFB', 0};
  rec.typesMuettes = {tv::kNombre, tv::kNombre, 0};
  rec.typeVoulu = tv::kNombre;
  rec.texte.affecte("\xFB+u(n-2)");
  // The compiler learns which sequence is being defined only from this state, so the construction
  // and the name must both be set before the call.
  EtatCompilateur().suiteConstruction = constructions::kSuiteRecurrenteOrdre1;
  EtatCompilateur().suiteNom = 'u';
  std::uint16_t erreur = 0;
  CompileExpression(*f, rec, false, erreur);
  EXPECT_EQ(erreur, message::kTermeSuiteOrdre1);
  EXPECT_EQ(std::string(ParametreMessage1.texte()), "u");
  // A sequence not yet in the figure: its name is unknown, and says so as a term.
  EtatCompilateur().suiteConstruction = constructions::kSuiteRecurrenteOrdre2;
  EtatCompilateur().suiteNom = 'v';
  // Only the text is replaced; the dummy letters and their types still serve. The expected code
  // follows the construction now set, so v(n-3) is reported as a term for order 2 and not as an
  // unknown name.
  rec.texte.affecte("\xFB+v(n-3)");
  CompileExpression(*f, rec, false, erreur);
  EXPECT_EQ(erreur, message::kTermeSuiteOrdre2);
  EXPECT_EQ(std::string(ParametreMessage1.texte()), "v");
}

}  // namespace
}  // namespace trigonel::test
