// The predicate of every test code on the figure of answer_test_fixture.h, through TESTVAL:
// valid, invalid and degenerate inputs, precision 0 and above, negation. Each expected
// verdict comes from the coordinates given in the fixture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answer_test_fixture.h"

namespace trigonel::test {
namespace {

struct CasPredicat {
  std::uint8_t code;
  std::string noms;
  int vrai;
  int douteux = 0;
  int invalide = 0;
  int place = 0;
  std::uint8_t precision = 0;
  std::string boite = "";  // "title: text" of the box the test shows
};

// Precision 1 allows 0.02 for distances and 0.01 for ratios; precision 4 allows 0.08 and 0.04.
const std::vector<CasPredicat> kCas = {
    // 1, 13: points on a line.
    {1, "F;G;H;d", 1},
    {1, "F;K;d", 0},
    {1, "L;d", 1},  // 5e-5 from AB
    {1, "M;d", 0},  // 0.01 from AB
    {1, "M;d", 1, 0, 0, 0, 1},
    {1, "K;d", 0, 0, 0, 0, 4},
    {1, "F;X;d", 1, 1},
    {1, "X;d", 1, 1},
    {1, "F;d9", 1, 1},  // invalid line
    {1, "K;AA2", 1, 1},  // A2 coincides with A: no line
    {1, "V;W;AE", 1},
    {1, "V;oz", 1},
    {13, "K;d", 1},
    {13, "F;d", 0},
    {13, "F;d9", 1, 1},
    {13, "K;X;d", 1, 1},
    // 2, 14: points on a segment.
    {2, "F;[AB]", 1},
    {2, "A;B;AB", 1},
    {2, "G;AB", 0},
    {2, "H;AB", 0},
    {2, "L;AB", 0},  // 5e-5 off, above 1e-6
    {2, "L;AB", 1, 0, 0, 0, 4},
    {2, "V;AE", 1},  // vertical: the third coordinate decides the sense
    {2, "V;EA", 1},
    {2, "W;AE", 0},
    {2, "N;AC", 1},
    {2, "P;AC", 0},
    {2, "A;AA2", 1},  // a segment of one point holds only its ends
    {2, "F;AA2", 0},
    {2, "F;XA", 1, 1},
    {14, "G;AB", 1},
    {14, "F;AB", 0},
    {14, "V;AE", 0},
    // 3, 15: points on a half-line.
    {3, "F;G;[AB)", 1},
    {3, "A;[AB)", 1},
    {3, "H;[AB)", 0},
    {3, "V;E;[AE)", 1},
    {3, "W;[AE)", 0},
    {3, "V;oz", 1},
    {3, "W;oz", 0},
    {3, "N;[AC)", 1},
    {3, "P;[AC)", 0},
    {3, "L;[AB)", 0},
    {3, "L;[AB)", 1, 0, 0, 0, 4},
    {3, "F;[AA2)", 1, 1},
    {15, "H;[AB)", 1},
    {15, "G;[AB)", 0},
    {15, "W;[AE)", 1},
    // 4, 16: points on a circle; 5, 17: on an arc.
    {4, "F;H;Q;R;c", 1},
    {4, "V;c", 0},  // 2 from the centre, off the circle's plane
    {4, "K;c", 0},
    {4, "M;c", 1},  // 2.000025 from the centre
    {4, "F;cX", 1, 1},
    {4, "F;X;c", 1, 1},
    {16, "K;c", 1},
    {16, "F;c", 0},
    {5, "F;Q;R;a", 1},  // both ends and the middle of the quarter turn
    {5, "H;a", 0},
    {5, "V;a", 0},
    {5, "J1;J2;a2", 1},  // the ends of an arc about a slanting axis
    {5, "J3;a2", 0},
    {5, "Z6;Z7;a3", 1},  // an end whose angle rounds just past the arc's
    {17, "H;a", 1},
    {17, "R;a", 0},
    {17, "F;a", 0},
    // 12: points on a sphere.
    {12, "F;Q;V;H;S", 1},
    {12, "K;S", 0},
    {12, "F;SX", 1, 1},
    {12, "F;X;S", 1, 1},
    // 6, 18: aligned points.
    {6, "A;F;B;G", 1},
    {6, "A;B;K", 0},
    {6, "A;B", 1},
    {6, "A;F;B;A2", 1},  // the first point coincides with the last
    {6, "A;F;A2", 1},
    {6, "A;K;B;A2", 0},
    {6, "A;F;X;B", 1, 1},
    {6, "F;M;B", 0},
    {6, "F;M;B", 1, 0, 0, 0, 4},
    {18, "A;B", 0},
    {18, "A;B;K", 1},
    {18, "A;F;B;A2", 0},
    // 7, 19: coinciding points.
    {7, "A;A2", 1},
    {7, "A;B", 0},
    {7, "A;X", 1, 1, 1, 2},
    {7, "X;A", 1, 1, 1, 1},
    {7, "X;X", 1, 1},
    {7, "A", 1},
    {7, "F;L", 1},  // 5e-5 apart
    {7, "F;M", 0},  // 0.01 apart
    {7, "F;M", 1, 0, 0, 0, 1},
    {19, "A;B", 1},
    {19, "A;A2", 0},
    {19, "X;X", 1, 1},
    {19, "A;X", 1, 1, 1, 2},
    // 8: pairwise coinciding points.
    {8, "A;B;A2;B", 1},
    {8, "A;B;B;A2", 0},
    {8, "A;X;A2;B", 1, 1, 1, 1},
    // 9, 20: midpoint.
    {9, "F;A;B", 1},
    {9, "K;A;D", 1},
    {9, "K;B;C", 1},
    {9, "A;B;F", 0},
    {9, "L;A;B", 0},  // 5e-5 from the midpoint, above 1e-6
    {9, "L;A;B", 1, 0, 0, 0, 4},
    {9, "F;A;X", 1, 1},
    {20, "A;B;F", 1},
    {20, "F;A;B", 0},
    {20, "F;A;X", 1, 1},
    // 10: images by a transformation.
    {10, "A;C;B;D;t", 1},
    {10, "A;C;D;B;t", 0},
    {10, "A;B;t3", 0},
    {10, "A;C;t3", 1},
    {10, "A;X;B;F;t", 1, 1},
    {10, "A;B;tX", 1, 1},
    // 11, 21: points in a plane.
    {11, "K;D;P1", 1},
    {11, "E;P1", 0},
    {11, "K;ABC", 1},
    {11, "K;oxy", 1},
    {11, "V;P3", 1},
    {11, "Y;P2", 1},
    {11, "K;PX", 1, 1},
    {11, "K;AFB", 1, 1},  // three aligned points make no plane
    {11, "L;ABE", 0},     // 5e-5 from the plane y = 0
    {11, "L;ABE", 1, 0, 0, 0, 1},
    {21, "E;P1", 1},
    {21, "K;P1", 0},
    {21, "K;AFB", 1, 1},
    // 22, 32: parallel lines.
    {22, "d;d2", 1},
    {22, "AB;CD;(FG)", 1},
    {22, "AB;AC", 0},
    {22, "d", 1},
    {22, "d;d9", 1, 1},
    {22, "d9;d", 1, 1},
    {22, "AB;AA2", 1, 1},
    {22, "AB;AM", 0},  // directions 0.005 apart
    {22, "AB;AM", 1, 0, 0, 0, 1},
    {32, "d", 1, 0, 0, 0, 0, "Cas douteux: Une seule droite"},
    {32, "d;AC", 1},
    {32, "d;d2", 0},
    // 23, 33: lines orthogonal to the last one.
    {23, "AB;AC", 1},
    {23, "AB;AE;d3", 1},
    {23, "AB;AD", 0},
    {23, "AB;d9", 1, 1},
    {23, "d9;AB", 1, 1},
    {33, "AB;d9", 1, 1, 0, 0, 0, "Cas douteux: La droite de référence est HS."},
    {33, "AB;AD", 1},
    {33, "AB;AC", 0},
    // 24: coinciding lines; 25: half-lines; 26: segments.
    {24, "d;AB;FG;(BH)", 1},
    {24, "d;d2", 0},
    {24, "AB;AC", 0},
    {24, "d;d9", 1, 1, 1, 2},
    {24, "d9;d9", 1, 1},
    {25, "[AB);[AF)", 1},
    {25, "[AB);[FB)", 0},
    {25, "[AB);[AH)", 0},
    {25, "[AE);[AV)", 1},
    {25, "[AV);oz", 1},
    {25, "[XA);[XB)", 0, 1},
    {25, "[AB);[XA)", 1, 1, 1, 2},
    {26, "AB;BA", 1},
    {26, "AB;[AB];AB", 1},
    {26, "AB;AF", 0},
    {26, "AB;XA", 1, 1, 1, 2},
    // 27-29: lines and a plane.
    {27, "AB;CD;d2;P1", 1},
    {27, "AE;P1", 0},
    {27, "AB;d9;CD;P1", 1, 1},
    {27, "AB;AE;P1", 0},
    {27, "AB;PX", 1, 1},
    {27, "AB;AFB", 1, 1},
    {27, "d2;P2", 0},  // parallel to z = 1, not in it
    {28, "d2;AB;P2", 1},
    {28, "AE;P2", 0},
    {29, "AE;oz;P1", 1},
    {29, "AE;AB;P1", 0},
    {29, "AB;P3", 1},
    // 30: secant lines; 31: coplanar lines.
    {30, "AB;AC", 1},
    {30, "AB;AE", 1},
    {30, "AB;CD", 0},
    {30, "AB;CE", 0},  // skew
    {30, "AB;d9", 0, 1},
    {31, "AB;CD;AC", 1},
    {31, "AB;CD", 1},
    {31, "AB;CE", 0},
    // 36: coinciding planes; 37: parallel planes.
    {36, "P1;ABC", 1},
    {36, "ABC;ACB", 1},  // the same plane with the opposite normal
    {36, "P1;oxy;ABD", 1},
    {36, "P1;P2", 0},
    {36, "P1;PX", 1, 1, 1, 2},
    {36, "P1;AFB", 1, 1, 1, 2},
    {37, "P1;P2;oxy", 1},
    {37, "P1;P3", 0},
    {37, "P1", 1, 1},
    {37, "P1;PX;P2", 1, 1},
    {37, "PX", 1, 1},
    // 41-43: circles.
    {41, "c;c2", 1},
    {41, "c;c3", 0},
    {41, "c;c5", 0},
    {41, "c", 1},
    {41, "c;cX", 1, 1, 1, 2},
    {41, "cX;cX", 1, 1},
    {42, "c;c2;P1", 1},
    {42, "c3;P1", 0},
    {42, "c4;c5;P2", 1},
    {42, "c4;P1", 0},
    {42, "c;PX", 1, 1},
    {43, "c;c3;c4;S", 1},  // two great circles and the section z = 1
    {43, "c5;S", 0},
    {43, "c;SX", 1, 1},
    {43, "cX;S", 1, 1},
    // 51: spheres; 52: truncated cones.
    {51, "S;S2", 1},
    {51, "S;S3", 0},
    {51, "S;SX", 1, 1, 1, 2},
    {52, "K1;K2", 1},
    {52, "K1;K3", 0},
    {52, "K1;K4", 1},  // radii 4 and 2 in a unit of 0.5
    {52, "K1;KX", 1, 1, 1, 2},
    // 55, 56: convex polygons.
    {55, "T;T2", 1},
    {55, "T;Q4", 0},
    {55, "T;T3", 0},
    {55, "T;T9", 1, 1, 1, 2},
    {55, "T9;T9", 1, 1},
    {56, "T3;Q4", 1},
    {56, "Q4;T", 1},
    {56, "T4;Q4", 0},
    {56, "T;T9", 1, 1},
    // 59: transformations; 71: frames.
    {59, "t;t2", 1},
    {59, "t;t3", 0},
    {59, "t;tX", 1, 1, 1, 2},
    {71, "Rxyz;Rp", 1},
    {71, "Rxyz;Rq", 0},
    // 61-64: numbers.
    {61, "s;7", 1},
    {61, "s;z", 1},  // 5e-5 apart
    {61, "s;7.001", 0},
    {61, "s;7.001", 1, 0, 0, 0, 1},
    {61, "1;1.03", 1, 0, 0, 0, 4},
    {61, "1;1.03", 0},
    {61, "s;nX", 1, 1, 1, 2},
    {61, "nX;nX", 1, 1},
    {62, "2;2", 1},
    {62, "s;r", 0},
    {62, "r;s", 1},
    {62, "r;nX", 1, 1},
    {63, "1;2", 0},
    {63, "s;r", 1},
    {64, "1;3;2", 0},
    {64, "1;2;3", 1},
    {64, "r;s;nX", 1, 1},
    {64, "nX;s;r", 0, 1},
    {64, "nX;nX;r", 1, 1},
    // Codes without a predicate never hold.
    {34, "A;B", 0},
    {60, "T", 0},
};

using Predicats = FigureDeReponses;

TEST_F(Predicats, GiveTheVerdictOfTheGeometry) {
  for (const CasPredicat& c : kCas) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " \"" + c.noms + "\" precision " + std::to_string(c.precision));
    const TResultat& r = Teste(c.code, c.noms, c.precision);
    ASSERT_EQ(int{r.Possible}, 1);
    EXPECT_EQ(int{r.Vrai}, c.vrai);
    EXPECT_EQ(int{r.Douteux}, c.douteux);
    EXPECT_EQ(int{r.ObjetInvalide}, c.invalide);
    EXPECT_EQ(int{r.Place}, c.place);
    const std::vector<std::string> boites = Boites();
    if (c.boite.empty())
      EXPECT_TRUE(boites.empty());
    else
      EXPECT_EQ(boites, std::vector<std::string>{c.boite});
  }
}

// A cone or a cylinder is compared as the truncated cone of the same bases, the apex being a
// base of radius 0; an answer that is a cone is checked this way.
TEST_F(Predicats, ConesAndCylindersCompareAsTruncatedCones) {
  Ligne("C1 cône de sommet E et de base de centre A et de rayon 2 (unité de longueur Uxyz)");
  Ligne("C2 cône de sommet E et de base de centre A et de rayon 2 (unité de longueur Uxyz)");
  Ligne("C3 cône de sommet E et de base de centre A et de rayon 1 (unité de longueur Uxyz)");
  Ligne("C4 cône de sommet A et de base de centre E et de rayon 2 (unité de longueur Uxyz)");
  Ligne("K5 tronc de cône de bases (E, 0) et (A, 2) (unité de longueur Uxyz)");
  Ligne("Y1 cylindre de rayon 1 et d'axe le segment [AE] (unité de longueur Uxyz)");
  Ligne("K6 tronc de cône de bases (A, 1) et (E, 1) (unité de longueur Uxyz)");
  Ligne("Y2 cylindre de rayon 2 et d'axe le segment [AE] (unité de longueur Uxyz)");
  const struct {
    const char* noms;
    int vrai;
  } cas[] = {
      {"C1;C2", 1}, {"C1;C3", 0}, {"C1;C4", 0}, {"C1;K5", 1}, {"K5;C1", 1},
      {"C1;K1", 0}, {"Y1;K6", 1}, {"Y1;Y2", 0}, {"Y2;C1", 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.noms);
    const TResultat& r = Teste(52, c.noms);
    ASSERT_EQ(int{r.Possible}, 1);
    EXPECT_EQ(int{r.Vrai}, c.vrai);
    EXPECT_EQ(int{r.Douteux}, 0);
    EXPECT_TRUE(Boites().empty());
  }
}

}  // namespace
}  // namespace trigonel::test
