/*
 * Builds one constructed point at a time in a small figure, recomputes it, and checks either its
 * coordinates or the reason for its refusal. The rows of kCas drive this: AjouteCas turns a row
 * into an object written straight into the figure's value and parent arrays, RecalculeObjet
 * computes it, and the parametrised test reads the result back from the object's entry. A new
 * figure is made for every row, so no row depends on another. A separate test compares the codes
 * in the table with the catalogue, so that a point construction cannot be added there without a
 * row here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "computation_fixture.h"
#include "compute/construction_families.h"
#include "compute/recomputation.h"
#include "record/object_entries.h"

namespace trigonel::test {
namespace {

// Coordinates of a valid result, compared with an absolute tolerance of 1e-9.
struct Attendu {
  Reel6 x, y, z;
};

struct CasPoint {
  const char* nom;
  std::uint8_t code;
  // Names in the fixture, in the order the construction expects. A line takes two places and a
  // plane three, filled either by points or by one object padded with "0": {"C", "E", "P", "0",
  // "0"} is the line CE and the plane object P. Naming a point twice, as in {"A", "A"}, makes a
  // degenerate line on purpose.
  std::vector<std::string> parents;
  // Parameters stored after the three coordinates. For the segment AB, {0.25, 0.01} become values
  // 4 and 5, and the first is the position t: A + 0.25 (B - A), with A (1, 0, 0) and B (0, 2, 0),
  // gives (0.75, 0.5, 0).
  std::vector<Reel6> valeurs;  // values 4 on
  // Flags copied whole into EtatObjet. 0 means angles in radians and, where a construction has two
  // solutions, the second one.
  std::uint16_t etat;
  // Whether this holds a value decides which branch of the test runs.
  std::optional<Attendu> point;  // or the reason
  // Compared only when point is empty; rows that expect coordinates carry 0 here.
  std::uint16_t motif;
};

// Makes angle parameters count as degrees: code 33 makes a quarter turn from 90 with this flag and
// from pi/2 without it. It does not reach every parameter. The circle row sets it too, yet its
// pi/6 stays in radians and gives (2 cos 30°, 2 sin 30°) = (r3, 1), and the 0.5 of the arc row is
// a fraction of the arc.
constexpr std::uint16_t kDeg = etat::kEnDegres;
// Asks for the first of two intersections: the line oF meets K at (2, 0, 0) with the flag and at
// (-2, 0, 0) without. A tangent line gives the same point both ways, but circles with one common
// point, such as K and K5, give it for one setting and reason 456 for the other. The "other than"
// rows leave the flag out, because their last parent names the intersection to exclude.
constexpr std::uint16_t kSol1 = etat::kVariante;
// Defined above kCas because the table's initialisers read it, and initialisation within a source
// file follows the order of declaration. Example: K and K2, of radius 2 about (0, 0, 0) and (2, 0,
// 0), meet at x = 1, y = ±sqrt(4 - 1).
const Reel6 r3 = std::sqrt(3.0);
const Reel6 r2 = std::sqrt(2.0);

// Expected coordinates worked out by hand from the fixture's values.
const std::vector<CasPoint> kCas = {
    {"free in space", 1, {}, {0.1}, 0, Attendu{9, 9, 9}, 0},
    {"integer coordinates in a frame", 2, {"R"}, {1, 1, 1, 1}, 0, Attendu{3, 5, 7}, 0},
    {"coordinates in a frame", 3, {"R"}, {0.5, -1, 2}, 0, Attendu{2, -1, 11}, 0},
    {"coordinates in Rxyz", 3, {"Rxyz"}, {0.5, -1, 2}, 0, Attendu{0.5, -1, 2}, 0},
    {"on a segment", 4, {"A", "B"}, {0.25, 0.01}, 0, Attendu{0.75, 0.5, 0}, 0},
    {"on a segment, t = 0", 4, {"A", "B"}, {0, 0.01}, 0, Attendu{1, 0, 0}, 0},
    {"on a segment, t = 1", 4, {"A", "B"}, {1, 0.01}, 0, Attendu{0, 2, 0}, 0},
    {"on a half-line", 5, {"A", "B"}, {2, 0.1}, 0, Attendu{-1, 4, 0}, 0},
    {"on a line object", 6, {"L", "0"}, {3, 0.1}, 0, Attendu{3, 0, 1}, 0},
    {"on a line of one point", 6, {"A", "A"}, {3, 0.1}, 0, std::nullopt, 454},
    {"integer abscissa on a line", 112, {"A", "F"}, {-2, 1}, 0, Attendu{-1, 0, 0}, 0},
    {"on a circle", 7, {"K"}, {3.14159265358979 / 6, 0.01}, kDeg, Attendu{r3, 1, 0}, 0},
    {"on an arc", 8, {"Arc"}, {0.5, 0.01}, kDeg, Attendu{r2, r2, 0}, 0},
    {"on a sphere", 200, {"S"}, {90, 0, 1}, kDeg, Attendu{0, 3, 0}, 0},
    {"on a sphere, latitude 90", 200, {"S"}, {37, 90, 1}, kDeg, Attendu{0, 0, 3}, 0},
    {"in a plane of three points", 52, {"A", "B", "C"}, {0.5, 0.25, 0.1}, 0, Attendu{0.25, 1, 0.75}, 0},
    {"in a plane with a frame", 52, {"PF", "0", "0"}, {2, 3, 0.1}, 0, Attendu{2, 3, 1}, 0},
    {"coordinates in a plane", 9, {"A", "B", "C"}, {0.5, 0.25}, 0, Attendu{0.25, 1, 0.75}, 0},
    {"abscissa on a line", 10, {"A", "B"}, {3}, 0, Attendu{-2, 6, 0}, 0},
    {"abscissa on a line of one point", 10, {"A", "A"}, {3}, 0, std::nullopt, 454},
    {"half-line at a distance, unit 2", 11, {"A", "F"}, {1.5}, 0, Attendu{4, 0, 0}, 0},
    {"half-line at a negative distance", 11, {"A", "F"}, {-1}, 0, std::nullopt, 440},
    {"half-line of one point", 11, {"A", "A"}, {1}, 0, std::nullopt, 433},
    {"two lines", 13, {"F", "H", "o", "D"}, {}, 0, Attendu{1.2, 1.6, 0}, 0},
    {"two parallel lines", 13, {"L", "0", "A", "F"}, {}, 0, std::nullopt, 477},
    {"two skew lines", 13, {"A", "F", "B", "C"}, {}, 0, std::nullopt, 479},
    {"two lines, one degenerate", 13, {"A", "A", "B", "C"}, {}, 0, std::nullopt, 454},
    {"line and plane", 72, {"C", "E", "P", "0", "0"}, {}, 0, Attendu{0.5, 0.5, 2}, 0},
    {"line parallel to the plane", 72, {"L", "0", "P", "0", "0"}, {}, 0, std::nullopt, 480},
    {"line and aligned plane", 72, {"C", "E", "A", "F", "G"}, {}, 0, std::nullopt, 476},
    {"line of one point and plane", 72, {"C", "C", "P", "0", "0"}, {}, 0, std::nullopt, 454},
    {"projection along a line", 186, {"E", "P", "0", "0", "C", "E"}, {}, 0, Attendu{0.5, 0.5, 2}, 0},
    {"projection along a parallel line", 186, {"E", "P", "0", "0", "L", "0"}, {}, 0, std::nullopt, 481},
    {"projection on an aligned plane", 186, {"E", "A", "F", "G", "C", "E"}, {}, 0, std::nullopt, 476},
    {"line through the centre, point 1", 14, {"o", "F", "K"}, {}, kSol1, Attendu{2, 0, 0}, 0},
    {"line through the centre, point 2", 14, {"o", "F", "K"}, {}, 0, Attendu{-2, 0, 0}, 0},
    {"tangent line, point 1", 14, {"B", "I", "K"}, {}, kSol1, Attendu{0, 2, 0}, 0},
    {"tangent line, point 2", 14, {"B", "I", "K"}, {}, 0, Attendu{0, 2, 0}, 0},
    {"line crossing the plane on the circle, 1", 14, {"J", "F", "K"}, {}, kSol1, Attendu{2, 0, 0}, 0},
    {"line crossing the plane on the circle, 2", 14, {"J", "F", "K"}, {}, 0, std::nullopt, 457},
    {"line crossing the plane off the circle", 14, {"C", "o", "K"}, {}, kSol1, std::nullopt, 446},
    {"line parallel to the plane, off it", 14, {"L", "0", "K"}, {}, kSol1, std::nullopt, 446},
    {"line and circle, degenerate line", 14, {"A", "A", "K"}, {}, kSol1, std::nullopt, 454},
    {"line and circle, other than", 15, {"o", "F", "K", "F"}, {}, 0, Attendu{-2, 0, 0}, 0},
    {"line and circle, other than an outsider", 15, {"o", "F", "K", "A"}, {}, 0, std::nullopt, 458},
    {"line crossing the plane, other than", 15, {"J", "F", "K", "F"}, {}, 0, std::nullopt, 457},
    {"circles of one plane, point 1", 16, {"K", "K2"}, {}, kSol1, Attendu{1, r3, 0}, 0},
    {"circles of one plane, point 2", 16, {"K", "K2"}, {}, 0, Attendu{1, -r3, 0}, 0},
    {"circles sharing a chord, point 1", 16, {"K", "K3"}, {}, kSol1, Attendu{1, r3, 0}, 0},
    {"circles sharing a chord, point 2", 16, {"K", "K3"}, {}, 0, Attendu{1, -r3, 0}, 0},
    {"circles with one common point", 16, {"K", "K5"}, {}, kSol1, Attendu{1, r3, 0}, 0},
    {"circles with one common point, 2", 16, {"K", "K5"}, {}, 0, std::nullopt, 456},
    {"circles with one common point, other root", 16, {"K", "K6"}, {}, kSol1, Attendu{1, -r3, 0}, 0},
    {"concentric circles", 16, {"K", "K7"}, {}, kSol1, std::nullopt, 447},
    {"circles of parallel planes", 16, {"K", "K8"}, {}, kSol1, std::nullopt, 447},
    {"circles, other than", 17, {"K", "K2", "M1"}, {}, 0, Attendu{1, -r3, 0}, 0},
    {"circles sharing a chord, other than", 17, {"K", "K3", "M1"}, {}, 0, Attendu{1, -r3, 0}, 0},
    {"circles with one common point, other than", 17, {"K", "K5", "M1"}, {}, 0, std::nullopt, 456},
    {"circles, other than an outsider", 17, {"K", "K2", "A"}, {}, 0, std::nullopt, 458},
    {"line through the sphere's centre, 1", 196, {"o", "F", "S"}, {}, kSol1, Attendu{3, 0, 0}, 0},
    {"line through the sphere's centre, 2", 196, {"o", "F", "S"}, {}, 0, Attendu{-3, 0, 0}, 0},
    {"line object and sphere", 196, {"L", "0", "S"}, {}, kSol1, Attendu{std::sqrt(8.0), 0, 1}, 0},
    {"line missing the sphere", 196, {"G", "N", "S"}, {}, kSol1, std::nullopt, 499},
    {"line and sphere, degenerate line", 196, {"G", "G", "S"}, {}, kSol1, std::nullopt, 454},
    {"line and sphere, other than", 197, {"o", "F", "S", "F3"}, {}, 0, Attendu{-3, 0, 0}, 0},
    {"line and sphere, other than an outsider", 197, {"o", "F", "S", "A"}, {}, 0, std::nullopt, 458},
    {"midpoint", 18, {"A", "B"}, {}, 0, Attendu{0.5, 1, 0}, 0},
    {"centroid", 19, {"A", "B", "C"}, {}, 0, Attendu{1.0 / 3, 2.0 / 3, 1}, 0},
    {"centroid of aligned points", 19, {"A", "F", "G"}, {}, 0, std::nullopt, 435},
    {"incentre of the 3-4-5 triangle", 20, {"o", "G", "T3"}, {}, 0, Attendu{1, 1, 0}, 0},
    {"incentre, equilateral", 20, {"A", "Y1", "Z1"}, {}, 0, Attendu{1.0 / 3, 1.0 / 3, 1.0 / 3}, 0},
    {"incentre of aligned points", 20, {"A", "F", "G"}, {}, 0, std::nullopt, 435},
    {"circumcentre of the 3-4-5 triangle", 21, {"o", "G", "T3"}, {}, 0, Attendu{2, 1.5, 0}, 0},
    {"circumcentre, equilateral", 21, {"A", "Y1", "Z1"}, {}, 0, Attendu{1.0 / 3, 1.0 / 3, 1.0 / 3}, 0},
    {"circumcentre of aligned points", 21, {"A", "F", "G"}, {}, 0, std::nullopt, 435},
    {"orthocentre of the 3-4-5 triangle", 22, {"o", "G", "T3"}, {}, 0, Attendu{0, 0, 0}, 0},
    {"orthocentre, equilateral", 22, {"A", "Y1", "Z1"}, {}, 0, Attendu{1.0 / 3, 1.0 / 3, 1.0 / 3}, 0},
    {"orthocentre of aligned points", 22, {"A", "F", "G"}, {}, 0, std::nullopt, 435},
    {"centre of a circle", 23, {"K2"}, {}, 0, Attendu{2, 0, 0}, 0},
    {"barycentre", 24, {"A", "B"}, {1, 3}, 0, Attendu{0.25, 1.5, 0}, 0},
    {"barycentre of weights 1 and -1", 24, {"A", "B"}, {1, -1}, 0, std::nullopt, 438},
    {"translation by a vector", 27, {"A"}, {1, 2, 3}, 0, Attendu{2, 2, 3}, 0},
    {"translation by two points", 153, {"E", "A", "B"}, {}, 0, Attendu{0, 3, 1}, 0},
    {"axial symmetry", 28, {"E", "o", "F"}, {}, 0, Attendu{1, -1, -1}, 0},
    {"axial symmetry, degenerate axis", 28, {"E", "A", "A"}, {}, 0, std::nullopt, 454},
    {"central symmetry", 29, {"E", "A"}, {}, 0, Attendu{1, -1, -1}, 0},
    {"homothety of ratio 3", 30, {"E", "A"}, {3}, 0, Attendu{1, 3, 3}, 0},
    {"homothety of ratio 0", 30, {"E", "A"}, {0}, 0, std::nullopt, 439},
    {"homothety by a point and its image", 31, {"E", "o", "F", "G"}, {}, 0, Attendu{2, 2, 2}, 0},
    {"homothety with A' = A", 31, {"E", "o", "F", "F"}, {}, 0, Attendu{1, 1, 1}, 0},
    {"homothety with A' off the line OA", 31, {"E", "o", "F", "B"}, {}, 0, std::nullopt, 436},
    {"homothety with A = O", 31, {"E", "o", "o", "F"}, {}, 0, std::nullopt, 473},
    {"projection on a line", 32, {"E", "o", "F"}, {}, 0, Attendu{1, 0, 0}, 0},
    {"projection on a degenerate line", 32, {"E", "F", "F"}, {}, 0, std::nullopt, 454},
    {"rotation by 90 degrees about z", 33, {"A", "o", "Z1"}, {90}, kDeg, Attendu{0, 1, 0}, 0},
    {"rotation by pi/2 radians about z", 33, {"E", "o", "Z1"}, {3.14159265358979 / 2}, 0, Attendu{-1, 1, 1}, 0},
    {"rotation about a degenerate axis", 33, {"E", "o", "o"}, {1}, 0, std::nullopt, 454},
    {"image by a transformation", 35, {"A", "T"}, {}, 0, Attendu{2, 2, 3}, 0},
    {"symmetry in a plane", 36, {"E", "P", "0", "0"}, {}, 0, Attendu{1, 1, 3}, 0},
    {"symmetry in a plane of three points", 36, {"E", "o", "F", "B"}, {}, 0, Attendu{1, 1, -1}, 0},
    {"symmetry in an aligned plane", 36, {"E", "A", "F", "G"}, {}, 0, std::nullopt, 476},
    {"projection on a plane", 37, {"E", "P", "0", "0"}, {}, 0, Attendu{1, 1, 2}, 0},
    {"projection on an aligned plane", 37, {"E", "A", "F", "G"}, {}, 0, std::nullopt, 476},
    // Its geometry lives with the points in polygons, not built yet.
    {"in a polygon (not built yet)", 182, {"K"}, {0.5, 0.5, 0.01}, 0, std::nullopt, 432},
};

// Empty on purpose: the figure is a local of the test body, so the fixture class has no state to
// reset between rows.
class PointConstructions : public ::testing::TestWithParam<CasPoint> {};

// Adds the case's point with the coordinates (9, 9, 9), recomputes it, and returns it.
TNumeroObjet AjouteCas(FigureDeCalcul& f, const CasPoint& cas) {
  // 9 serves as a marker. Apart from the free point, which must keep its place, no row expects a
  // coordinate of 9, so a 9 read back shows that nothing was written.
  std::vector<Reel6> valeurs = {9, 9, 9};
  valeurs.insert(valeurs.end(), cas.valeurs.begin(), cas.valeurs.end());
  // Created without parents; values and parents are appended by hand below. The entry's start
  // indices are not set here, so they have to come from this call, and no other object may be
  // added before the appending is done.
  const TNumeroObjet n = f.Ajoute(genres::kPoint, cas.code, "X", {});
  TFigure& fig = *f;
  TObjectEntry& e = fig.EntreesObjets[n];
  // The count includes the three coordinates: a point on a segment has 5 values.
  e.nbReels = static_cast<std::uint8_t>(valeurs.size());
  // dernierReel is the index of the last value in use, so it is advanced before each write.
  for (Reel6 v : valeurs) fig.ValeursObjets[++fig.dernierReel] = v;
  e.nbParents = static_cast<std::uint8_t>(cas.parents.size());
  for (const std::string& p : cas.parents) fig.ParentsObjets[++fig.dernierParent] = f.Numero(p);
  e.EtatObjet = cas.etat;
  // A barycentre has one weight per parent, so its count depends on the row and not on its code.
  // With A, B and weights 1, 3 it is 2, and the point is (A + 3B) / 4 = (0.25, 1.5, 0).
  const unsigned parametres =
      cas.code == constructions::kBarycentre ? cas.parents.size() : LitNombreParametres(cas.code);
  f.Constantes(n, parametres);
  // This construction measures a length, so it needs a unit object. The fixture's unit is worth 2:
  // a distance of 1.5 from A, at x = 1, towards F ends at x = 1 + 1.5 * 2 = 4.
  if (cas.code == constructions::kPointSurDemiDroiteADistance) e.unite = f.U;
  return n;
}

TEST_P(PointConstructions, GiveTheirCoordinatesOrTheirReason) {
  const CasPoint& cas = GetParam();
  FigureDeCalcul f;
  const TNumeroObjet n = AjouteCas(f, cas);
  RecalculeObjet(*f, n);
  const TObjectEntry& e = f->EntreesObjets[n];
  if (cas.point) {
    // Stops here on an invalid point, whose leftover coordinates would otherwise add three
    // misleading failures after the reason.
    ASSERT_EQ(e.nonvalide, 0) << "reason " << e.motif;
    EXPECT_NEAR(LitReelObjet1(n, *f), cas.point->x, 1e-9);
    EXPECT_NEAR(LitReelObjet2(n, *f), cas.point->y, 1e-9);
    EXPECT_NEAR(LitReelObjet3(n, *f), cas.point->z, 1e-9);
  } else {
    EXPECT_EQ(e.nonvalide, 1);
    // Reasons are specific to the construction, so similar faults can differ: two equal points
    // give 454 for a line but 433 for the half-line of code 11, and aligned points give 435 for a
    // triangle's centre but 476 for a plane.
    EXPECT_EQ(e.motif, cas.motif);
    // An invalid point keeps its coordinates.
    EXPECT_EQ(LitReelObjet1(n, *f), 9);
    // Exact equality is right here, since the stored 9 must not have gone through any arithmetic.
    EXPECT_EQ(LitReelObjet2(n, *f), 9);
    EXPECT_EQ(LitReelObjet3(n, *f), 9);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PointConstructions, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<CasPoint>& info) {
                           std::string nom;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "on a segment, t = 0" becomes on_a_segment__t___0. The cast
                           // matters because isalnum is undefined for negative char values.
                           for (const char ch : std::string(info.param.nom))
                             nom += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           // The index keeps names unique, as GoogleTest requires: "projection on
                           // an aligned plane" occurs twice, for codes 186 and 37. Inserting a row
                           // renumbers those after it, which affects filters that use full names.
                           return std::to_string(info.index) + "_" + nom;
                         });

// A row that expects a refusal counts as coverage too, which is how code 182 passes.
TEST(PointConstructionsTable, CoversEveryPointCodeOfTheCatalogue) {
  std::set<unsigned> couverts;
  for (const CasPoint& cas : kCas) couverts.insert(cas.code);
  for (const TConstruction& c : kCatalogue) {
    if (c.genre != genres::kPoint) continue;
    // EXPECT lets the loop go on, so one run lists all the codes without a row. The conversion to
    // int prints the code as a number even if it is stored in a byte.
    EXPECT_TRUE(couverts.count(c.code)) << "no case for point code " << int(c.code);
    // The family lookup must agree with the catalogue's genre, whether or not the code has a row.
    EXPECT_EQ(FamilleDeConstruction(c.code), TFamille::kPoint) << int(c.code);
  }
}

}  // namespace
}  // namespace trigonel::test
