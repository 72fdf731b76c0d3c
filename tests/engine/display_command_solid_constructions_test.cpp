/*
 * Checks display, command and solid constructions against two tables, then checks the text drawn
 * for a plane's equation. A row gives a construction code with its parent objects, starting values
 * and formulas, then the values expected after computing and the reason code expected when the
 * object is invalid. Values are given by a first index followed by consecutive numbers, so {4, {2,
 * 1, 1, 2}} covers values 4 to 7. The first equation test looks rows up by name, so the wording of
 * those rows is also a key.
 */
#include <string>

#include "compute/axis_arc_plane_equation.h"
#include "family_fixture.h"

namespace trigonel::test {
namespace {

// Displays keep their position in values 1 and 2; value 3 is the number of decimals.
// PX is the plane x = 3, PQ the plane 2x - 3y = 6 given by the normal (-2, 3, 0) / sqrt 13,
// PR the plane x + sqrt2 y = 0, PS a plane y = 1 whose normal has an x of 0.0004.
const std::vector<Cas> kAffichagesCommandes = {
    {"scalar display with 9 decimals", 96, {"a"}, {{3, {9}}}, {}, {{3, {6}}}},
    {"scalar display with -1 decimals", 96, {"a"}, {{3, {-1}}}, {}, {{3, {0}}}},
    {"scalar display with 2.6 decimals", 96, {"a"}, {{3, {2.6}}}, {}, {{3, {3}}}},
    {"scalar display with 2.4 decimals", 96, {"a"}, {{3, {2.4}}}, {}, {{3, {2}}}},
    {"scalar display whose decimals cannot be computed", 96, {"a"}, {}, {{1, "1/(a-2)"}}, {}, 441},
    {"length display in a unit of 2", 76, {"o", "D"}, {{3, {2}}}, {}, {{4, {2.5}}}, 0, 0, "U"},
    {"coordinates display", 97, {"R2", "D"}, {{3, {3}}}, {}, {{4, {1, 1.5, -0.5}}}},
    {"equation display: 2X +Y +Z = 2", 98, {"Rxyz", "A", "B", "C2"}, {{3, {0}}}, {}, {{4, {2, 1, 1, 2}}}},
    {"equation display of a normal along -z", 98, {"Rxyz", "A", "o", "Y1"}, {{3, {2}}}, {}, {{4, {0, 0, 1, 0}}}},
    {"equation display in a frame", 98, {"R2", "PX", "0", "0"}, {{3, {2}}}, {}, {{4, {1, 0, 0, 1}}}},
    {"equation display of two terms", 98, {"Rxyz", "PQ", "0", "0"}, {{3, {1}}}, {}, {{4, {2, -3, 0, 6}}}},
    {"equation display of three equal terms", 98, {"Rxyz", "F3", "T3", "C"}, {{3, {0}}}, {}, {{4, {1, 1, 1, 3}}}},
    {"equation display without a fraction", 98, {"Rxyz", "PR", "0", "0"}, {{3, {2}}}, {},
     {{4, {1 / kR3, kR2 / kR3, 0, 0}}}},
    {"equation display of a small component", 98, {"Rxyz", "PS", "0", "0"}, {{3, {2}}}, {},
     {{4, {0, 1, 0, 1 / std::sqrt(1 - 0.0004 * 0.0004)}}}},
    {"equation display of a plane of aligned points", 98, {"Rxyz", "A", "F", "G"}, {{3, {2}}}, {}, {{3, {2}}}, 476},

    {"repetition 3 times", 25, {}, {{1, {3, 100}}}, {}, {}},
    {"repetition 1e8 times", 25, {}, {{1, {1e8, 100}}}, {}, {}},
    {"repetition 2.5 times", 25, {}, {{1, {2.5, 100}}}, {}, {}, 468},
    {"repetition 0 times", 25, {}, {{1, {0, 100}}}, {}, {}, 468},
    {"repetition 2e8 times", 25, {}, {{1, {2e8, 100}}}, {}, {}, 468},
    {"absolute rotation in degrees", 45, {}, {{5, {0, 0, 2, 90}}}, {}, {{1, {0, 0, 1, kPi / 2}}}, 0, kDegres},
    {"absolute rotation in radians", 45, {}, {{5, {3, 4, 0, 0.5}}}, {}, {{1, {0.6, 0.8, 0, 0.5}}}},
    {"absolute rotation about a null vector", 45, {}, {{5, {0, 0, 0, 1}}}, {}, {}, 478},
    {"relative rotation", 99, {}, {{5, {180}}}, {{1, "2*vec(k)", true}}, {{1, {0, 0, 1, kPi}}}, 0, kDegres},
    {"relative rotation about a null vector", 99, {}, {{5, {1}}}, {{1, "0*vec(k)", true}}, {{1, {0, 0, 0}}}, 478},
    {"face view of a plane", 59, {"P", "0", "0"}, {{4, {5}}}, {}, {{1, {0, 0, 1}}}},
    {"face view of a plane of aligned points", 59, {"A", "F", "G"}, {{4, {5}}}, {}, {}, 476},
    {"oblique projection", 190, {}, {{1, {-0.3, 2}}}, {}, {}},
    {"oblique projection beyond 2", 190, {}, {{1, {-3, 0}}}, {}, {}, 468},
    {"oblique projection, second beyond 2", 190, {}, {{1, {0, 2.5}}}, {}, {}, 468},
};

// Solids compute their parameters; their records come with the drawing of solids.
const std::vector<Cas> kSolides = {
    {"sphere in a unit of 2", 117, {"E"}, {{5, {1.5}}}, {}, {{1, {1, 1, 1, 3}}}, 0, 0, "U"},
    {"sphere of radius 0", 117, {"E"}, {{5, {0}}}, {}, {}, 466},
    {"sphere whose radius cannot be computed", 117, {"E"}, {}, {{1, "1/(a-2)"}}, {}, 441},
    {"regular prism", 205, {"o", "Z1", "A"}, {{1, {2, 4}}}, {}, {{3, {4}}}, 432, 0, "U"},
    {"regular prism of height 0", 205, {"o", "Z1", "A"}, {{1, {0, 4}}}, {}, {}, 497},
    {"regular pyramid", 206, {"o", "Z1", "A"}, {{1, {1.5, 3}}}, {}, {{3, {1.5}}}, 432},
    {"regular pyramid of height -1", 206, {"o", "Z1", "A"}, {{1, {-1, 3}}}, {}, {}, 497},
    {"net of opening 1.5", 121, {"S"}, {{1, {1.5}}}, {}, {}, 468},
    {"net of opening -0.5", 121, {"S"}, {{1, {-0.5}}}, {}, {}, 468},
    {"net of opening 0.5", 121, {"S"}, {{1, {0.5}}}, {}, {}, 432},
    {"cylinder", 181, {"o", "Z1"}, {{1, {1}}}, {}, {}, 432},
    {"cylinder whose radius cannot be computed", 181, {"o", "Z1"}, {}, {{1, "1/(a-2)"}}, {}, 441},
    {"cone", 191, {"Z1", "o"}, {{1, {1}}}, {}, {}, 432},
    {"truncated cone", 195, {"o", "Z1"}, {{1, {1, 0.5}}}, {}, {}, 432},
    {"image of a polyhedron", 54, {"S", "T"}, {}, {}, {}, 432},
    {"polyhedron and half-space", 120, {"P", "0", "0", "E", "S"}, {}, {}, {}, 432},
    {"two polyhedra", 122, {"S", "S2"}, {}, {}, {}, 432},
    {"convex polyhedron", 173, {"A", "B", "C", "E"}, {}, {}, {}, 432},
    {"hull polyhedron", 207, {"A", "B", "C", "E"}, {}, {}, {}, 432},
    {"sphere and half-space", 201, {"P", "0", "0", "E", "S"}, {}, {}, {}, 432},
};

// The two empty classes exist because GoogleTest ties a table to a suite: with a single class,
// both tables would feed the same tests.
class AffichagesCommandes : public ConstructionsDesFamilles {};
class Solides : public ConstructionsDesFamilles {};

// Display decimals are brought into range without a reason code: 2.6 becomes 3, 2.4 becomes 2, 9
// is cut to 6 and -1 raised to 0. Repetition counts are refused instead of adjusted: 1e8 passes,
// while 0, 2.5 and 2e8 give 468. Rotation axes are stored with length 1, so (3, 4, 0) becomes
// (0.6, 0.8, 0).
TEST_P(AffichagesCommandes, GiveTheirValuesOrTheirReason) { Verifie(); }
// A solid row may expect both a value and a reason: the prism of height 2 in a unit of 2 must hold
// 4 in value 3 although it ends with 432. A bad parameter takes precedence over 432: height 0
// gives 497 and a net opening of 1.5 gives 468.
TEST_P(Solides, GiveTheirValuesOrTheirReason) { Verifie(); }

// NomDeCas names the test of each row, and GoogleTest requires these names to be unique within a
// suite.
INSTANTIATE_TEST_SUITE_P(Table, AffichagesCommandes, ::testing::ValuesIn(kAffichagesCommandes), NomDeCas);
INSTANTIATE_TEST_SUITE_P(Table, Solides, ::testing::ValuesIn(kSolides), NomDeCas);

// This table answers for two families at once, so a new display or command code needs its row
// here.
TEST(AffichagesCommandesTable, CoversEveryCodeOfTheFamilies) {
  VerifieCouverture(kAffichagesCommandes, {TFamille::kAffichage, TFamille::kCommande});
}
TEST(AffichagesCommandesTable, ValidObjectsHoldFiniteValues) { VerifieValeursFinies(kAffichagesCommandes); }
TEST(SolidesTable, CoversEveryCodeOfTheFamily) { VerifieCouverture(kSolides, {TFamille::kSolide}); }
TEST(SolidesTable, ValidObjectsHoldFiniteValues) { VerifieValeursFinies(kSolides); }

// The text of each equation display of the table, as the display draws it.
TEST(TexteEquationPlan, OfTheComputedDisplays) {
  // The names must match the table's letter for letter. The row of aligned points is left out
  // because it ends invalid, with 476, and the loop below demands a valid object.
  const struct {
    const char* nom;
    const char* texte;
  } attendus[] = {
      {"equation display: 2X +Y +Z = 2", " 2X +Y +Z = 2"},
      {"equation display of a normal along -z", " Z = 0"},
      {"equation display in a frame", " X = 1"},
      {"equation display of two terms", " 2X -3Y = 6"},
      {"equation display of three equal terms", " X +Y +Z = 3"},
      {"equation display without a fraction", " 0.58X +0.82Y = 0"},
      {"equation display of a small component", " Y = 1"},
  };
  for (const auto& a : attendus) {
    SCOPED_TRACE(a.nom);
    const Cas* cas = nullptr;
    // Without the conversion to std::string, two character pointers could be compared by address
    // instead of by content.
    for (const Cas& c : kAffichagesCommandes)
      if (std::string(c.nom) == a.nom) cas = &c;
    ASSERT_NE(cas, nullptr);
    FigureDesFamilles f;
    const TNumeroObjet n = AjouteCas(f, *cas);
    // The coefficients come from the parents here, so they must be computed before the text is
    // built from values 4 to 7.
    RecalculeObjet(*f, n);
    ASSERT_EQ(f->EntreesObjets[n].nonvalide, 0);
    EXPECT_EQ(ConstruitTexteEquationPlan(*f, n), a.texte);
  }
}

// The text from given coefficients: terms of 0 left out, 1 and -1 without a digit.
TEST(TexteEquationPlan, FromItsValues) {
  // Rounding comes before a term is judged to be 0 or 1: with 0 decimals, 0.4 vanishes and 2.6 is
  // written 3, while 3 decimals keep both. The number of decimals is itself rounded, so 1.6 counts
  // as 2 and 0.125 is written 0.13.
  const struct {
    Reel6 decimales, a, b, c, constante;
    const char* texte;
  } cas[] = {
      {2, 1, -2, 0, 5, " X -2Y = 5"},
      {2, 0, 0, 1, -1.5, " Z = -1.5"},
      {2, -1, 0, 0.5, 0.25, " -X +0.5Z = 0.25"},
      {0, 0.4, 1, -1, 2.6, " Y -Z = 3"},
      {3, 0.4, 1, -1, 2.6, " 0.4X +Y -Z = 2.6"},
      {1, 0.001, -0.001, -1, 0, " -Z = 0"},
      {1.6, 0.125, 0, 0, 1, " 0.13X = 1"},
  };
  for (const auto& x : cas) {
    FigureDesFamilles f;
    const TNumeroObjet n =
        AjouteCas(f, {"display", 98, {"Rxyz", "A", "B", "C"}, {{3, {x.decimales, x.a, x.b, x.c, x.constante}}}});
    // The object is deliberately not recomputed: the text must come from the coefficients just
    // given, not from the plane of A, B and C.
    EXPECT_EQ(ConstruitTexteEquationPlan(*f, n), x.texte);
  }
}

}  // namespace
}  // namespace trigonel::test
