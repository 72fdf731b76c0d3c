#include "family_fixture.h"

namespace trigonel::test {
namespace {

// Points: A (1,0,0), B (0,2,0), C (0,0,3), D (3,4,0), E (1,1,1), F (2,0,0), G (4,0,0),
// C2 (0,0,2), T3 (0,3,0), F3 (3,0,0), Y1 (0,1,0), Z1 (0,0,1), Ym (0,-1,0), Bh (0,1,0.001),
// o the origin. L is the line through (0,0,1) along x; P the plane z = 2, PF z = 1, PT
// z = 3; S the sphere of centre o and radius 3, S2 of centre (4,0,0) and radius 3, S3 of
// centre (6,0,0) and radius 3, S4 of centre o and radius 1; T the translation (1,2,3);
// FL flattens z; a = 2; U a unit of factor 2.
const std::vector<Cas> kLignes = {
    // Lines through two points, and half-lines.
    {"line through two points", 38, {"A", "B"}, {}, {}, {{1, {1, 0, 0, -1 / kR5, 2 / kR5, 0}}}},
    {"line of one point keeps its point", 38, {"A", "A"}, {}, {}, {{1, {1, 0, 0}}}, 454},
    {"named line of a line object", 185, {"L", "0"}, {}, {}, {{1, {0, 0, 1, 1, 0, 0}}}},
    {"named line of one point", 185, {"E", "E"}, {}, {}, {{1, {1, 1, 1}}}, 454},
    {"half-line", 46, {"A", "F"}, {}, {}, {{1, {1, 0, 0, 1, 0, 0}}}},
    {"half-line of one point", 46, {"A", "A"}, {}, {}, {{1, {1, 0, 0}}}, 433},
    {"parallel through a point", 39, {"A", "B", "E"}, {}, {}, {{1, {1, 1, 1, -1 / kR5, 2 / kR5, 0}}}},
    {"parallel to a line of one point", 39, {"A", "A", "E"}, {}, {}, {{1, {1, 1, 1}}}, 454},
    {"perpendicular from a point", 40, {"o", "F", "E"}, {}, {}, {{1, {1, 1, 1, 0, -1 / kR2, -1 / kR2}}}},
    {"perpendicular from a point of the line", 40, {"o", "F", "A"}, {}, {}, {}, 452},
    {"perpendicular to a line of one point", 40, {"A", "A", "E"}, {}, {}, {}, 454},
    {"bisector of a right angle", 42, {"F", "o", "B"}, {}, {}, {{1, {0, 0, 0, 1 / kR2, 1 / kR2, 0}}}},
    {"bisector of a flat angle", 42, {"F", "A", "o"}, {}, {}, {}, 483},
    {"bisector with a side of one point", 42, {"A", "A", "B"}, {}, {}, {}, 443},
    {"image of a line by a translation", 43, {"A", "B", "T"}, {}, {}, {{1, {2, 2, 3, -1 / kR5, 2 / kR5, 0}}}},
    {"image of a line flattened to a point", 43, {"o", "Z1", "FL"}, {}, {}, {}, 432},
    {"image of a line of one point", 43, {"A", "A", "T"}, {}, {}, {}, 454},
    {"line by a point and a vector", 44, {"E"}, {}, {{1, "vec(A,B)", true}}, {{1, {1, 1, 1, -1 / kR5, 2 / kR5, 0}}}},
    {"line by a null vector", 44, {"E"}, {}, {{1, "0*vec(A,B)", true}}, {{4, {0, 0, 0}}}, 455},
    {"line by a vector that cannot be computed", 44, {"E"}, {}, {{1, "vec(A,B)/(a-2)", true}}, {}, 441},
    {"perpendicular to a plane object", 73, {"P", "0", "0", "E"}, {}, {}, {{1, {1, 1, 1, 0, 0, 1}}}},
    {"perpendicular to a plane of aligned points", 73, {"A", "F", "G", "E"}, {}, {}, {}, 476},
    {"line with a frame",
     111,
     {"E"},
     {{10, {0.5, -3, 3}}},
     {{1, "2*vec(j)", true}},
     {{1, {1, 1, 1, 0, 1, 0, 0, 2, 0}}}},
    {"line with a null frame vector", 111, {"E"}, {}, {{1, "0*vec(j)", true}}, {{1, {1, 1, 1}}, {7, {0, 0, 0}}}, 461},
    {"line with a graduation that cannot be computed",
     111,
     {"E"},
     {},
     {{1, "vec(i)", true}, {2, "1/(a-2)"}},
     {{1, {1, 1, 1, 1, 0, 0, 1, 0, 0}}},
     441},
    // x + y + z = 3 meets z = 2 in the line x + y = 1.
    {"intersection of two planes",
     176,
     {"F3", "T3", "C", "P", "0", "0"},
     {},
     {},
     {{1, {1, 0, 2, 1 / kR2, -1 / kR2, 0}}}},
    {"intersection of z = 2 and x = 0", 176, {"P", "0", "0", "oyz", "0", "0"}, {}, {}, {{1, {0, 0, 2, 0, 1, 0}}}},
    {"intersection of parallel planes", 176, {"P", "0", "0", "PF", "0", "0"}, {}, {}, {}, 482},
    {"intersection with a plane of aligned points", 176, {"A", "F", "G", "P", "0", "0"}, {}, {}, {}, 476},

    // Circles; the radius of code 48 is in value 11, in the unit of the circle.
    {"circle by centre and radius",
     48,
     {"P", "0", "0", "C2"},
     {{11, {1.5}}},
     {},
     {{1, {0, 0, 2, 0, 0, 1, 3, 3, 0, 2}}},
     0,
     0,
     "U"},
    {"circle whose centre is off its plane", 48, {"P", "0", "0", "A"}, {{11, {1.5}}}, {}, {}, 484},
    {"circle of radius 0", 48, {"P", "0", "0", "C2"}, {{11, {0}}}, {}, {}, 466},
    {"circle of radius -1", 48, {"P", "0", "0", "C2"}, {{11, {-1}}}, {}, {}, 466},
    {"circle in a plane of aligned points", 48, {"A", "F", "G", "C2"}, {{11, {1}}}, {}, {}, 476},
    {"circle by centre and point", 49, {"oxy", "0", "0", "o", "D"}, {}, {}, {{1, {0, 0, 0, 0, 0, 1, 5, 3, 4, 0}}}},
    {"circle whose centre is off the plane", 49, {"oxy", "0", "0", "E", "D"}, {}, {}, {}, 484},
    {"circle whose point is off the plane", 49, {"oxy", "0", "0", "o", "E"}, {}, {}, {}, 485},
    {"circle whose point is its centre", 49, {"oxy", "0", "0", "o", "o"}, {}, {}, {}, 486},
    {"circle by axis and point", 55, {"o", "Z1", "E"}, {}, {}, {{1, {0, 0, 1, 0, 0, 1, kR2, 1, 1, 1}}}},
    {"circle by axis and a point of the axis", 55, {"o", "Z1", "C"}, {}, {}, {{1, {0, 0, 3, 0, 0, 1}}, {8, {0, 0, 3}}},
     487},
    {"circle about an axis of one point", 55, {"o", "o", "E"}, {}, {}, {}, 454},
    {"circumscribed circle", 50, {"o", "G", "T3"}, {}, {}, {{1, {2, 1.5, 0, 0, 0, 1, 2.5, 0, 0, 0}}}},
    {"inscribed circle", 51, {"o", "G", "T3"}, {}, {}, {{1, {1, 1, 0, 0, 0, 1, 1, 1, 0, 0}}}},
    {"circle of aligned points", 50, {"A", "F", "G"}, {}, {}, {}, 435},
    {"inscribed circle of aligned points", 51, {"A", "F", "G"}, {}, {}, {}, 435},
    {"section of a sphere", 118, {"S", "P", "0", "0"}, {}, {}, {{1, {0, 0, 2, 0, 0, 1, kR5, kR5, 0, 2}}}},
    {"section by a tangent plane", 118, {"S", "PT", "0", "0"}, {}, {}, {}, 488},
    {"section by a plane of aligned points", 118, {"S", "A", "F", "G"}, {}, {}, {}, 476},
    {"intersection of two spheres", 204, {"S", "S2"}, {}, {}, {{1, {2, 0, 0, 1, 0, 0, kR5, 2, kR5, 0}}}},
    {"spheres touching from outside", 204, {"S", "S3"}, {}, {}, {}, 507},
    {"spheres with the same centre", 204, {"S", "S4"}, {}, {}, {}, 507},

    // Arcs with an axis.
    {"arc of a quarter turn", 57, {"o", "Z1", "A", "Y1"}, {}, {}, {{1, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, kPi / 2}}}},
    {"arc of three quarters", 57, {"o", "Z1", "A", "Ym"}, {}, {}, {{1, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 2 * kPi - kPi / 2}}}},
    {"arc ending where it starts", 57, {"o", "Z1", "A", "A"}, {}, {}, {{1, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0}}}},
    {"arc about a line object", 57, {"oz", "0", "F", "B"}, {}, {}, {{1, {0, 0, 0, 0, 0, 1, 2, 2, 0, 0, kPi / 2}}}},
    {"arc starting on its axis", 57, {"o", "Z1", "Z1", "Y1"}, {}, {}, {}, 487},
    {"arc ending off the start's plane", 57, {"o", "Z1", "A", "Bh"}, {}, {}, {}, 490},
    {"arc ending at another radius", 57, {"o", "Z1", "A", "B"}, {}, {}, {}, 489},
    {"arc about an axis of one point", 57, {"o", "o", "A", "Y1"}, {}, {}, {}, 454},

    // Curves take their bounds and count before they are sampled; this figure has no view
    // (half extent 0), so no sample is kept and none is stored (value 2).
    {"graph: bounds, then count",
     12,
     {"PF", "0", "0"},
     {},
     {{1, "-a"}, {2, "a"}, {3, "a*10"}},
     {{1, {20, 0}}, {3, {-2, 2}}},
     442},
    {"graph not drawn is not computed", 12, {"PF", "0", "0"}, {}, {{1, "-a"}}, {}, 0, 0, {}, style::kNonDessine},
    {"graph whose bound cannot be computed", 12, {"PF", "0", "0"}, {}, {{1, "1/(a-2)"}}, {}, 441},
    {"parametric curve: bounds, then count", 26, {"Rxyz"}, {}, {{1, "a"}, {2, "2*a"}, {3, "a*12.5"}},
     {{1, {25, 0}}, {3, {2, 4}}}, 442},

    // Polygons are built with the solid records, which come later.
    {"regular polygon: its number of sides", 208, {"o", "Z1", "A"}, {}, {{1, "a+2"}}, {{1, {4}}}, 432},
    {"convex polygon", 60, {"A", "B", "C"}, {}, {}, {}, 432},
    {"section of a polyhedron", 34, {"S", "P", "0", "0"}, {}, {}, {}, 432},
    {"image of a polygon", 203, {"S", "T"}, {}, {}, {}, 432},
    {"hull of a polygon", 209, {"A", "B", "C"}, {}, {}, {}, 432},
};

class Lignes : public ConstructionsDesFamilles {};

TEST_P(Lignes, GiveTheirValuesOrTheirReason) { Verifie(); }

INSTANTIATE_TEST_SUITE_P(Table, Lignes, ::testing::ValuesIn(kLignes), NomDeCas);

TEST(LignesTable, CoversEveryCodeOfTheFamily) { VerifieCouverture(kLignes, {TFamille::kLigneCourbeCercle}); }

TEST(LignesTable, ValidObjectsHoldFiniteValues) { VerifieValeursFinies(kLignes); }

// A line through a point that becomes invalid inherits 437 and keeps its values; it is
// computed again once the point is valid.
TEST(LignesInvalidite, InheritedAndCleared) {
  FigureDesFamilles f;
  const Cas cas{"line", 38, {"A", "E"}};
  const TNumeroObjet n = AjouteCas(f, cas);
  f->EntreesObjets[f.A].nonvalide = 1;
  RecalculeObjet(*f, n);
  EXPECT_EQ(f->EntreesObjets[n].nonvalide, 1);
  EXPECT_EQ(f->EntreesObjets[n].motif, 437);
  EXPECT_EQ(LitReelObjet1(n, *f), kDepart);
  f->EntreesObjets[f.A].nonvalide = 0;
  RecalculeObjet(*f, n);
  EXPECT_EQ(f->EntreesObjets[n].nonvalide, 0);
  EXPECT_NEAR(LitReelObjet5(n, *f), 1 / kR2, 1e-12);
}

// A circle moves with its centre: the second computation uses the new position.
TEST(CerclesRecalcul, FollowTheirParents) {
  FigureDesFamilles f;
  const TNumeroObjet n = AjouteCas(f, {"circle", 49, {"oxy", "0", "0", "o", "D"}});
  RecalculeObjet(*f, n);
  EXPECT_NEAR(LitReelObjet7(n, *f), 5, 1e-12);
  f->ValeursObjets[f->EntreesObjets[f.D].indiceReels] = 0;  // D moves to (0, 4, 0)
  RecalculeObjet(*f, n);
  EXPECT_NEAR(LitReelObjet7(n, *f), 4, 1e-12);
  // D onto the centre: the circle is invalid and keeps the last radius.
  f->ValeursObjets[f->EntreesObjets[f.D].indiceReels + 1] = 0;
  RecalculeObjet(*f, n);
  EXPECT_EQ(f->EntreesObjets[n].motif, 486);
  EXPECT_NEAR(LitReelObjet7(n, *f), 4, 1e-12);
}

}  // namespace
}  // namespace trigonel::test
