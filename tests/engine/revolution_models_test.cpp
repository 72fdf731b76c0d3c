// Models of cylinders, cones and truncated cones at the default view (50 steps a unit of
// radius, hatch spacing 0.35), on the axis from A (0, 0, 0) to B (0, 0, 2).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "model_figure_fixture.h"
#include "record/reel.h"

namespace trigonel::test {
namespace {

class ModelesRevolution : public FigureModeles {
 protected:
  void SetUp() override {
    FigureModeles::SetUp();
    Point("A", 0, 0, 0);
    Point("B", 0, 0, 2);
  }
  // A cylinder of that radius on [AB] in a new figure.
  const TModeleRevolution* Cylindre(Reel6 rayon, bool hachure) {
    TearDown();
    SetUp();
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "K cylindre de rayon %g et d'axe le segment [AB] (unité de longueur Uxyz)", rayon);
    return Solide(ligne, hachure);
  }
  const TModeleRevolution* Solide(const char* ligne, bool hachure = false) {
    Ligne(ligne);
    if (hachure) Ligne("Dessin de K: hachures horizontales");
    return Modele<TModeleRevolution>("K");
  }
  static bool Ferme(const TPointsModele& c) {
    return c.nombre() > 1 && c[0].x == c[c.nombre() - 1].x && c[0].y == c[c.nombre() - 1].y &&
           c[0].z == c[c.nombre() - 1].z;
  }
};

TEST_F(ModelesRevolution, BaseStepCounts) {
  struct Cas {
    Reel6 rayon;
    std::size_t points;
  };
  // 500 r Uxyz: 0.1 gives 10 steps, 4 gives 200, 30 gives 1500, held to 999.
  const Cas cas[] = {{0.1, 11}, {4, 201}, {30, 1000}};
  for (const Cas& c : cas) {
    const auto* m = Cylindre(c.rayon, false);
    ASSERT_NE(m, nullptr) << c.rayon;
    EXPECT_EQ(m->cercle1.nombre(), c.points) << c.rayon;
    EXPECT_EQ(m->cercle2.nombre(), c.points) << c.rayon;
    EXPECT_TRUE(Ferme(m->cercle1) && Ferme(m->cercle2)) << c.rayon;
    EXPECT_FALSE(m->hachures);
    // The bases lie in the planes z = 0 and z = 2 at the radius.
    for (const TLocusPoint& p : m->cercle1) {
      EXPECT_TRUE(p.z == 0 || p.z == M(2));
      EXPECT_NEAR(std::hypot(p.x, p.y), M(c.rayon), 1);
    }
  }
}

TEST_F(ModelesRevolution, AConeHasNoSecondCircleNorSecondDisc) {
  const auto* m = Solide("K cône de sommet B et de base de centre A et de rayon 1 (unité de longueur Uxyz)", true);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->cercle1.nombre(), 51u);
  EXPECT_EQ(m->cercle2.nombre(), 0u);
  ASSERT_TRUE(m->hachures);
  const auto& blocs = *m->hachures;
  EXPECT_EQ(blocs[0].nombreTraits(), 5u);  // 2 / 0.35
  EXPECT_EQ(blocs[1].nombreTraits(), 0u);
  // 2 pi / 0.35 rounds to 18 generators, each from the base circle to the apex.
  ASSERT_EQ(blocs[2].nombreTraits(), 18u);
  for (std::size_t i = 0; i < 18; ++i) {
    const TPointModele &p = blocs[2].debuts[i], &q = blocs[2].fins[i];
    const TPointModele& sommet = p.z == M(2) ? p : q;
    const TPointModele& base = p.z == M(2) ? q : p;
    EXPECT_EQ(sommet, (TPointModele{0, 0, M(2)}));
    EXPECT_NEAR(std::hypot(base.x, base.y), M(1), 1);
  }
}

TEST_F(ModelesRevolution, GeneratorCountsAreHeldBetween10And50) {
  struct Cas {
    Reel6 rayon;
    std::size_t generatrices;
  };
  // 2 pi r / 0.35: 9.0 for 0.5, 71.8 for 4.
  const Cas cas[] = {{0.5, 10}, {4, 50}};
  for (const Cas& c : cas) {
    const auto* m = Cylindre(c.rayon, true);
    ASSERT_TRUE(m && m->hachures) << c.rayon;
    EXPECT_EQ((*m->hachures)[2].nombreTraits(), c.generatrices) << c.rayon;
  }
}

TEST_F(ModelesRevolution, TheTwoDiscsOfAHatchedCylinderHaveParallelChords) {
  const auto* m = Solide("K cylindre de rayon 1 et d'axe le segment [AB] (unité de longueur Uxyz)", true);
  ASSERT_TRUE(m && m->hachures);
  const auto& blocs = *m->hachures;
  ASSERT_EQ(blocs[0].nombreTraits(), 5u);
  ASSERT_EQ(blocs[1].nombreTraits(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // Chord i of one base is chord i of the other moved along the axis by the height.
    EXPECT_EQ(blocs[0].debuts[i].x, blocs[1].debuts[i].x);
    EXPECT_EQ(blocs[0].debuts[i].y, blocs[1].debuts[i].y);
    EXPECT_EQ(blocs[0].fins[i].x, blocs[1].fins[i].x);
    EXPECT_EQ(blocs[0].fins[i].y, blocs[1].fins[i].y);
    EXPECT_EQ(std::abs(blocs[0].debuts[i].z - blocs[1].debuts[i].z), M(2));
  }
}

TEST_F(ModelesRevolution, ATruncatedConeWithATopTooSmallToDrawKeepsItAsAPoint) {
  // 500 x 0.005 x 0.1 = 0.25: no step for the top base.
  const auto* m = Solide("K tronc de cône de bases (A, 1) et (B, 0.005) (unité de longueur Uxyz)", true);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->cercle1.nombre(), 51u);
  ASSERT_EQ(m->cercle2.nombre(), 1u);
  EXPECT_EQ(m->cercle2[0], (TLocusPoint{1, 0, 0, M(2)}));
  ASSERT_TRUE(m->hachures);
  EXPECT_EQ((*m->hachures)[1].nombreTraits(), 0u);
  EXPECT_EQ((*m->hachures)[2].nombreTraits(), 18u);
  // A large base with no step at all leaves the solid undrawn.
  Ligne("L tronc de cône de bases (A, 0.005) et (B, 0.004) (unité de longueur Uxyz)");
  EXPECT_EQ(Modele<TModeleRevolution>("L"), nullptr);
}

TEST_F(ModelesRevolution, ABaseLeavingTheCubeStartsANewStrokeAfterEachGap) {
  Point("C", 45, 0, 0);
  Point("D", 45, 0, 2);
  const auto* m = Solide("K cylindre de rayon 10 et d'axe le segment [CD] (unité de longueur Uxyz)");
  ASSERT_NE(m, nullptr);
  unsigned ruptures = 0;
  for (const TLocusPoint& p : m->cercle1) {
    ruptures += p.drapeaux & 1;
    EXPECT_LE(p.x, 32000);
  }
  EXPECT_GE(ruptures, 1u);
  EXPECT_LE(ruptures, 2u);
  EXPECT_LT(m->cercle1.nombre(), 501u);
}

}  // namespace
}  // namespace trigonel::test
