#include "compute/construction_geometry.h"
#include "family_fixture.h"

namespace trigonel::test {
namespace {

// The fixture is described in family_fixture.h and line_circle_constructions_test.cpp. R3
// is the frame of origin o and vectors i, i + j, k; T1 the translation (1,0,0), SO the
// symmetry of centre o, RZ the quarter turn about z, T the translation (1,2,3).

// Starting values of transformations, as their creation leaves them.
const Valeurs kIdentite{1, {9, 1, 0, 0, 9, 0, 1, 0, 9, 0, 0, 1}};
const Valeurs kMoinsIdentite{1, {9, -1, 0, 0, 9, 0, -1, 0, 9, 0, 0, -1}};
const Valeurs kDiagonaleLibre{1, {9, 9, 0, 0, 9, 0, 9, 0, 9, 0, 0, 9}};

// An affine map as its twelve values: rows (constant, coefficients of x, y, z).
Valeurs Application(std::vector<Reel6> douze) { return {1, std::move(douze)}; }

const std::vector<Cas> kPlans = {
    {"mediator plane", 41, {"A", "G"}, {}, {}, {{1, {1, 0, 0, -2.5}}}},
    {"mediator plane of one point", 41, {"A", "A"}, {}, {}, {}, 434},
    {"parallel plane through a point", 62, {"E", "P", "0", "0"}, {}, {}, {{1, {0, 0, 1, -1}}}},
    {"parallel to a plane of aligned points", 62, {"E", "A", "F", "G"}, {}, {}, {}, 476},
    {"plane perpendicular to a line", 63, {"E", "A", "B"}, {}, {}, {{1, {-1 / kR5, 2 / kR5, 0, -1 / kR5}}}},
    {"plane perpendicular to a line of one point", 63, {"E", "A", "A"}, {}, {}, {}, 454},
    {"plane parallel to two lines", 183, {"E", "o", "F", "o", "Y1"}, {}, {}, {{1, {0, 0, 1, -1}}}},
    {"plane parallel to two parallel lines", 183, {"E", "o", "F", "A", "G"}, {}, {}, {}, 477},
    {"plane parallel to a line of one point", 183, {"E", "o", "o", "A", "G"}, {}, {}, {}, 454},
    {"plane of three points", 184, {"F3", "T3", "C"}, {}, {}, {{1, {1 / kR3, 1 / kR3, 1 / kR3, -kR3}}}},
    {"plane of three aligned points", 184, {"A", "F", "G"}, {}, {}, {}, 476},
    // x cross (o - E) = (0, 1, -1): the plane y = z.
    {"plane of a point and a line", 198, {"E", "o", "F"}, {}, {}, {{1, {0, 1 / kR2, -1 / kR2, 0}}}},
    {"plane of a point of the line", 198, {"A", "o", "F"}, {}, {}, {}, 452},
    {"plane of a point and a line of one point", 198, {"E", "o", "o"}, {}, {}, {}, 454},
    {"plane of two crossing lines", 199, {"o", "F", "o", "Y1"}, {}, {}, {{1, {0, 0, 1, 0}}}},
    // x cross (L's point - o) = x cross z = -y.
    {"plane of two parallel lines", 199, {"o", "F", "L", "0"}, {}, {}, {{1, {0, -1, 0, 0}}}},
    {"plane of one line twice", 199, {"o", "F", "A", "G"}, {}, {}, {}, 500},
    {"plane of two skew lines", 199, {"o", "F", "C", "Y1"}, {}, {}, {}, 479},
    {"plane of two lines, one of one point", 199, {"o", "o", "A", "G"}, {}, {}, {}, 454},
    // 2X + Y + Z = 2: the left side minus the right at (1,0,0), (0,1,0), (0,0,1), (0,0,0).
    {"plane by an equation", 61, {"Rxyz"}, {{5, {0, -1, -1, -2}}}, {}, {{1, {2 / kR6, 1 / kR6, 1 / kR6, -2 / kR6}}}},
    {"plane by an equation without X, Y or Z", 61, {"Rxyz"}, {{5, {1, 1, 1, 1}}}, {}, {}, 444},
    // X = 1 in R3 is the plane of the points (1 + v, v, w): x - y = 1.
    {"plane by an equation in a skewed frame",
     61,
     {"R3"},
     {{5, {0, -1, -1, -1}}},
     {},
     {{1, {1 / kR2, -1 / kR2, 0, -1 / kR2}}}},
    {"plane by an equation that cannot be computed",
     61,
     {"Rxyz"},
     {{5, {0, -1, -1, -2}}},
     {{3, "1/(a-2)"}},
     {},
     441},
    {"plane with a frame",
     91,
     {"E"},
     {},
     {{1, "vec(i)", true}, {2, "vec(j)", true}},
     {{1, {0, 0, 1, -1, 1, 0, 0, 0, 1, 0, 1, 1, 1}}}},
    {"plane with a frame of parallel vectors",
     91,
     {"E"},
     {},
     {{1, "vec(i)", true}, {2, "2*vec(i)", true}},
     {{5, {1, 0, 0, 2, 0, 0}}},
     475},
};

const std::vector<Cas> kTransformations = {
    {"translation by a vector",
     64,
     {},
     {kIdentite},
     {{1, "vec(A,B)", true}},
     {Application({-1, 1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1})}},
    {"translation by a vector that cannot be computed", 64, {}, {kIdentite}, {{1, "vec(A,B)/(a-2)", true}}, {}, 441},
    {"translation by two points", 152, {"A", "B"}, {kIdentite}, {}, {Application({-1, 1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1})}},
    {"central symmetry", 66, {"E"}, {kMoinsIdentite}, {}, {Application({2, -1, 0, 0, 2, 0, -1, 0, 2, 0, 0, -1})}},
    {"symmetry about the x axis", 65, {"o", "F"}, {}, {}, {Application({0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1})}},
    // About the line y = 0, z = 1: the origin goes to (0, 0, 2).
    {"symmetry about a line object", 65, {"L", "0"}, {}, {}, {Application({0, 1, 0, 0, 0, 0, -1, 0, 2, 0, 0, -1})}},
    {"symmetry about an axis of one point", 65, {"A", "A"}, {}, {}, {}, 454},
    {"symmetry in the plane z = 2", 179, {"P", "0", "0"}, {}, {}, {Application({0, 1, 0, 0, 0, 0, 1, 0, 4, 0, 0, -1})}},
    {"symmetry in a plane of aligned points", 179, {"A", "F", "G"}, {}, {}, {}, 476},
    {"homothety of ratio 2", 69, {"E"}, {kDiagonaleLibre, {2, {2}}}, {}, {Application({-1, 2, 0, 0, -1, 0, 2, 0, -1, 0, 0, 2})}},
    {"homothety of ratio 1e-7", 69, {"E"}, {kDiagonaleLibre, {2, {1e-7}}}, {}, {}, 439},
    {"homothety by a point and its image", 70, {"o", "A", "G"}, {kDiagonaleLibre}, {},
     {Application({0, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 4})}},
    {"homothety about E taking A to its image", 70, {"E", "A", "G"}, {kDiagonaleLibre}, {}, {}, 436},
    {"homothety taking the centre", 70, {"o", "o", "F"}, {kDiagonaleLibre}, {}, {}, 473},
    {"rotation by 90 degrees about z", 67, {"o", "Z1"}, {{13, {90}}}, {},
     {Application({0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1})}, 0, kDegres},
    // A half turn about the line y = 0, z = 1.
    {"half turn about a line object", 67, {"L", "0"}, {{13, {kPi}}}, {},
     {Application({0, 1, 0, 0, 0, 0, -1, 0, 2, 0, 0, -1})}},
    {"rotation about an axis of one point", 67, {"o", "o"}, {{13, {1}}}, {}, {}, 454},
    {"rotation taking x to y", 68, {"o", "Z1", "A", "Y1"}, {}, {}, {Application({0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1})}},
    {"rotation taking y to x", 68, {"o", "Z1", "Y1", "A"}, {}, {}, {Application({0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1})}},
    {"rotation from a point of the axis", 68, {"o", "Z1", "C", "A"}, {}, {}, {}, 470},
    {"rotation about an axis of one point, by points", 68, {"o", "o", "A", "Y1"}, {}, {}, {}, 454},
    // X -> -(X + (1,0,0)): the origin goes to (-1, 0, 0).
    {"translation then central symmetry", 71, {"T1", "SO"}, {}, {},
     {Application({-1, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1})}},
    {"central symmetry then translation", 71, {"SO", "T1"}, {}, {},
     {Application({1, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1})}},
    {"quarter turn then translation", 71, {"RZ", "T"}, {}, {}, {Application({1, 0, -1, 0, 2, 1, 0, 0, 3, 0, 0, 1})}},
    // RZ (1, 2, 3) = (-2, 1, 3).
    {"translation then quarter turn", 71, {"T", "RZ"}, {}, {}, {Application({-2, 0, -1, 0, 1, 1, 0, 0, 3, 0, 0, 1})}},
};

class Plans : public ConstructionsDesFamilles {};
class Transformations : public ConstructionsDesFamilles {};

TEST_P(Plans, GiveTheirValuesOrTheirReason) { Verifie(); }
TEST_P(Transformations, GiveTheirValuesOrTheirReason) { Verifie(); }

INSTANTIATE_TEST_SUITE_P(Table, Plans, ::testing::ValuesIn(kPlans), NomDeCas);
INSTANTIATE_TEST_SUITE_P(Table, Transformations, ::testing::ValuesIn(kTransformations), NomDeCas);

TEST(PlansTable, CoversEveryCodeOfTheFamily) { VerifieCouverture(kPlans, {TFamille::kPlan}); }
TEST(PlansTable, ValidObjectsHoldFiniteValues) { VerifieValeursFinies(kPlans); }
TEST(TransformationsTable, CoversEveryCodeOfTheFamily) {
  VerifieCouverture(kTransformations, {TFamille::kTransformation});
}
TEST(TransformationsTable, ValidObjectsHoldFiniteValues) { VerifieValeursFinies(kTransformations); }

// The composite and the rotation by two points act on points as their parts do.
TEST(TransformationsAppliquees, CompositeAgreesWithItsParts) {
  FigureDesFamilles f;
  const TNumeroObjet r = AjouteCas(f, {"rotation", 68, {"L", "0", "E", "C2"}});
  RecalculeObjet(*f, r);
  ASSERT_EQ(f->EntreesObjets[r].nonvalide, 0);
  const TNumeroObjet h = AjouteCas(f, {"homothety", 69, {"E"}, {kDiagonaleLibre, {2, {-0.5}}}});
  RecalculeObjet(*f, h);
  const TNumeroObjet composee = AjouteCas(f, {"composite", 71, {"T", "T"}});
  f->ParentsObjets[f->EntreesObjets[composee].indiceParents] = r;
  f->ParentsObjets[f->EntreesObjets[composee].indiceParents + 1] = h;
  RecalculeObjet(*f, composee);
  ASSERT_EQ(f->EntreesObjets[composee].nonvalide, 0);
  // The rotation about y = 0, z = 1 turns the radius vector (0, 1, 0) of E into (0, 0, 1),
  // that of C2: a quarter turn about x. D (3, 4, 0), of radius vector (0, 4, -1), goes to
  // (3, 1, 5); the homothety of centre E and ratio -1/2 takes that to (0, 1, -1).
  Reel6 x = 0, y = 0, z = 0;
  TransformePoint(*f, composee, 3, 4, 0, x, y, z);
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_NEAR(y, 1, 1e-9);
  EXPECT_NEAR(z, -1, 1e-9);
}

}  // namespace
}  // namespace trigonel::test
