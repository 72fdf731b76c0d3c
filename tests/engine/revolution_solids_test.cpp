// Cylinders, cones and truncated cones built from figure texts: their normal form, the
// reasons of degenerate inputs, the inside test, and areas and volumes computed by hand.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "solids/revolution_solid.h"
#include "compute/solid_services.h"
#include "solids/solid_table.h"
#include "language/engine_startup.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "solid_figure_fixture.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

constexpr Reel6 kPiMoteur = 3.14159265359;

struct Point3 {
  Reel6 x, y, z;
};

struct CasRevolution {
  const char* nom;
  std::vector<Sommet> points;
  std::vector<std::string> lignes;  // UTF-8; the solid is named K
  std::uint16_t motif = 0;          // 0: valid
  Reel6 aire = 0, volume = 0;
  Reel6 rayon1 = 0, rayon2 = 0;
  Point3 centre1{}, sommet{};
  std::vector<Point3> dedans = {};
  std::vector<Point3> dehors = {};
};

const std::vector<Sommet> kAxe = {{"A", 0, 0, 0}, {"B", 0, 0, 2}};
const std::vector<Sommet> kCone = {{"A", 0, 0, 4}, {"B", 0, 0, 0}};
const std::vector<Sommet> kTronc = {{"A", 1, 1, 0}, {"B", 1, 1, 3}};
const Reel6 kGeneratrice = std::sqrt(10.0);

const std::vector<CasRevolution>& Cas() {
  static const std::vector<CasRevolution> cas = {
      {"cylinder of radius 1 and height 2", kAxe,
       {"K cylindre de rayon 1 et d'axe le segment [AB] (unité de longueur Uxyz)"}, 0, 6 * kPiMoteur,
       2 * kPiMoteur, 1, 1, {0, 0, 0}, {0, 0, 2},
       {{0, 0, 1}, {0.99, 0, 0}, {0, 1, 2}, {0.7, 0.7, 1.5}},
       {{0, 0, 2.001}, {0, 0, -0.001}, {1.01, 0, 1}, {0.8, 0.8, 1}}},
      {"cylinder in a unit of 0.5", kAxe,
       {"U unité de longueur (vecteur unitaire 0.5*vec(i))",
        "K cylindre de rayon 2 et d'axe le segment [AB] (unité de longueur U)"},
       0, 6 * kPiMoteur, 2 * kPiMoteur, 1, 1, {0, 0, 0}, {0, 0, 2}},
      {"cone of radius 3 and height 4", kCone,
       {"K cône de sommet A et de base de centre B et de rayon 3 (unité de longueur Uxyz)"}, 0, 24 * kPiMoteur,
       12 * kPiMoteur, 3, 0, {0, 0, 0}, {0, 0, 4},
       {{0, 0, 3.99}, {2.9, 0, 0}, {0, 1.4, 2}, {0, 3, 0}},
       {{0, 0, 4.01}, {0, 1.6, 2}, {3.1, 0, 0}, {0, 0, -0.01}}},
      {"truncated cone of radii 2 and 1", kTronc,
       {"K tronc de cône de bases (A, 2) et (B, 1) (unité de longueur Uxyz)"}, 0,
       5 * kPiMoteur + 3 * kPiMoteur * kGeneratrice, 7 * kPiMoteur, 2, 1, {1, 1, 0}, {1, 1, 6},
       {{1, 1, 1.5}, {2.9, 1, 0}, {1, 2.45, 1.5}, {2, 1, 3}},
       {{1, 2.55, 1.5}, {2.1, 1, 3}, {1, 1, 3.01}, {1, 1, 3.5}}},
      {"truncated cone with its radii the other way", kTronc,
       {"K tronc de cône de bases (B, 1) et (A, 2) (unité de longueur Uxyz)"}, 0,
       5 * kPiMoteur + 3 * kPiMoteur * kGeneratrice, 7 * kPiMoteur, 2, 1, {1, 1, 0}, {1, 1, 6}},
      {"truncated cone of a second radius 0 is a cone", kCone,
       {"K tronc de cône de bases (B, 3) et (A, 0) (unité de longueur Uxyz)"}, 0, 24 * kPiMoteur,
       12 * kPiMoteur, 3, 0, {0, 0, 0}, {0, 0, 4}},
      {"truncated cone of equal radii is a cylinder", kAxe,
       {"K tronc de cône de bases (A, 1) et (B, 1.0000001) (unité de longueur Uxyz)"}, 0,
       2 * kPiMoteur * 1.0000001 * 3.0000001, kPiMoteur * 1.0000001 * 1.0000001 * 2, 1.0000001, 1.0000001},
      // Degenerate inputs and their reasons.
      {"cylinder of radius 0", kAxe, {"K cylindre de rayon 0 et d'axe le segment [AB] (unité de longueur Uxyz)"},
       466},
      {"cone of negative radius", kCone,
       {"K cône de sommet A et de base de centre B et de rayon AB-5 (unité de longueur Uxyz)"}, 466},
      {"truncated cone of a negative radius", kTronc,
       {"K tronc de cône de bases (A, 2) et (B, AB-4) (unité de longueur Uxyz)"}, 466},
      {"cylinder on equal axis ends", {{"A", 1, 2, 3}, {"B", 1, 2, 3}},
       {"K cylindre de rayon 1 et d'axe le segment [AB] (unité de longueur Uxyz)"}, 497},
      {"cone of radius 0 on equal ends shows the radius", {{"A", 1, 2, 3}, {"B", 1, 2, 3}},
       {"K cône de sommet A et de base de centre B et de rayon 0 (unité de longueur Uxyz)"}, 466},
  };
  return cas;
}

class SolidesRevolution : public FigureDeSolides<CasRevolution> {
 protected:
  TNumeroObjet Construit(const CasRevolution& c) { return FigureDeSolides::Construit(c.points, c.lignes); }
};

TEST_P(SolidesRevolution, RecordMeasuresAndInsideMatchTheHandValues) {
  const CasRevolution& c = GetParam();
  const TNumeroObjet k = Construit(c);
  ASSERT_NE(k, 0);
  const TObjectEntry& e = figure_->EntreesObjets[k];
  ASSERT_NE(e.solide, 0);
  const TRevolutionSolid* s = LitRevolution(*figure_, k);
  ASSERT_NE(s, nullptr);
  if (c.motif != 0) {
    EXPECT_EQ(e.nonvalide, 1);
    EXPECT_EQ(e.motif, c.motif);
    return;
  }
  ASSERT_EQ(e.nonvalide, 0) << e.motif;
  EXPECT_NEAR(s->rayon1, c.rayon1, 1e-12);
  EXPECT_NEAR(s->rayon2, c.rayon2, 1e-12);
  EXPECT_LE(s->rayon2, s->rayon1);
  if (c.centre1.x != 0 || c.centre1.y != 0 || c.centre1.z != 0 || c.sommet.z != 0) {
    EXPECT_NEAR(s->centre1.x, c.centre1.x, 1e-12);
    EXPECT_NEAR(s->centre1.y, c.centre1.y, 1e-12);
    EXPECT_NEAR(s->centre1.z, c.centre1.z, 1e-12);
    EXPECT_NEAR(s->sommet.x, c.sommet.x, 1e-9);
    EXPECT_NEAR(s->sommet.y, c.sommet.y, 1e-9);
    EXPECT_NEAR(s->sommet.z, c.sommet.z, 1e-9);
  }
  // u, v, w orthonormal.
  const TPointSolide* axes[] = {&s->axeUnitaire, &s->radialV, &s->radialW};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(axes[i]->x * axes[j]->x + axes[i]->y * axes[j]->y + axes[i]->z * axes[j]->z, i == j ? 1 : 0,
                  1e-12);
  EXPECT_NEAR(AireSolide(*figure_, k), c.aire, 1e-9);
  EXPECT_NEAR(VolumeSolide(*figure_, k), c.volume, 1e-9);
  for (const Point3& p : c.dedans) EXPECT_TRUE(InterieurSolide(*figure_, k, p.x, p.y, p.z)) << p.x << " " << p.y << " " << p.z;
  for (const Point3& p : c.dehors) EXPECT_FALSE(InterieurSolide(*figure_, k, p.x, p.y, p.z)) << p.x << " " << p.y << " " << p.z;
}

// The measures of the figure language read the same area and volume.
TEST_P(SolidesRevolution, MeasuresOfTheFigureLanguage) {
  const CasRevolution& c = GetParam();
  if (c.motif != 0) GTEST_SKIP();
  const TNumeroObjet k = Construit(c);
  ASSERT_NE(k, 0);
  Ligne("a aire du convexe K (unité de longueur Uxyz)");
  Ligne("v volume du solide K (unité de longueur Uxyz)");
  for (const auto& [nom, attendu] : {std::pair{"a", c.aire}, std::pair{"v", c.volume}}) {
    const TNumeroObjet m = DonneNumeroObjetNomme(nom, *figure_);
    ASSERT_NE(m, 0) << nom;
    EXPECT_EQ(figure_->EntreesObjets[m].nonvalide, 0) << nom;
    EXPECT_NEAR(figure_->ValeursObjets[figure_->EntreesObjets[m].indiceReels], attendu, 1e-9) << nom;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SolidesRevolution, ::testing::ValuesIn(Cas()),
                         [](const ::testing::TestParamInfo<CasRevolution>& info) {
                           std::string n;
                           for (const char ch : std::string(info.param.nom)) n += std::isalnum(ch) ? ch : '_';
                           return n;
                         });

}  // namespace
}  // namespace trigonel
