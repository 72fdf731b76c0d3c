/*
 * Checks which tree the parser builds from a formula, or which error code it gives. Most texts go
 * through Analyse, which returns a context holding the tree in racine and the code in erreur;
 * Forme then prints the tree as a string to compare. Other tests fill texte themselves and call
 * ARBREDECALCULEXT, to reuse one context or to pass an overlong text. The rule throughout is that
 * code 0 comes with a tree and a refusal with a null racine. The last test covers the yes or no
 * answers of CHECKSYNTAX and SYNTAX.
 */
#include "expression_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "calc_tree_text.h"

namespace scribano {
namespace {

using test::Analyse;
using test::Forme;

// In a shape the operator comes first, then its operands: 2x+3 is "(+ (* 2 x) 3)". Square brackets
// stand for parentheses that keep a node of their own, with a v when they hold a vector, and _ for
// an argument left empty.
struct CasArbre {
  const char* source;  // UTF-8
  const char* forme;   // tree shape, or "" when erreur is expected
  std::int16_t erreur;
};

class ArbreTest : public testing::TestWithParam<CasArbre> {};

TEST_P(ArbreTest, GivesTheTreeOrTheError) {
  const CasArbre& cas = GetParam();
  const auto c = Analyse(cas.source);
  EXPECT_EQ(c->erreur, cas.erreur) << cas.source;
  if (cas.erreur == 0) {
    EXPECT_EQ(Forme(c->racine.get(), *c), cas.forme) << cas.source;
  } else {
    // A refusal must not leave a partly built tree behind, as callers could otherwise evaluate it.
    EXPECT_EQ(c->racine, nullptr) << cas.source;
  }
}

// The pairs of similar texts mark the limits. a*b/c is accepted but a/b*c is refused, so nothing
// may follow a division at the same level. The sign stays outside the power: -a^2 is the negative
// of a^2. A number may have 15 digits, not 16. Vectors get operators of their own and take a
// number only on the left of a product, so 2*vecteur(AB) passes and vecteur(AB)*2 does not. A
// vector name of twelve letters is cut to ten.
INSTANTIATE_TEST_SUITE_P(
    Textes, ArbreTest,
    testing::Values(
        // Sums, products, powers, signs.
        CasArbre{"2x+3", "(+ (* 2 x) 3)", 0},
        CasArbre{"a+b-c", "(- (+ a b) c)", 0},
        CasArbre{"x y z", "(* (* x y) z)", 0},
        CasArbre{"a*b/c", "(/ (* a b) c)", 0},
        CasArbre{"a/b*c", "", kErreurEnchainement},
        CasArbre{"a/b/c", "", kErreurEnchainement},
        CasArbre{"a^b^c", "", kErreurEnchainement},
        CasArbre{"a*-b", "", kErreurOperande},
        CasArbre{"a^-1", "", kErreurOperande},
        CasArbre{"-a^2", "(neg (^ a 2))", 0},
        CasArbre{"a_1", "(_ a 1)", 0},
        CasArbre{"x!", "(! x)", 0},
        CasArbre{"3!", "(! 3)", 0},
        CasArbre{"f''", "(' (' f))", 0},
        CasArbre{"(x^2)'", "(' [(^ x 2)])", 0},
        CasArbre{"(x)!", "(! [x])", 0},
        // Conditions.
        CasArbre{"a<b<c", "(< (< a b) c)", 0},
        CasArbre{"x>0 et x<1", "(et (> x 0) (< x 1))", 0},
        CasArbre{"x>0 et y>0 ou z>0", "(et (> x 0) (ou (> y 0) (> z 0)))", 0},
        CasArbre{"x+1 et y>0", "", kErreurEtOuSansCondition},
        CasArbre{"x>0 non y>0", "", kErreurNonInfixe},
        CasArbre{"non x>0", "", kErreurOperande},
        CasArbre{"x>0 et non y>0", "", kErreurOperande},
        CasArbre{"(x>0)^2", "", kErreurNonOuPuissance},
        CasArbre{"µ(x)", "", kErreurMuSansCondition},
        CasArbre{"µ(x>0)", "(mu (> x 0))", 0},
        // Numbers.
        CasArbre{"123456789012", "123456789012", 0},
        CasArbre{"123456789012345", "123456789012345", 0},
        CasArbre{"1234567890123456", "", kErreurNombreTropLong},
        CasArbre{"1.2.3", "", kErreurDeuxPoints},
        CasArbre{"1.5", "1.5", 0},
        // Vectors.
        CasArbre{"vecteur(AB)^2", "(^ vec{AB} 2)", 0},
        CasArbre{"vecteur(AB)^3", "", kErreurPuissanceVecteur},
        CasArbre{"2^vecteur(AB)", "", kErreurPuissanceVecteur},
        CasArbre{"vecteur(AB)+vecteur(CD)", "(v+ vec{AB} vec{CD})", 0},
        CasArbre{"vecteur(AB)+1", "", kErreurMelangeVecteurs},
        CasArbre{"2*vecteur(AB)", "(n*v 2 vec{AB})", 0},
        CasArbre{"vecteur(AB)*2", "", kErreurProduitVecteurs},
        CasArbre{"vecteur(AB)/2", "(v/n vec{AB} 2)", 0},
        CasArbre{"2/vecteur(AB)", "", kErreurProduitVecteurs},
        CasArbre{"vecteur(AB)&vecteur(CD)", "(scal vec{AB} vec{CD})", 0},
        CasArbre{"vecteur(AB)§vecteur(CD)", "(vvx vec{AB} vec{CD})", 0},
        CasArbre{"-vecteur(AB)", "(vneg vec{AB})", 0},
        CasArbre{"(vecteur(AB))", "[v vec{AB}]", 0},
        CasArbre{"vecteur(AB)=vecteur(CD)", "(= vec{AB} vec{CD})", 0},
        CasArbre{"vecteur(AB)<vecteur(CD)", "", kErreurMelangeVecteurs},
        CasArbre{"vecteur(AB)=1", "", kErreurMelangeVecteurs},
        CasArbre{"vecAB", "", kErreurVecteurSansParenthese},
        CasArbre{"norm(vecteur(AB))", "(norm vec{AB})", 0},
        CasArbre{"cos(vecteur(AB))", "", kErreurVecteurAuLieuNombre},
        CasArbre{"vecteur(ABCDEFGHIJKL)", "vec{ABCDEFGHIJ}", 0},
        // Functions.
        CasArbre{"sqrt((x>0))", "", kErreurArgumentCondition},
        CasArbre{"sqrt(x>0)", "", kErreurFinFonction},
        CasArbre{"sqrt(x,y)", "", kErreurFinFonction},
        CasArbre{"sin x", "", kErreurParentheseFonction},
        CasArbre{"min(x,y)", "(min x y)", 0},
        CasArbre{"min(x y)", "", kErreurVirgule},
        CasArbre{"min((x>0),y)", "", kErreurArgumentsCondition},
        CasArbre{"angle((x>0),y)", "(angle [(> x 0)] y)", 0},
        CasArbre{"root(3,x)", "(root 3 x)", 0},
        CasArbre{"sigma(k^2,k=1,n)", "(sigma (^ k 2) (= k 1) n)", 0},
        CasArbre{"sigma(k,,n)", "(sigma k _ n)", 0},
        CasArbre{"sigma(k,k=1,(n>0))", "", kErreurTroisiemeCondition},
        CasArbre{"prod(k,k=1,n)", "(prod k (= k 1) n)", 0},
        CasArbre{"lim(1/x,x,infini)", "(lim (/ 1 x) x ~¥)", 0},
        CasArbre{"lim(f,,a)", "", kErreurLimiteVide},
        CasArbre{"lim(f,x>0,a)", "", kErreurVirgule},
        CasArbre{"integrale(f,x,0,1)", "(integrale f x 0 1)", 0},
        CasArbre{"integrale(,,,)", "(integrale _ _ _ _)", 0},
        CasArbre{"integrale((x>0),x,0,1)", "", kErreurIntegraleCondition},
        CasArbre{"integrale(f,x,0)", "", kErreurVirgule},
        CasArbre{"dist(AB)", "dist{AB}", 0},
        CasArbre{"f(x);f:f;s:x", "(f x)", 0},
        CasArbre{"x+y;s:x", "", kErreurOperande},
        // Guillemets, pi, structure.
        CasArbre{"«a b»+a", "(+ «a b» a)", 0},
        CasArbre{"2pi", "(* 2 ~p)", 0},
        CasArbre{"(x,y)", "", kErreurFinParenthese},
        CasArbre{")(", "", kErreurOperande},
        CasArbre{"x)(", "", kErreurCaracteresEnTrop},
        CasArbre{"(x+1", "", kErreurParentheses},
        CasArbre{"", "", kErreurExpressionVide}));

// The flag on the root tells a truth value from a number. Parentheses pass it on, so (x>=1) is
// still a condition, whereas µ turns its condition into a number and the flag is 0.
TEST(ArbreTest, MarksConditions) {
  for (const char* s : {"x=1", "x<1 et y>2", "(x>=1)", "a<>b"}) {
    const auto c = Analyse(s);
    ASSERT_EQ(c->erreur, 0) << s;
    EXPECT_EQ(c->racine->condition, 1) << s;
  }
  for (const char* s : {"x+1", "(x)", "sqrt(x)", "µ(x>1)"}) {
    const auto c = Analyse(s);
    ASSERT_EQ(c->erreur, 0) << s;
    EXPECT_EQ(c->racine->condition, 0) << s;
  }
}

// n operands left pending by "a+(a+(...a...))".
std::string Imbrique(int niveaux) {
  std::string s;
  // Imbrique(2) gives "a+(a+(a))": one left operand waits at each level, and the innermost a comes
  // on top of them.
  for (int k = 0; k < niveaux; ++k) s += "a+(";
  s += "a";
  s += std::string(static_cast<std::size_t>(niveaux), ')');
  return s;
}

TEST(ArbreTest, RefusesMoreThanFiftyPendingOperands) {
  // 49 levels leave 49 waiting operands plus the innermost one, exactly 50. One level more makes
  // 51, in a text of only 201 characters, so it is the stack that refuses it and not the length
  // limit.
  const auto cinquante = Analyse(Imbrique(49));
  EXPECT_EQ(cinquante->erreur, 0);
  EXPECT_NE(cinquante->racine, nullptr);
  const auto trop = Analyse(Imbrique(50));
  EXPECT_EQ(trop->erreur, kErreurPileSaturee);
  EXPECT_EQ(trop->racine, nullptr);
}

TEST(ArbreTest, ReparsingReplacesTheOldTree) {
  auto c = std::make_unique<TCalcContext>();
  // The text has to be in the context before the call, which reads it from there and leaves both
  // tree and code in the same object.
  c->texte = "x+1";
  ARBREDECALCULEXT(*c);
  ASSERT_EQ(c->erreur, 0);
  c->texte = "sin(x)*y";
  ARBREDECALCULEXT(*c);
  ASSERT_EQ(c->erreur, 0);
  EXPECT_EQ(Forme(c->racine.get(), *c), "(* (sin x) y)");
  // After two successes the failure must also remove the tree of sin(x)*y; otherwise the context
  // would pair an error with an older formula.
  c->texte = "x+";
  ARBREDECALCULEXT(*c);
  EXPECT_EQ(c->erreur, kErreurOperande);
  EXPECT_EQ(c->racine, nullptr);
  // LIBEREEXT is handed ownership of the context, so c must not be used after this call.
  LIBEREEXT(std::move(c));
}

TEST(ArbreTest, RefusesATextLongerThan255) {
  auto c = std::make_unique<TCalcContext>();
  // 300 digits also break the limit of 15 digits for a number; the expected code shows that the
  // length of the text is judged first.
  c->texte = std::string(300, '1');
  ARBREDECALCULEXT(*c);
  EXPECT_EQ(c->erreur, kErreurTexteTropLong);
  LIBEREEXT(std::move(c));
}

// Both x+ and cos(vecteur(AB)) are refused, but only the second, a vector where a number belongs,
// clears affichable. A caller can therefore tell the two kinds of refusal apart without the error
// code.
TEST(CheckSyntaxTest, TellsVectorErrorsApart) {
  struct Cas {
    const char* texte;
    std::uint8_t ok;
    std::uint8_t affichable;
  };
  for (const Cas& cas : {Cas{"x+1", 1, 1}, Cas{"x+", 0, 1},
                         Cas{"cos(vecteur(AB))", 0, 0}, Cas{"(x", 0, 1}}) {
    // 9 is neither answer, so an output that is not written fails the comparison.
    std::uint8_t ok = 9, affichable = 9;
    CHECKSYNTAX(cas.texte, ok, affichable);
    EXPECT_EQ(ok, cas.ok) << cas.texte;
    EXPECT_EQ(affichable, cas.affichable) << cas.texte;
    EXPECT_EQ(SYNTAX(cas.texte), cas.ok != 0) << cas.texte;
  }
}

}  // namespace
}  // namespace scribano
