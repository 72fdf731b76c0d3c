/*
 * Checks measured values such as lengths, areas, angles and coordinates, mostly through a table
 * with one construction per row. A row gives the measure's code, the objects it is built on, and
 * either the expected values or the reason number of a failure, such as 454 for a line through one
 * point. Where a unit applies, lengths are divided by its factor and areas by its square: a radius
 * of 2 in a unit of 2 gives 1, and an area of 0.5 in a unit of 0.5 gives 0.5 / 0.25 = 2. The last
 * test calls the point-to-line distance directly.
 */
#include "compute/measures.h"
#include "family_fixture.h"

namespace trigonel::test {
namespace {

// U is a unit of factor 2, U5 of factor 0.5. R2 is the frame of origin (1,1,1) and vectors
// 2i, 2j, 2k; R the frame of origin (1,2,3) and vectors (2,0,0), (0,3,0), (0,0,4).
const std::vector<Cas> kMesures = {
    {"radius in a unit of 2", 77, {"K"}, {}, {}, {{1, {1}}}, 0, 0, "U"},
    {"radius without a unit", 77, {"K"}, {}, {}, {{1, {2}}}},
    {"area of a triangle in a unit of 0.5", 78, {"o", "A", "Y1"}, {}, {}, {{1, {2}}}, 0, 0, "U5"},
    {"area of a triangle without a unit", 78, {"o", "A", "Y1"}, {}, {}, {{1, {0.5}}}},
    {"area of aligned points", 78, {"A", "F", "G"}, {}, {}, {{1, {0}}}},
    {"distance to a plane in a unit of 2", 79, {"E", "P", "0", "0"}, {}, {}, {{1, {0.5}}}, 0, 0, "U"},
    {"distance to a plane of three points", 79, {"o", "F3", "T3", "C"}, {}, {}, {{1, {kR3}}}},
    {"distance to a plane of aligned points", 79, {"E", "A", "F", "G"}, {}, {}, {}, 476},
    {"distance to a line in a unit of 0.5", 80, {"H", "o", "F"}, {}, {}, {{1, {8}}}, 0, 0, "U5"},
    {"distance to a line object", 80, {"o", "L", "0"}, {}, {}, {{1, {1}}}},
    {"distance to a line of one point", 80, {"H", "A", "A"}, {}, {}, {}, 454},
    {"abscissa in a line frame", 82, {"G", "o", "A"}, {}, {}, {{1, {4}}}},
    {"abscissa of the unit point", 82, {"A", "o", "A"}, {}, {}, {{1, {1}}}},
    {"abscissa of the origin", 82, {"o", "o", "A"}, {}, {}, {{1, {0}}}},
    {"abscissa on a frame along y", 82, {"H", "o", "B"}, {}, {}, {{1, {2}}}},
    {"abscissa in the frame of a line object", 82, {"F", "ox", "0"}, {}, {}, {{1, {2}}}},
    {"abscissa in a unit is not divided", 82, {"G", "o", "A"}, {}, {}, {{1, {4}}}, 0, 0, "U"},
    {"abscissa of a point off the line", 82, {"E", "o", "A"}, {}, {}, {}, 448},
    {"abscissa in a frame of one point", 82, {"E", "A", "A"}, {}, {}, {}, 454},
    {"right angle in radians", 83, {"F", "o", "B"}, {}, {}, {{1, {kPi / 2}}}},
    {"right angle in degrees", 83, {"F", "o", "B"}, {}, {}, {{1, {90}}}, 0, kDegres},
    {"flat angle", 83, {"F", "A", "o"}, {}, {}, {{1, {kPi}}}},
    {"angle with a side of one point", 83, {"A", "A", "B"}, {}, {}, {}, 434},
    {"angle with the other side of one point", 83, {"B", "A", "A"}, {}, {}, {}, 434},
    // Q3 (3,1,1) is the point (1,0,0) of R2; D (3,4,0) is (1, 1.5, -0.5).
    {"abscissa of a point", 85, {"R2", "Q3"}, {}, {}, {{1, {1}}}},
    {"abscissa of a point, unit not applied", 85, {"R2", "D"}, {}, {}, {{1, {1}}}, 0, 0, "U"},
    {"ordinate of a point", 86, {"R2", "D"}, {}, {}, {{1, {1.5}}}},
    {"height of a point", 177, {"R2", "D"}, {}, {}, {{1, {-0.5}}}},
    {"abscissa of a point in Rxyz", 85, {"Rxyz", "D"}, {}, {}, {{1, {3}}}},
    // vec(A,B) = (-1, 2, 0) in R: (-1/2, 2/3, 0).
    {"abscissa of a vector", 87, {"R"}, {}, {{1, "vec(A,B)", true}}, {{1, {-0.5, -1, 2, 0}}}},
    {"ordinate of a vector", 88, {"R"}, {}, {{1, "vec(A,B)", true}}, {{1, {2.0 / 3, -1, 2, 0}}}},
    {"height of a vector", 178, {"R"}, {}, {{1, "vec(A,B)+vec(k)", true}}, {{1, {0.25, -1, 2, 1}}}},
    {"vector that cannot be computed", 87, {"R"}, {}, {{1, "vec(A,B)/(a-2)", true}}, {}, 441},
    // Areas, volumes and perimeters are read from solid records: a named object without one
    // has no measure.
    {"area of a convex", 81, {"K"}, {}, {}, {}, 432},
    {"volume of a solid", 84, {"S"}, {}, {}, {}, 432},
    {"perimeter of a polygon", 202, {"K"}, {}, {}, {}, 432},
};

// Adds nothing to its base; it gives these parameterised tests a suite name of their own.
class Mesures : public ConstructionsDesFamilles {};

TEST_P(Mesures, GiveTheirValuesOrTheirReason) { Verifie(); }

// Googletest needs parameter names that are unique and made of letters, digits and underscores, so
// NomDeCas must give each row a distinct one.
INSTANTIATE_TEST_SUITE_P(Table, Mesures, ::testing::ValuesIn(kMesures), NomDeCas);

TEST(MesuresTable, CoversEveryCodeOfTheFamily) { VerifieCouverture(kMesures, {TFamille::kMesure}); }
TEST(MesuresTable, ValidObjectsHoldFiniteValues) { VerifieValeursFinies(kMesures); }

TEST(DistancePointDroite, TellsADegenerateLine) {
  FigureDesFamilles f;
  // Starts true so that the first EXPECT_FALSE proves the call clears the flag.
  bool degenere = true;
  // A and F lie on the x axis and D is (3, 4, 0), so the distance is sqrt(4 * 4 + 0 * 0) = 4.
  EXPECT_NEAR(CalculeDistancePointDroite(*f, f.D, f.A, f.F, degenere), 4, 1e-12);
  EXPECT_FALSE(degenere);
  // A 0 in place of the second point means that the argument before it is a line object, as in the
  // table's rows for code 80.
  EXPECT_NEAR(CalculeDistancePointDroite(*f, f.E, f.L, 0, degenere), 1, 1e-12);
  EXPECT_FALSE(degenere);
  // The same point twice gives no direction. The result is ignored because only the flag matters
  // here; it was false after the previous call, so this call must set it.
  CalculeDistancePointDroite(*f, f.E, f.A, f.A, degenere);
  EXPECT_TRUE(degenere);
}

}  // namespace
}  // namespace trigonel::test
