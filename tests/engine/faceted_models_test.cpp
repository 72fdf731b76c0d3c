// Models of polygons and polyhedra: their edges cut to the cube and their face hatching.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model_figure_fixture.h"
#include "record/solid_slots.h"

namespace trigonel::test {
namespace {

class ModelesFacettes : public FigureModeles {
 protected:
  // The square ABCD of side c in the plane z = 0, A at the origin.
  void Carre(Reel6 c) {
    Point("A", 0, 0, 0);
    Point("B", c, 0, 0);
    Point("C", c, c, 0);
    Point("D", 0, c, 0);
    Ligne("K polygone convexe de sommets ABCD");
  }
  const TModeleFacettes* Hachure(const char* remplissage) {
    Ligne(std::string("Dessin de K: ") + remplissage);
    return Modele<TModeleFacettes>("K");
  }
  // The y of each hatch line of face 1, which must run along x from side AD to side BC.
  std::vector<Reel6> LignesHorizontales(const THatchBlock& b, Reel6 c) const {
    std::vector<Reel6> y;
    for (std::size_t i = 0; i < b.nombreTraits(); ++i) {
      EXPECT_EQ(b.debuts[i].y, b.fins[i].y);
      EXPECT_EQ(std::min(b.debuts[i].x, b.fins[i].x), 0);
      EXPECT_EQ(std::max(b.debuts[i].x, b.fins[i].x), M(c));
      y.push_back(b.debuts[i].y / f->vue.echelleModele);
    }
    std::sort(y.begin(), y.end());
    return y;
  }
};

TEST_F(ModelesFacettes, APolygonHatchesItsFirstFaceOnlyAndKeepsItsEdges) {
  Carre(2);
  const auto* m = Hachure("hachures horizontales");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->estPlan, 1);
  EXPECT_EQ(m->aretes.nombre(), 4u);
  for (const TAreteModele& a : m->aretes) EXPECT_EQ(a.nonDessinee, 0);
  EXPECT_EQ(m->nombreFacesHachees, 1);
  ASSERT_TRUE(m->hachuresFaces[0]);
  EXPECT_FALSE(m->hachuresFaces[1]);
  // Range 2 at the spacing 0.35: lines at 0.35 k, k = 1..5, parallel to the first side.
  const std::vector<Reel6> y = LignesHorizontales(*m->hachuresFaces[0], 2);
  ASSERT_EQ(y.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(y[k], 0.35 * (k + 1), 0.002);
}

TEST_F(ModelesFacettes, HatchCountsOfAFaceAtItsThresholds) {
  struct Cas {
    Reel6 uxyz, cote;  // spacing 0.035 / uxyz
    std::size_t lignes;
  };
  // Below one spacing: none; exactly three spacings: two (the third would touch the top
  // vertex); above 50 spacings: the spacing widens to a fiftieth, 49 lines.
  const Cas cas[] = {{0.1, 0.3, 0}, {0.07, 1.5, 2}, {0.035, 1.5, 1}, {0.1, 20, 49}, {0.07, 40, 49}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cote);
    TearDown();
    SetUp();
    Carre(c.cote);
    Uxyz(c.uxyz);
    const auto* m = Hachure("hachures horizontales");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->hachuresFaces[0]);
    const std::vector<Reel6> y = LignesHorizontales(*m->hachuresFaces[0], c.cote);
    ASSERT_EQ(y.size(), c.lignes);
    const Reel6 h = std::max(0.035 / c.uxyz, c.cote / 50);
    for (std::size_t k = 0; k < y.size(); ++k) EXPECT_NEAR(y[k], h * (k + 1), 2 / f->vue.echelleModele);
  }
}

TEST_F(ModelesFacettes, EveryFaceOfAPolyhedronIsHatchedAlongItsDirection) {
  Point("A", 0, 0, 0);
  Point("B", 2, 0, 0);
  Point("C", 0, 2, 0);
  Point("D", 0, 0, 2);
  Ligne("K polyèdre convexe de sommets ABCD");
  const auto* m = Hachure("hachures diagonales");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->estPlan, 0);
  EXPECT_EQ(m->aretes.nombre(), 6u);
  ASSERT_EQ(m->nombreFacesHachees, 4);
  const TConvexSolid* s = LitConvexe(*f, N("K"));
  ASSERT_NE(s, nullptr);
  for (std::size_t face = 1; face <= 4; ++face) {
    ASSERT_TRUE(m->hachuresFaces[face - 1]) << face;
    const THatchBlock& b = *m->hachuresFaces[face - 1];
    EXPECT_GT(b.nombreTraits(), 0u) << face;
    // Each line lies in its face and makes 45 degrees with the face's first side.
    const TConvexFace& fc = s->faces[face];
    const TPointSolide& p1 = s->sommets[fc.sommetsFace[1]];
    const TPointSolide& p2 = s->sommets[fc.sommetsFace[2]];
    const Reel6 ux = p2.x - p1.x, uy = p2.y - p1.y, uz = p2.z - p1.z;
    const Reel6 lu = std::sqrt(ux * ux + uy * uy + uz * uz);
    for (std::size_t i = 0; i < b.nombreTraits(); ++i) {
      const Reel6 dx = b.fins[i].x - b.debuts[i].x, dy = b.fins[i].y - b.debuts[i].y, dz = b.fins[i].z - b.debuts[i].z;
      const Reel6 l = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (l < 200) continue;  // too short to measure its direction
      EXPECT_NEAR(std::fabs(dx * ux + dy * uy + dz * uz) / (l * lu), std::sqrt(0.5), 0.01) << face << ' ' << i;
      EXPECT_NEAR((fc.a * b.debuts[i].x + fc.b * b.debuts[i].y + fc.c * b.debuts[i].z) / f->vue.echelleModele + fc.d,
                  0, 0.002);
    }
  }
}

TEST_F(ModelesFacettes, EdgesBeyondTheCubeKeepTheirPlaceMarkedCutAway) {
  Point("A", 60, 0, 0);
  Point("B", 70, 0, 1);
  Point("C", 0, 0, 0);
  Ligne("K polygone convexe de sommets ABC");
  const auto* m = Modele<TModeleFacettes>("K");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->aretes.nombre(), 3u);
  const TConvexSolid* s = LitConvexe(*f, N("K"));
  unsigned coupees = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const TConvexEdge& e = s->aretes[i + 1];
    const bool dehors = s->sommets[e.sommet1].x > 50 && s->sommets[e.sommet2].x > 50;
    EXPECT_EQ(m->aretes[i].nonDessinee, dehors ? 1 : 0) << i;
    if (!dehors) {
      EXPECT_EQ(std::max(m->aretes[i].debut.x, m->aretes[i].fin.x), 32000) << i;
    }
    coupees += dehors ? 1 : 0;
  }
  EXPECT_EQ(coupees, 1u);
  // Wholly outside, a polygon still has its model, every edge cut away.
  Point("E", 60, 1, 0);
  Ligne("L polygone convexe de sommets ABE");
  const auto* l = Modele<TModeleFacettes>("L");
  ASSERT_NE(l, nullptr);
  for (const TAreteModele& a : l->aretes) EXPECT_EQ(a.nonDessinee, 1);
}

TEST_F(ModelesFacettes, HatchLinesAreCutToTheLimitingConvexAndDroppedWhenNothingIsLeft) {
  Carre(2);
  Point("E", 0, 1, 0);
  Ligne("T polygone convexe de sommets ABE");
  Ligne("Dessins limités au convexe T: K");
  const auto* m = Hachure("hachures horizontales");
  ASSERT_TRUE(m && m->hachuresFaces[0]);
  // Lines at y = 0.35 and 0.7 run from x = 0 to the side x + 2 y = 2 of T; those at 1.05,
  // 1.4 and 1.75 lie beyond it.
  const THatchBlock& b = *m->hachuresFaces[0];
  ASSERT_EQ(b.nombreTraits(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const Reel6 y = b.debuts[i].y / f->vue.echelleModele;
    EXPECT_NEAR(std::max(b.debuts[i].x, b.fins[i].x) / f->vue.echelleModele, 2 - 2 * y, 0.003);
    EXPECT_EQ(std::min(b.debuts[i].x, b.fins[i].x), 0);
  }
  // The edge CD (y = 2) lies wholly outside T.
  unsigned coupees = 0;
  for (const TAreteModele& a : m->aretes) coupees += a.nonDessinee;
  EXPECT_GE(coupees, 1u);
}

TEST_F(ModelesFacettes, ANetHatchesEveryFace) {
  const Reel6 cube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int i = 0; i < 8; ++i) Point(std::string(1, static_cast<char>('A' + i)), cube[i][0], cube[i][1], cube[i][2]);
  Ligne("K polyèdre convexe de sommets ABCDEFGH");
  Ligne("N patron du polyèdre K, coefficient d'ouverture 1");
  Ligne("Dessin de N: hachures horizontales");
  const auto* m = Modele<TModeleFacettes>("N");
  ASSERT_NE(m, nullptr);
  const TSolid* s = LitSolide(*f, N("N"));
  ASSERT_TRUE(s && s->patron.nbFaces == 6);
  EXPECT_EQ(m->estPlan, 0);
  EXPECT_EQ(m->aretes.nombre(), s->patron.nbAretes);
  // Six unit squares at the spacing 0.35: two lines each (1 / 0.35 = 2.9).
  ASSERT_EQ(m->nombreFacesHachees, 6);
  for (std::size_t face = 0; face < 6; ++face) {
    ASSERT_TRUE(m->hachuresFaces[face]) << face;
    EXPECT_EQ(m->hachuresFaces[face]->nombreTraits(), 2u) << face;
  }
}

}  // namespace
}  // namespace trigonel::test
