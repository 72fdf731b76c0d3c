/*
 * Checks the sizes and positions that the layout gives to a formula's tree, without drawing
 * anything. Analyse turns the source into a context that holds the tree, MesureArbre fills in its
 * nodes from a starting column, and the tests then read the nodes. Widths are in character cells
 * and heights in lines, counted from the top of the formula's row: a plain line runs from 0 to 1,
 * and what rises above it is negative. The last test measures bare names, with no tree.
 */
#include "formula_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc_tree_text.h"

namespace scribano {
namespace {

using test::Analyse;

// Extents are sums of steps such as 0.1 and 0.65, which have no exact binary form, so an exact
// comparison could fail on rounding alone.
constexpr double kTolerance = 1e-9;

// haut and bas are edges, not sizes: "a/b" goes from -0.6 to 1.65 and so is 2.25 lines high.
struct CasMesure {
  const char* source;  // UTF-8
  double largeur;
  double haut;
  double bas;
};

class MesureTest : public testing::TestWithParam<CasMesure> {};

TEST_P(MesureTest, RootSizeInCellsAndLines) {
  const CasMesure& cas = GetParam();
  auto c = Analyse(cas.source);
  // Stops here on a formula that does not parse, before its root is dereferenced.
  ASSERT_EQ(c->erreur, 0) << cas.source;
  MesureArbre(*c, 0);
  // A reference into the tree, valid only while c is alive.
  const TCalcNode& r = *c->racine;
  EXPECT_NEAR(r.largeur, cas.largeur, kTolerance) << cas.source;
  EXPECT_NEAR(r.hauteurHaut, cas.haut, kTolerance) << cas.source;
  EXPECT_NEAR(r.hauteurBas, cas.bas, kTolerance) << cas.source;
}

INSTANTIATE_TEST_SUITE_P(
    Formules, MesureTest,
    testing::Values(
        // Leaves and plain operators.
        CasMesure{"x", 1, 0, 1}, CasMesure{"123", 3, 0, 1}, CasMesure{"a+b", 3.2, 0, 1},
        CasMesure{"a<=b", 3.4, 0, 1}, CasMesure{"x>0 et y>0", 9.2, 0, 1},
        CasMesure{"«aire»", 4, 0, 1}, CasMesure{"pi", 1, 0, 1},
        // Fractions, powers, indexes.
        CasMesure{"a/b", 2, -0.6, 1.65}, CasMesure{"x^2", 2, -0.5, 1},
        CasMesure{"a_1", 2, 0, 1.5}, CasMesure{"(a/b)/c", 3, -1.85, 1.65},
        CasMesure{"1/(1+1/x)", 5.2, -0.6, 2.9},
        // Products: a cross only between numbers; parentheses where the layout needs them.
        CasMesure{"2*3", 3.2, 0, 1}, CasMesure{"2*x", 2.1, 0, 1},
        CasMesure{"(a+b)*c", 6.3, -0.05, 1.05}, CasMesure{"(a*b)+c", 4.3, 0, 1},
        CasMesure{"(a+b)^2", 6.2, -0.55, 1.05}, CasMesure{"x^(a+b)", 4.2, -0.5, 1},
        // Functions of one argument.
        CasMesure{"cos(x)", 4.1, 0, 1}, CasMesure{"cos(x+1)", 8.3, -0.05, 1.05},
        CasMesure{"exp(x)", 6.1, -0.05, 1.05}, CasMesure{"cos(x)*2", 7.2, -0.05, 1.05},
        CasMesure{"abs(x)", 3.1, -0.125, 1.125}, CasMesure{"norm(x)", 3.1, 0, 1},
        CasMesure{"bar(x)", 1, -0.125, 1}, CasMesure{"hat(x)", 1, -1, 1},
        CasMesure{"f1(x);f:f1;s:x", 5.1, -0.05, 1.5},
        // Derivatives: primes after a name or a parenthesised expression.
        CasMesure{"f'", 2, 0, 1}, CasMesure{"(x^2)'", 5, -0.55, 1.05},
        // Roots.
        CasMesure{"sqrt(x)", 1.6, -0.25, 1}, CasMesure{"sqrt(sqrt(x))", 2.325, -0.5, 1},
        CasMesure{"sqrt(a/b)", 3.225, -0.85, 1.65}, CasMesure{"root(3,x)", 3.5, -0.5, 1},
        // Functions of two arguments.
        CasMesure{"min(a,b)", 8, 0, 1}, CasMesure{"cnp(n,p)", 2, -0.5, 1.5},
        CasMesure{"angle(A,B)", 3, -1.2, 1},
        // Sums, limits, integrals.
        CasMesure{"sigma(k=1,n,k^2)", 5.7, -1.75, 2.25},
        CasMesure{"sigma(k,,k)", 4, -0.25, 2.25},
        CasMesure{"lim(x,0,f)", 5, 0, 2},
        CasMesure{"integrale(0,1,f,x)", 4.5, -1.5, 2.5},
        CasMesure{"integrale(,,,)", 1, -1, 1.5},
        // Vectors.
        CasMesure{"vecteur(AB)", 2, -0.2, 1.5}, CasMesure{"vecteur(u)", 1, -0.2, 1},
        CasMesure{"vecteur(AB)+vecteur(u)", 4.2, -0.2, 1.5},
        CasMesure{"2vecteur(u)", 2.1, -0.2, 1}, CasMesure{"vecteur(u)/2", 2, -1.2, 1.65}));

// A power counts by its base: "2*3^2" gets the cross, "2*x^2" does not. The choice changes the
// width: "2*3" takes 3.2 cells, "2*x" only 2.1.
TEST(Mesure, CrossOnlyBetweenNumbers) {
  for (const auto& [source, croix] : {std::pair{"2*3", true}, std::pair{"2*x", false},
                                      std::pair{"x*2", false}, std::pair{"2*3^2", true},
                                      std::pair{"2*x^2", false}}) {
    auto c = Analyse(source);
    ASSERT_EQ(c->erreur, 0);
    MesureArbre(*c, 0);
    // Read after MesureArbre, because the widths depend on this choice.
    EXPECT_EQ(c->racine->operateur == kOperateurCroix, croix) << source;
  }
}

// A sum keeps its parentheses as a factor or a base, but loses them over a fraction bar, which
// already separates it; a product inside a sum needs none.
TEST(Mesure, ParenthesesShownWhereTheLayoutNeedsThem) {
  struct Cas {
    const char* source;
    std::uint8_t visibles;  // on the node under the root's first child (the content)
  };
  // The written parentheses node hands its flag to its content.
  for (const Cas& cas : {Cas{"(a+b)*c", 1}, Cas{"(a*b)+c", 0}, Cas{"(a+b)/c", 0},
                         Cas{"(a+b)^2", 1}, Cas{"(a<b)+c", 1}}) {
    auto c = Analyse(cas.source);
    ASSERT_EQ(c->erreur, 0) << cas.source;
    MesureArbre(*c, 0);
    // The root's first child is the written parentheses node, and its own first child is the
    // content that carries the flag.
    const TCalcNode* gauche = c->racine->fils[0].get();
    ASSERT_NE(gauche->fils[0], nullptr) << cas.source;
    EXPECT_EQ(gauche->parenthesesVisibles, 0) << cas.source;
    EXPECT_EQ(gauche->fils[0]->parenthesesVisibles, cas.visibles) << cas.source;
  }
  // A function that is a factor followed by another shows its own parentheses.
  auto c = Analyse("cos(x)*2");
  MesureArbre(*c, 0);
  // The pair goes around the whole function and the argument stays bare, which gives 4.1 + 2 cells
  // for the factor, then 0.1 + 1 for the 2: the 7.2 measured above.
  EXPECT_EQ(c->racine->fils[0]->parenthesesVisibles, 1);
  EXPECT_EQ(c->racine->fils[0]->fils[0]->parenthesesVisibles, 0);
}

// Rows and columns of every child of a few formulas laid out at column 10.
struct CasPlace {
  const char* source;
  int fils;  // child of the root
  // Absolute column, with the starting 10 included: the exponent of "x^2" follows a base of one
  // cell, at 11.
  double x;
  // Offset in lines from the formula's row, negative upwards.
  double y;
};

class PlaceTest : public testing::TestWithParam<CasPlace> {};

TEST_P(PlaceTest, ChildRowAndColumn) {
  const CasPlace& cas = GetParam();
  auto c = Analyse(cas.source);
  ASSERT_EQ(c->erreur, 0);
  MesureArbre(*c, 10);
  EXPECT_DOUBLE_EQ(c->racine->x, 10);
  EXPECT_DOUBLE_EQ(c->racine->y, 0);
  const TCalcNode& f = *c->racine->fils[static_cast<std::size_t>(cas.fils)];
  EXPECT_NEAR(f.x, cas.x, kTolerance) << cas.source << " child " << cas.fils;
  EXPECT_NEAR(f.y, cas.y, kTolerance) << cas.source << " child " << cas.fils;
}

// Children come in the order of the arguments, so for a sum or an integral child 0 is the lower
// bound and child 1 the upper. In "sigma(k=1,n,k^2)" the lower bound is 3.4 cells wide, so n, one
// cell wide, starts (3.4 - 1) / 2 = 1.2 cells in, at 11.2.
INSTANTIATE_TEST_SUITE_P(
    Formules, PlaceTest,
    testing::Values(
        // Numerator and denominator start at the node's column; centring is the drawing's.
        CasPlace{"a/b", 0, 10, -0.6}, CasPlace{"a/b", 1, 10, 0.65},
        CasPlace{"x^2", 1, 11, -0.5}, CasPlace{"a_1", 1, 11, 0.5},
        CasPlace{"a+b", 1, 12.2, 0}, CasPlace{"a<b", 1, 12.4, 0},
        CasPlace{"(a+b)*c", 1, 15.3, 0},
        CasPlace{"sqrt(x)", 0, 10.725, 0},
        CasPlace{"root(3,x)", 0, 10.5, -0.5}, CasPlace{"root(3,x)", 1, 12, 0},
        CasPlace{"cnp(n,p)", 0, 11, 0.5}, CasPlace{"cnp(n,p)", 1, 11, -0.5},
        CasPlace{"min(a,b)", 0, 14, 0}, CasPlace{"min(a,b)", 1, 16, 0},
        // The bounds centred on the sign, the term after it.
        CasPlace{"sigma(k=1,n,k^2)", 0, 10, 1.25}, CasPlace{"sigma(k=1,n,k^2)", 1, 11.2, -1.75},
        CasPlace{"sigma(k=1,n,k^2)", 2, 13.7, 0},
        CasPlace{"lim(x,0,f)", 0, 10, 0.75}, CasPlace{"lim(x,0,f)", 1, 12.5, 0.75},
        CasPlace{"lim(x,0,f)", 2, 14, 0},
        CasPlace{"integrale(0,1,f,x)", 0, 11, 1.5}, CasPlace{"integrale(0,1,f,x)", 1, 11.5, -1.5},
        CasPlace{"integrale(0,1,f,x)", 2, 11.5, 0}, CasPlace{"integrale(0,1,f,x)", 3, 13.5, 0}));

TEST(TailleNom, VariablesAndUserFunctions) {
  struct Cas {
    std::string_view nom;
    double largeur;
    double bas;
  };
  // The ~ mark takes no cell of its own, a prime takes one, and digits form an index that lowers
  // the bottom to 1.5. Between the \xF9 and \xFA marks, which are not counted either, the text
  // stays on one line and a code such as $1 has no width. The literal is split after \xF9 because
  // the a that follows would be read as another hexadecimal digit.
  for (const Cas& cas : {Cas{"x", 1, 1}, Cas{"~a", 1, 1}, Cas{"PI", 1, 1}, Cas{"Pi", 1, 1},
                         Cas{"x12", 3, 1.5}, Cas{"~a2", 2, 1.5}, Cas{"a'", 2, 1},
                         Cas{"a'1", 2, 1.5}, Cas{"\xF9" "a b\xFA", 3, 1},
                         Cas{"\xF9" "~p$1r\xFA", 2, 1}}) {
    const TailleNom t = TailleNomVariable(cas.nom);
    EXPECT_DOUBLE_EQ(t.largeur, cas.largeur) << cas.nom;
    EXPECT_DOUBLE_EQ(t.bas, cas.bas) << cas.nom;
  }
  // Only the name is measured, without parentheses or argument.
  for (const Cas& cas : {Cas{"f", 1, 1}, Cas{"f1", 2, 1.5}, Cas{"f'1", 2, 1.5},
                         Cas{"f'", 2, 1}, Cas{"~f1", 2, 1.5}}) {
    const TailleNom t = TailleNomFonctionUtilisateur(cas.nom);
    EXPECT_DOUBLE_EQ(t.largeur, cas.largeur) << cas.nom;
    EXPECT_DOUBLE_EQ(t.bas, cas.bas) << cas.nom;
  }
}

}  // namespace
}  // namespace scribano
