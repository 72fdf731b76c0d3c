// Polyhedra and polygons built from figure texts: the faces, edges and vertices the hull
// builder finds, the reasons of degenerate inputs, the inside test, areas, volumes and
// perimeters computed by hand.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "record/message_parameters.h"
#include "solids/convex_hull.h"
#include "compute/solid_services.h"
#include "solids/solid_table.h"
#include "language/engine_startup.h"
#include "record/figure_record.h"
#include "language/parsed_line.h"
#include "record/object_entries.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "solid_figure_fixture.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

// Builds solids from points and lines of the figure language and compares them with results worked
// out by hand. Each row of the table goes through two tests: one reads the solid's record and
// checks its counts, geometry and inside test, the other asks the figure language for its area and
// its perimeter or volume. A row with a nonzero motif must give an invalid object with that
// reason, and its measures are skipped. A separate test at the end fills the figure's solid slots
// and checks that one more is refused.
struct CasConvexe {
  const char* nom;
  std::vector<Sommet> points;
  std::vector<std::string> lignes;  // UTF-8; the solid is named K
  std::uint16_t motif = 0;          // 0: valid
  // A polygon counts 2 faces, one for each side of its plane, and has as many edges as vertices.
  unsigned sommets = 0, aretes = 0, faces = 0;
  // Perimetre is compared only for polygons and volume only for polyhedra, so the other one stays
  // 0 in a row.
  Reel6 aire = 0, volume = 0, perimetre = 0;
  // Left empty, neither message parameter is compared.
  const char* message1 = "";
  const char* message2 = "";
};

// Half diagonals, slanted faces and regular polygons give these roots, so the table can state
// exact expressions instead of rounded decimals.
const Reel6 r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);

// Three faces are right triangles of area 0.5 and the fourth is equilateral with side r2 and area
// r3 / 2, hence 1.5 + r3 / 2 in the table; the volume is 1/6.
const std::vector<Sommet> kTetraedre = {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 0, 1, 0}, {"D", 0, 0, 1}};
// A to D go round the bottom and E to H lie above them in the same order. Rows add points to this
// cube, and their text lines decide which names become vertices.
const std::vector<Sommet> kCube = {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 1, 1, 0}, {"D", 0, 1, 0},
                                   {"E", 0, 0, 1}, {"F", 1, 0, 1}, {"G", 1, 1, 1}, {"H", 0, 1, 1}};

// Takes the list by value, so the shared constants stay as they are.
std::vector<Sommet> Plus(std::vector<Sommet> v, std::initializer_list<Sommet> autres) {
  v.insert(v.end(), autres);
  return v;
}

// The expected values follow from elementary geometry. The square pyramid has a base of 4 and four
// triangles of base 2 and slant height sqrt(1 + 9), giving 4 + 4 * sqrt(10) and volume 4 * 3 / 3 =
// 4. The prism's square has its vertices at distance 1 from the axis, so side r2 and area 2: two
// bases make 4, four sides of r2 * 2 make 8 * r2, and the volume is 2 * 2. The overlapping cubes
// share a cube of side 0.5, with area 6 * 0.25 and volume 0.125.
const std::vector<CasConvexe>& Cas() {
  static const std::vector<CasConvexe> cas = {
      {"tetrahedron", kTetraedre, {"K polyèdre convexe de sommets ABCD"}, 0, 4, 6, 4, 1.5 + r3 / 2, 1.0 / 6},
      {"cube", kCube, {"K polyèdre convexe de sommets ABCDEFGH"}, 0, 8, 12, 6, 6, 1},
      {"square pyramid",
       {{"A", 0, 0, 0}, {"B", 2, 0, 0}, {"C", 2, 2, 0}, {"D", 0, 2, 0}, {"S", 1, 1, 3}},
       {"K polyèdre convexe de sommets SABCD"},
       0, 5, 8, 5, 4 + 4 * std::sqrt(10.0), 4},
      {"regular prism on a square",
       {{"O", 0, 0, 0}, {"H", 0, 0, 1}, {"B", 1, 0, 0}},
       {"K prisme régulier d'axe (OH), hauteur 2, base de sommet B à 4 côtés (unité de longueur Uxyz)"},
       0, 8, 12, 6, 4 + 8 * r2, 4},
      {"regular pyramid on a square",
       {{"O", 0, 0, 0}, {"H", 0, 0, 1}, {"B", 1, 0, 0}},
       {"K pyramide régulière d'axe (OH), hauteur 3, base de sommet B à 4 côtés (unité de longueur Uxyz)"},
       0, 5, 8, 5, 2 + 4 * (r2 / 2) * std::sqrt(9 + 0.5), 2},
      {"hull drops an inner point", Plus(kCube, {{"I", 0.5, 0.5, 0.5}}),
       {"K polyèdre enveloppe convexe de ABCDEFGHI"}, 0, 8, 12, 6, 6, 1},
      {"hull drops a point on an edge", Plus(kCube, {{"I", 0.5, 0, 0}}),
       {"K polyèdre enveloppe convexe de ABCDEFGHI"}, 0, 8, 12, 6, 6, 1},
      {"triangle", {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 0, 1, 0}}, {"K polygone convexe de sommets ABC"},
       0, 3, 3, 2, 0.5, 0, 2 + r2},
      {"square", {{"A", 0, 0, 1}, {"B", 2, 0, 1}, {"C", 2, 2, 1}, {"D", 0, 2, 1}},
       {"K polygone convexe de sommets ABCD"}, 0, 4, 4, 2, 4, 0, 8},
      {"square given out of order", {{"A", 0, 0, 1}, {"B", 2, 2, 1}, {"C", 2, 0, 1}, {"D", 0, 2, 1}},
       {"K polygone convexe de sommets ABCD"}, 0, 4, 4, 2, 4, 0, 8},
      {"polygon drops a repeated point", {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 0, 1, 0}, {"E", 1, 0, 0}},
       {"K polygone convexe de sommets ABCE"}, 0, 3, 3, 2, 0.5, 0, 2 + r2},
      {"regular hexagon", {{"O", 0, 0, 0}, {"H", 0, 0, 1}, {"B", 1, 0, 0}},
       {"K polygone régulier d'axe (OH), de sommet B, à 6 côtés"}, 0, 6, 6, 2, 3 * r3 / 2, 0, 6},
      {"section of a cube across its middle",
       Plus(kCube, {{"I", 0, 0, 0.5}, {"J", 1, 0, 0.5}, {"L", 0, 1, 0.5}}),
       {"Q polyèdre convexe de sommets ABCDEFGH", "K section du polyèdre Q par le plan IJL"}, 0, 4, 4, 2, 1, 0, 4},
      {"section of a cube through a diagonal plane", kCube,
       {"Q polyèdre convexe de sommets ABCDEFGH", "K section du polyèdre Q par le plan ACG"}, 0, 4, 4, 2, r2, 0,
       2 + 2 * r2},
      {"cube cut by a half-space", Plus(kCube, {{"I", 0, 0, 0.5}, {"J", 1, 0, 0.5}, {"L", 0, 1, 0.5}}),
       {"Q polyèdre convexe de sommets ABCDEFGH", "K intersection du polyèdre Q et du demi-espace (IJL,A)"}, 0, 8,
       12, 6, 4, 0.5},
      {"cube inside a half-space", Plus(kCube, {{"I", 0, 0, 2}, {"J", 1, 0, 2}, {"L", 0, 1, 2}}),
       {"Q polyèdre convexe de sommets ABCDEFGH", "K intersection du polyèdre Q et du demi-espace (IJL,A)"}, 0, 8,
       12, 6, 6, 1},
      {"two overlapping cubes",
       Plus(kCube, {{"I", 0.5, 0.5, 0.5}, {"J", 1.5, 0.5, 0.5}, {"L", 1.5, 1.5, 0.5}, {"M", 0.5, 1.5, 0.5},
                    {"N", 0.5, 0.5, 1.5}, {"O", 1.5, 0.5, 1.5}, {"P", 1.5, 1.5, 1.5}, {"R", 0.5, 1.5, 1.5}}),
       {"Q polyèdre convexe de sommets ABCDEFGH", "T polyèdre convexe de sommets IJLMNOPR",
        "K intersection des polyèdres Q et T"},
       0, 8, 12, 6, 1.5, 0.125},
      // Degenerate inputs and their reasons.
      {"section plane missing the cube", Plus(kCube, {{"I", 0, 0, 2}, {"J", 1, 0, 2}, {"L", 0, 1, 2}}),
       {"Q polyèdre convexe de sommets ABCDEFGH", "K section du polyèdre Q par le plan IJL"}, 492},
      {"half-space point on its plane", Plus(kCube, {{"I", 0, 0, 0.5}, {"J", 1, 0, 0.5}, {"L", 0, 1, 0.5}}),
       {"Q polyèdre convexe de sommets ABCDEFGH", "K intersection du polyèdre Q et du demi-espace (IJL,I)"}, 504},
      {"half-space missing the cube", Plus(kCube, {{"I", 0, 0, 2}, {"J", 1, 0, 2}, {"L", 0, 1, 2}, {"M", 0, 0, 3}}),
       {"Q polyèdre convexe de sommets ABCDEFGH", "K intersection du polyèdre Q et du demi-espace (IJL,M)"}, 493},
      {"cubes touching along a face",
       Plus(kCube, {{"I", 1, 0, 0}, {"J", 2, 0, 0}, {"L", 2, 1, 0}, {"M", 1, 1, 0}, {"N", 1, 0, 1}, {"O", 2, 0, 1},
                    {"P", 2, 1, 1}, {"R", 1, 1, 1}}),
       {"Q polyèdre convexe de sommets ABCDEFGH", "T polyèdre convexe de sommets IJLMNOPR",
        "K intersection des polyèdres Q et T"},
       495},
      {"aligned polygon", {{"A", 0, 0, 0}, {"B", 1, 1, 1}, {"C", 2, 2, 2}}, {"K polygone convexe de sommets ABC"},
       501},
      {"polygon off its plane", Plus(kTetraedre, {}), {"K polygone convexe de sommets ABCD"}, 502},
      {"coplanar polyhedron", {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 1, 1, 0}, {"D", 0, 1, 0}},
       {"K polyèdre convexe de sommets ABCD"}, 462},
      {"aligned polyhedron", {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 2, 0, 0}, {"D", 3, 0, 0}},
       {"K polyèdre convexe de sommets ABCD"}, 501},
      {"repeated polyhedron vertex", Plus(kTetraedre, {{"E", 0, 0, 0}}), {"K polyèdre convexe de sommets AEBCD"},
       509, 0, 0, 0, 0, 0, 0, "A", "E"},
      {"repeated vertex on a side of the first face", Plus(kTetraedre, {{"E", 0, 1, 0}}),
       {"K polyèdre convexe de sommets ABCDE"}, 508, 0, 0, 0, 0, 0, 0, "E", "AC"},
      {"polyhedron vertex inside", Plus(kTetraedre, {{"E", 0.1, 0.1, 0.1}}),
       {"K polyèdre convexe de sommets ABCDE"}, 494, 0, 0, 0, 0, 0, 0, "E", "ABCD"},
      {"polyhedron vertex on an edge",
       {{"A", 0, 0, 0}, {"B", 2, 0, 0}, {"C", 1, 0, 0}, {"D", 0, 1, 0}, {"E", 0, 0, 1}},
       {"K polyèdre convexe de sommets ABCDE"}, 508, 0, 0, 0, 0, 0, 0, "C", "AB"},
      {"polygon vertex inside", {{"A", 0, 0, 0}, {"B", 2, 0, 0}, {"C", 0, 2, 0}, {"E", 0.5, 0.5, 0}},
       {"K polygone convexe de sommets ABCE"}, 496, 0, 0, 0, 0, 0, 0, "E", "ABC"},
      {"regular polygon of 2.9999999 sides", {{"O", 0, 0, 0}, {"H", 0, 0, 1}, {"B", 1, 0, 0}},
       {"K polygone régulier d'axe (OH), de sommet B, à 2.9999999 côtés"}, 0, 3, 3, 2, 3 * r3 / 4, 0, 3 * r3},
      {"regular polygon about its own vertex", {{"O", 0, 0, 0}, {"H", 0, 0, 1}, {"B", 0, 0, 2}},
       {"K polygone régulier d'axe (OH), de sommet B, à 5 côtés"}, 487},
  };
  return cas;
}

class SolidesConvexes : public FigureDeSolides<CasConvexe> {
 protected:
  // This overload hides the base's function of the same name, so the call has to name the base
  // class.
  TNumeroObjet Construit(const CasConvexe& c) { return FigureDeSolides::Construit(c.points, c.lignes); }
};

TEST_P(SolidesConvexes, HullMatchesTheHandCount) {
  const CasConvexe& c = GetParam();
  const TNumeroObjet k = Construit(c);
  ASSERT_NE(k, 0);
  const TObjectEntry& e = figure_->EntreesObjets[k];
  // Checked before the reason, so an invalid solid must hold a slot as well.
  ASSERT_NE(e.solide, 0);
  if (c.motif != 0) {
    EXPECT_EQ(e.nonvalide, 1);
    EXPECT_EQ(e.motif, c.motif);
    if (*c.message1 != '\0') {
      EXPECT_EQ(ParametreMessage1.texte(), c.message1);
      EXPECT_EQ(ParametreMessage2.texte(), c.message2);
    }
    // The record's contents are compared only for valid solids.
    return;
  }
  ASSERT_EQ(e.nonvalide, 0) << e.motif;
  const TConvexSolid& s = *LitConvexe(*figure_, k);
  EXPECT_EQ(s.nbSommets, c.sommets);
  EXPECT_EQ(s.nbAretes, c.aretes);
  EXPECT_EQ(s.nbFaces, c.faces);
  EXPECT_NEAR(AireConvexe(s), c.aire, 1e-9);
  if (s.polygone) {
    EXPECT_NEAR(PerimetrePolygone(s), c.perimetre, 1e-9);
  } else {
    EXPECT_NEAR(VolumeConvexe(s), c.volume, 1e-9);
  }

  // Every face: a unit outward normal, its vertices on its plane and counter-clockwise seen
  // from outside, every vertex of the solid on the inner side.
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    const TConvexFace& face = s.faces[f];
    EXPECT_NEAR(face.a * face.a + face.b * face.b + face.c * face.c, 1, 1e-12);
    // The vertex list repeats its first entry at the end, which is what lets side i be read as
    // entries i and i + 1 without a special case for the last one.
    EXPECT_EQ(face.sommetsFace[face.nbCotes + 1u], face.sommetsFace[1]);
    // On the last side of a triangle i is 3, q is entry 4, the repeat of entry 1, and i + 2 = 5 is
    // past the end, so t is taken from entry 2.
    for (unsigned i = 1; i <= face.nbCotes; ++i) {
      const TPointSolide& p = s.sommets[face.sommetsFace[i]];
      const TPointSolide& q = s.sommets[face.sommetsFace[i + 1]];
      EXPECT_NEAR(face.a * p.x + face.b * p.y + face.c * p.z + face.d, 0, 1e-9);
      // The turn at q toward the next vertex is to the left about the normal.
      const TPointSolide& t = s.sommets[face.sommetsFace[i + 2 <= face.nbCotes + 1u ? i + 2 : 2]];
      const Reel6 ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
      const Reel6 vx = t.x - q.x, vy = t.y - q.y, vz = t.z - q.z;
      // This is the normal's scalar product with u x v, positive for a left turn. On the unit cube
      // two successive sides give 1. Three aligned vertices would give 0, so the check also fails
      // if a vertex is left in the middle of a side.
      const Reel6 tour = face.a * (uy * vz - uz * vy) + face.b * (uz * vx - ux * vz) + face.c * (ux * vy - uy * vx);
      EXPECT_GT(tour, 1e-9) << "face " << f << " side " << i;
    }
    // With outward normals no vertex may lie above any face, which is what makes the solid convex;
    // 1e-9 leaves room for rounding.
    for (unsigned v = 1; v <= s.nbSommets; ++v) {
      const TPointSolide& p = s.sommets[v];
      EXPECT_LE(face.a * p.x + face.b * p.y + face.c * p.z + face.d, 1e-9);
    }
  }
  // Every edge joins two faces, each of which has it as a side.
  for (unsigned i = 1; i <= s.nbAretes; ++i) {
    const TConvexEdge& a = s.aretes[i];
    // The larger vertex number comes first, the same order as in the reference builder.
    EXPECT_GT(a.sommet1, a.sommet2);
    // The reference builder gives a new edge the same face twice until a second one is found, so
    // equal numbers would reveal an edge left open.
    EXPECT_NE(a.face1, a.face2);
    for (const unsigned f : {a.face1, a.face2}) {
      const TConvexFace& face = s.faces[f];
      // Both directions are accepted, because the two faces run along their common edge in
      // opposite ways.
      bool cote = false;
      for (unsigned j = 1; j <= face.nbCotes; ++j) {
        const unsigned u = face.sommetsFace[j], w = face.sommetsFace[j + 1];
        cote = cote || (u == a.sommet1 && w == a.sommet2) || (u == a.sommet2 && w == a.sommet1);
      }
      EXPECT_TRUE(cote) << "edge " << i << " face " << f;
    }
  }
  // Inside: the centroid and points just inside; outside: a point beyond each face.
  EXPECT_TRUE(InterieurSolide(*figure_, k, s.centre.x, s.centre.y, s.centre.z));
  // Points on the boundary count as inside, so each vertex has to pass.
  for (unsigned v = 1; v <= s.nbSommets; ++v) {
    const TPointSolide& p = s.sommets[v];
    EXPECT_TRUE(InterieurSolide(*figure_, k, p.x, p.y, p.z)) << "vertex " << v;
  }
  // The normal has length 1, so the point tried is 1e-3 above the face and outside whatever the
  // other faces are. A polygon's two faces have opposite normals, so it is tried on both sides of
  // its plane.
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    const TConvexFace& face = s.faces[f];
    const TPointSolide& p = s.sommets[face.sommetsFace[1]];
    EXPECT_FALSE(InterieurSolide(*figure_, k, p.x + 1e-3 * face.a, p.y + 1e-3 * face.b, p.z + 1e-3 * face.c));
  }
}

// The measures of the figure language divide by the unit's square or cube.
TEST_P(SolidesConvexes, MeasuresOfTheFigureLanguage) {
  const CasConvexe& c = GetParam();
  // A row with a reason has no measures to compare.
  if (c.motif != 0) GTEST_SKIP();
  const TNumeroObjet k = Construit(c);
  ASSERT_NE(k, 0);
  // The measure becomes an object of the figure, and its value is read from ValeursObjets at the
  // object's indiceReels. It is compared directly with the table's area, as the unit here is that
  // of the coordinates.
  Ligne("a aire du convexe K (unité de longueur Uxyz)");
  const TNumeroObjet a = DonneNumeroObjetNomme("a", *figure_);
  ASSERT_NE(a, 0);
  EXPECT_EQ(figure_->EntreesObjets[a].nonvalide, 0);
  EXPECT_NEAR(figure_->ValeursObjets[figure_->EntreesObjets[a].indiceReels], c.aire, 1e-9);
  // Rows carry no polygon flag; 2 faces identify one, since a polyhedron has at least 4.
  if (c.faces == 2) {
    Ligne("p périmètre du polygone K (unité de longueur Uxyz)");
    const TNumeroObjet p = DonneNumeroObjetNomme("p", *figure_);
    ASSERT_NE(p, 0);
    EXPECT_NEAR(figure_->ValeursObjets[figure_->EntreesObjets[p].indiceReels], c.perimetre, 1e-9);
  } else {
    Ligne("v volume du solide K (unité de longueur Uxyz)");
    const TNumeroObjet v = DonneNumeroObjetNomme("v", *figure_);
    ASSERT_NE(v, 0);
    EXPECT_NEAR(figure_->ValeursObjets[figure_->EntreesObjets[v].indiceReels], c.volume, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SolidesConvexes, ::testing::ValuesIn(Cas()), [](const auto& info) {
  std::string nom = info.param.nom;
  // Test names may hold only letters, digits and underscores, so "regular polygon of 2.9999999
  // sides" becomes "regular_polygon_of_2_9999999_sides". Two rows that differ only in punctuation
  // would get the same name. The cast is needed because isalnum is undefined for negative values.
  for (char& ch : nom)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return nom;
});

}  // namespace
}  // namespace trigonel

namespace trigonel {
namespace {

// Every solid-bearing object takes one of the figure's 100 slots; the 101st is refused.
TEST(TableDesSolides, TheHundredAndFirstSolidIsRefused) {
  platform::headless::Reset();
  InitialiseMoteur();
  std::string nom;
  TFigure* figure = CREEFIGUREVUSANSFENETRE(nom);
  ASSERT_NE(figure, nullptr);
  for (const char* p : {"A", "B", "C"}) {
    ASSERT_EQ(EXECUTELIGNEFIGURE(figure, std::string(p) + " point libre dans l'espace", 1), 0);
  }
  // B and C get coordinates of their own so that ABC is a real triangle; the validity checks below
  // depend on it. The text goes straight to the engine with è as the single cp1252 byte E8, and
  // the escape ends there because t is not a hexadecimal digit.
  EXECUTELIGNEFIGURE(figure, "Objet libre B, param\xe8tres: 1, 0, 0", 1);
  EXECUTELIGNEFIGURE(figure, "Objet libre C, param\xe8tres: 0, 1, 0", 1);
  // All the polygons use the same three points, so the figure needs few other objects and the
  // solid slots are what runs out.
  for (int i = 1; i <= 100; ++i)
    ASSERT_EQ(EXECUTELIGNEFIGURE(figure, "K" + std::to_string(i) + " polygone convexe de sommets ABC", 1), 0) << i;
  // A set drops duplicates, so a size of 100 shows that no two objects share a slot, and the count
  // of 0 that none went without one.
  std::set<unsigned> slots;
  for (int i = 1; i <= 100; ++i) {
    const TObjectEntry& e = figure->EntreesObjets[DonneNumeroObjetNomme("K" + std::to_string(i), *figure)];
    slots.insert(e.solide);
    EXPECT_EQ(e.nonvalide, 0);
    const TConvexSolid* s = LitConvexe(*figure, DonneNumeroObjetNomme("K" + std::to_string(i), *figure));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->polygone, 1);
  }
  EXPECT_EQ(slots.size(), 100u);
  EXPECT_EQ(slots.count(0), 0u);
  // Emptied here so that the first box read below comes from the refused line.
  platform::headless::ClearMessageBoxes();
  EXPECT_EQ(EXECUTELIGNEFIGURE(figure, "K101 polygone convexe de sommets ABC", 1), kCreationEchouee);
  ASSERT_FALSE(platform::headless::MessageBoxes().empty());
  EXPECT_EQ(platform::headless::MessageBoxes().front().text, platform::Ansi<"Structure saturée">());
  // The refused object must leave no entry behind: looking up its name gives 0, the number for no
  // object.
  EXPECT_EQ(DonneNumeroObjetNomme("K101", *figure), 0);
  DETRUITFIGUREVU(figure);
  platform::headless::Reset();
}

}  // namespace
}  // namespace trigonel
