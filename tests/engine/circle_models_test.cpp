// Models of circles, arcs and spheres at the default view (Uxyz 0.1: 50 steps a unit of
// radius, cube half-range 50, hatch spacing 0.35).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model_figure_fixture.h"
#include "record/reel.h"

namespace trigonel::test {
namespace {

class ModelesRonds : public FigureModeles {
 protected:
  void SetUp() override {
    FigureModeles::SetUp();
    Point("O", 0, 0, 0);
  }
  // A circle of centre A in the plane oxy.
  void Cercle(const std::string& nom, const std::string& centre, Reel6 rayon) {
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%s cercle de centre %s et de rayon %.17g dans le plan oxy (unité Uxyz)",
                  nom.c_str(), centre.c_str(), rayon);
    Ligne(ligne);
  }
  void Sphere(const std::string& nom, Reel6 rayon) {
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%s sphère de centre O et de rayon %.17g (unité de longueur Uxyz)", nom.c_str(),
                  rayon);
    Ligne(ligne);
  }
  static unsigned Ruptures(const TPointsModele& points) {
    unsigned n = 0;
    for (const TLocusPoint& p : points) n += p.drapeaux & 1;
    return n;
  }
};

TEST_F(ModelesRonds, CircleStepCountsOnBothSidesOfTheirThresholds) {
  struct Cas {
    Reel6 rayon;
    int points;  // 0: not drawn
  };
  // 500 r Uxyz below 1.5 is not drawn, up to 10.5 gets 10 steps, above 999 gets 999 steps,
  // above 10000 is not drawn.
  const Cas cas[] = {{0.029, 0}, {0.031, 11}, {0.2, 11}, {0.209, 11}, {0.22, 12},  {4, 201},
                     {19.98, 1000}, {30, 1000}, {199.9, 1000}, {200.02, 0}};
  int i = 0;
  for (const Cas& c : cas) {
    const std::string nom = "c" + std::to_string(++i);
    // Far circles keep their centre near the cube, so that some of their points lie in it.
    if (c.rayon > 100) {
      Point("F" + std::to_string(i), 0, c.rayon - 10, 0);
      Cercle(nom, "F" + std::to_string(i), c.rayon);
    } else {
      Cercle(nom, "O", c.rayon);
    }
    const auto* m = Modele<TModeleListePoints>(nom);
    if (c.points == 0) {
      EXPECT_EQ(m, nullptr) << c.rayon;
      continue;
    }
    ASSERT_NE(m, nullptr) << c.rayon;
    if (c.rayon < 100) {
      EXPECT_EQ(m->points.nombre(), static_cast<std::size_t>(c.points)) << c.rayon;
      const TLocusPoint &premier = m->points[0], &dernier = m->points[m->points.nombre() - 1];
      EXPECT_TRUE(premier.x == dernier.x && premier.y == dernier.y && premier.z == dernier.z) << c.rayon;
      EXPECT_EQ(Ruptures(m->points), 1u) << c.rayon;
    } else {
      EXPECT_GT(m->points.nombre(), 0u) << c.rayon;
    }
  }
}

TEST_F(ModelesRonds, ACircleCrossingAFaceIsDrawnInStrokes) {
  // Radius 10 about an axis through (0, 45, 0), starting at (10, 45, 0) inside the cube.
  Point("A", 0, 45, 0);
  Point("B", 0, 45, 1);
  Point("P", 10, 45, 0);
  Ligne("Droite (AB)");
  Ligne("c cercle d'axe (AB) passant par P");
  const auto* m = Modele<TModeleListePoints>("c");
  ASSERT_NE(m, nullptr);
  // y = 45 + 10 sin t passes 50 for t between 30 and 150 degrees: one gap, two strokes.
  EXPECT_EQ(m->points[0], (TLocusPoint{1, M(10), M(45), 0}));
  EXPECT_EQ(Ruptures(m->points), 2u);
  for (const TLocusPoint& p : m->points) EXPECT_LE(p.y, 32000);
  const auto apres =
      std::find_if(m->points.begin() + 1, m->points.end(), [](const TLocusPoint& p) { return (p.drapeaux & 1) != 0; });
  ASSERT_NE(apres, m->points.end());
  // The first point past the gap lies within one step (2 pi 10 / 500) below the face.
  EXPECT_GE(apres->y, M(50) - 81);
}

TEST_F(ModelesRonds, AnArcOfAngleHalfATurnHasHalfTheSteps) {
  Point("A", 4, 0, 0);
  Point("B", -4, 0, 0);
  Ligne("a arc de cercle d'axe oz, d'origine A et d'extrémité B");
  const auto* m = Modele<TModeleListePoints>("a");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->points.nombre(), 101u);
  EXPECT_EQ(m->points[0], (TLocusPoint{1, M(4), 0, 0}));
  EXPECT_EQ(m->points[100].x, M(-4));
  // A half-turn needing 1000 steps gets 999.
  Point("E", 40, 0, 0);
  Point("F", -40, 0, 0);
  Ligne("g arc de cercle d'axe oz, d'origine E et d'extrémité F");
  ASSERT_NE(Modele<TModeleListePoints>("g"), nullptr);
  EXPECT_EQ(Modele<TModeleListePoints>("g")->points.nombre(), 1000u);
  // A small arc still has 10 steps.
  Point("C", 0.1, 0, 0);
  Point("D", 0, 0.1, 0);
  Ligne("b arc de cercle d'axe oz, d'origine C et d'extrémité D");
  ASSERT_NE(Modele<TModeleListePoints>("b"), nullptr);
  EXPECT_EQ(Modele<TModeleListePoints>("b")->points.nombre(), 11u);
}

TEST_F(ModelesRonds, HatchChordsOfACircleAndItsSpacing) {
  Cercle("c", "O", 1);
  Ligne("Dessin de c: hachures horizontales");
  const auto* m = Modele<TModeleListePoints>("c");
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->hachures);
  // 2 / 0.35 = 5.7: chords at j h - r = -0.65, -0.3, 0.05, 0.4, 0.75 from the centre.
  const THatchBlock& b = *m->hachures;
  ASSERT_EQ(b.nombreTraits(), 5u);
  std::vector<Reel6> distances;
  for (std::size_t i = 0; i < 5; ++i) {
    const TPointModele &p = b.debuts[i], &q = b.fins[i];
    // Both ends on the circle, in the plane of the circle.
    EXPECT_NEAR(std::hypot(p.x, p.y), M(1), 1.5);
    EXPECT_NEAR(std::hypot(q.x, q.y), M(1), 1.5);
    EXPECT_EQ(p.z, 0);
    distances.push_back(std::hypot(p.x + q.x, p.y + q.y) / 2 / f->vue.echelleModele);
  }
  std::sort(distances.begin(), distances.end());
  const Reel6 attendues[] = {0.05, 0.3, 0.4, 0.65, 0.75};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(distances[i], attendues[i], 0.003);
}

TEST_F(ModelesRonds, AWideHatchedCircleHas48ChordsTwoRadiiOver49Apart) {
  Cercle("c", "O", 10);
  Ligne("Dessin de c: hachures verticales");
  const auto* m = Modele<TModeleListePoints>("c");
  ASSERT_TRUE(m && m->hachures);
  const THatchBlock& b = *m->hachures;
  ASSERT_EQ(b.nombreTraits(), 48u);
  // Signed offsets along the normal of the longest chord, in figure units.
  const std::size_t milieu = 23;
  const Reel6 dx = b.fins[milieu].x - b.debuts[milieu].x, dy = b.fins[milieu].y - b.debuts[milieu].y;
  const Reel6 l = std::hypot(dx, dy);
  std::vector<Reel6> decalages;
  for (std::size_t i = 0; i < 48; ++i) {
    const Reel6 mx = (b.debuts[i].x + b.fins[i].x) / 2.0, my = (b.debuts[i].y + b.fins[i].y) / 2.0;
    decalages.push_back((mx * -dy + my * dx) / l / f->vue.echelleModele);
  }
  std::sort(decalages.begin(), decalages.end());
  for (std::size_t i = 0; i < 48; ++i) EXPECT_NEAR(decalages[i], -10 + (i + 1) * 20.0 / 49, 0.003) << i;
}

TEST_F(ModelesRonds, AHatchedCircleWithNoChordKeepsItsOutline) {
  // Diameter 0.3, below the spacing 0.35.
  Cercle("c", "O", 0.15);
  Ligne("Dessin de c: hachures horizontales");
  const auto* m = Modele<TModeleListePoints>("c");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->points.nombre(), 11u);
  EXPECT_FALSE(m->hachures);
  // Every chord cut away: a circle wholly beyond the cube keeps its (empty) outline.
  Point("L", 0, 60, 0);
  Cercle("d", "L", 5);
  Ligne("Dessin de d: hachures horizontales");
  const auto* d = Modele<TModeleListePoints>("d");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->points.nombre(), 0u);
  EXPECT_FALSE(d->hachures);
}

TEST_F(ModelesRonds, SphereStepCountsAreClampedBeforeTheyAreStored) {
  struct Cas {
    Reel6 rayon;
    int pas;  // 0: not drawn
  };
  const Cas cas[] = {{0.009, 0}, {0.01, 10}, {0.24, 12}, {19, 950}, {19.98, 999}, {20, 999}, {100, 999}, {100.02, 0}};
  int i = 0;
  for (const Cas& c : cas) {
    const std::string nom = "S" + std::to_string(++i);
    Sphere(nom, c.rayon);
    const auto* m = Modele<TModeleSphere>(nom);
    if (c.pas == 0) {
      EXPECT_EQ(m, nullptr) << c.rayon;
      continue;
    }
    ASSERT_NE(m, nullptr) << c.rayon;
    EXPECT_EQ(m->nombrePoints, c.pas) << c.rayon;
    EXPECT_NEAR(m->cosinus[0], c.rayon, 1e-12);
    EXPECT_NEAR(m->sinus[0], 0, 1e-12);
    EXPECT_NEAR(m->cosinus[static_cast<std::size_t>(c.pas)], c.rayon, 1e-9);
    const Reel6 t = 2 * kPi * 3 / c.pas;
    EXPECT_NEAR(m->sinus[3], c.rayon * std::sin(t), 1e-12);
  }
}

TEST_F(ModelesRonds, HatchedSpheresHaveTheirCirclesOfLatitude) {
  // r Uxyz = 1 gives 35, held to 17 on each side; r Uxyz = 0.01 gives 0, raised to 1.
  Sphere("G", 10);
  Sphere("P", 0.1);
  Ligne("Dessin de G: hachures horizontales");
  Ligne("Dessin de P: hachures horizontales");
  const auto* g = Modele<TModeleSphere>("G");
  const auto* p = Modele<TModeleSphere>("P");
  ASSERT_TRUE(g && g->paralleles && p && p->paralleles);
  EXPECT_EQ(g->paralleles->nombreParalleles, 17);
  EXPECT_EQ(p->paralleles->nombreParalleles, 1);
  EXPECT_EQ(p->paralleles->parallele(2).nombre(), 0u);
  // Horizontal hatching: parallel j lies at the height r sin(j pi/4), radius r cos(j pi/4).
  for (int j = -1; j <= 1; ++j) {
    const auto& cercle = p->paralleles->parallele(j);
    ASSERT_EQ(cercle.nombre(), 11u) << j;  // 500 rho Uxyz below 10: 10 steps
    const Reel6 phi = j * kPi / 4;
    for (const TLocusPoint& q : cercle) {
      EXPECT_NEAR(q.z, 0.1 * std::sin(phi) * f->vue.echelleModele, 0.6) << j;
      EXPECT_NEAR(std::hypot(q.x, q.y), 0.1 * std::cos(phi) * f->vue.echelleModele, 1) << j;
    }
  }
  // Parallel 17 of G lies at 17 pi / 36, near the pole.
  EXPECT_NEAR(g->paralleles->parallele(17)[0].z, 10 * std::sin(17 * kPi / 36) * f->vue.echelleModele, 0.6);
}

}  // namespace
}  // namespace trigonel::test
