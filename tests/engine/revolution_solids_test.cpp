// Cylinders, cones and truncated cones built from figure texts: their normal form, the
// reasons of degenerate inputs, the inside test, and areas and volumes computed by hand.

#include <gtest/gtest.h>

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "compute/recomputation.h"
#include "round_solid_geometry.h"
#include "solids/revolution_solid.h"
#include "solids/round_solid_methods.h"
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

// One cylinder, one cone and one truncated cone on the free axis ends A and B.
class VuesDeRevolution : public FigureDeSolide {
 protected:
  struct Forme {
    const char* nom;
    Reel6 rayonA, rayonB;  // at A and at B
  };
  static constexpr Forme kFormes[] = {{"Y", 1.3, 1.3}, {"N", 0, 1.7}, {"T", 1.8, 0.7}};

  void SetUp() override {
    FigureDeSolide::SetUp();
    Construit({{"A", 0, 0, 4}, {"B", 0, 0, 0}},
              {"Y cylindre de rayon 1.3 et d'axe le segment [AB] (unité de longueur Uxyz)",
               "N cône de sommet A et de base de centre B et de rayon 1.7 (unité de longueur Uxyz)",
               "T tronc de cône de bases (A, 1.8) et (B, 0.7) (unité de longueur Uxyz)"});
  }
  // Moves A and B and recomputes the three solids.
  void Axe(geometrie::V3 a, geometrie::V3 b) {
    for (const auto& [nom, p] : {std::pair{"A", a}, std::pair{"B", b}}) {
      const TObjectEntry& e = figure_->EntreesObjets[DonneNumeroObjetNomme(nom, *figure_)];
      figure_->ValeursObjets[e.indiceReels] = p.x;
      figure_->ValeursObjets[e.indiceReels + 1] = p.y;
      figure_->ValeursObjets[e.indiceReels + 2] = p.z;
    }
    for (const Forme& f : kFormes) RecalculeObjet(*figure_, DonneNumeroObjetNomme(f.nom, *figure_));
    a_ = a;
    b_ = b;
  }
  TRevolutionSolid& Solide(const Forme& f) {
    return LitSolide(*figure_, DonneNumeroObjetNomme(f.nom, *figure_))->revolution;
  }
  double Distance(const Forme& f, geometrie::V3 p) const {
    return geometrie::DistanceRevolution(p, a_, f.rayonA, b_, f.rayonB);
  }
  void Vue(geometrie::V3 d, Reel6 echelle) {
    d = geometrie::Unit(d);
    figure_->vue.directionsVue[0] = d.x;
    figure_->vue.directionsVue[1] = d.y;
    figure_->vue.directionsVue[2] = d.z;
    figure_->vue.echelleModele = echelle;
  }
  geometrie::V3 a_{0, 0, 4}, b_{0, 0, 0};
};

// Random points lie in the solid, and random segments are cut to the part whose points lie
// in it, as the distance to the solid says; points within 1e-3 of its surface are not judged.
TEST_F(VuesDeRevolution, InsideAndSectionAgreeWithTheAnalyticSolid) {
  using namespace geometrie;
  std::mt19937 aleatoire(7);
  std::uniform_real_distribution<double> u(-3, 3);
  for (int essai = 0; essai < 40; ++essai) {
    Axe({u(aleatoire), u(aleatoire), u(aleatoire)}, {u(aleatoire), u(aleatoire), u(aleatoire)});
    for (const Forme& f : kFormes) {
      TRevolutionSolid& s = Solide(f);
      for (int i = 0; i < 40; ++i) {
        const V3 a{u(aleatoire), u(aleatoire), u(aleatoire)};
        if (std::fabs(Distance(f, a)) > 1e-3) {
          EXPECT_EQ(InterieurRevolution(a.x, a.y, a.z, s), Distance(f, a) < 0) << f.nom << " " << essai << " " << i;
        }
        // Some segments run along the axis, across it at one level, or through the apex.
        V3 b{u(aleatoire), u(aleatoire), u(aleatoire)};
        if (i % 8 == 1) b = a + (b_ - a_);
        if (i % 8 == 2) b = a + Cross(b_ - a_, b - a);
        if (i % 8 == 3) b = a + 2.0 * (a_ - a);
        V3 x = a, y = b;
        bool vide = false;
        IntersectionRevolution(*figure_, x.x, x.y, x.z, y.x, y.y, y.z, vide, s);
        const V3 g = b - a;
        const double t0 = vide ? 2 : Dot(x - a, g) / Dot(g, g), t1 = vide ? 2 : Dot(y - a, g) / Dot(g, g);
        if (!vide) {
          EXPECT_NEAR(Len(a + t0 * g - x), 0, 1e-9);
          EXPECT_NEAR(Len(a + t1 * g - y), 0, 1e-9);
          EXPECT_LE(t0, t1 + 1e-12);
        }
        for (int k = 0; k <= 100; ++k) {
          const double t = k / 100.0;
          const double d = Distance(f, a + t * g);
          if (std::fabs(d) < 1e-3) continue;
          const bool garde = !vide && t > t0 - 1e-9 && t < t1 + 1e-9;
          ASSERT_EQ(garde, d < 0) << f.nom << " trial " << essai << " segment " << i << " at " << t;
        }
      }
    }
  }
}

// Seen along the axis, across it, and obliquely with the apex projecting inside or outside
// the large base circle.
TEST_F(VuesDeRevolution, OutlineInEachClassOfView) {
  using namespace geometrie;
  const Reel6 k = 100;
  // The cylinder of radius 1.3 from A (0, 0, 4) to B (0, 0, 0).
  TRevolutionSolid& y = Solide(kFormes[0]);
  Vue({0, 0, 1}, k);
  PrepareRevolution(*figure_, y);
  EXPECT_TRUE(y.vueDansAxe);
  EXPECT_TRUE(y.sansGeneratrices);
  EXPECT_NEAR(y.niveauMax, 1.3 * k, 1e-9);
  EXPECT_NEAR(y.niveauMin, -1.3 * k, 1e-9);
  Vue({1, 0, 0}, k);
  PrepareRevolution(*figure_, y);
  EXPECT_TRUE(y.vueDeProfil);
  EXPECT_FALSE(y.sansGeneratrices);
  EXPECT_NEAR(y.niveauMax, 0, 1e-9);
  EXPECT_NEAR(y.niveauMin, -4 * k, 1e-9);
  EXPECT_NEAR(Len(V3{y.normaleSilhouette.x, y.normaleSilhouette.y, y.normaleSilhouette.z} - V3{1, 0, 0}), 0, 1e-12);
  // Generators x = 0, y = +-1.3 along the axis, from one base to the other.
  for (unsigned i = 1; i <= 2; ++i) {
    EXPECT_NEAR(y.generatriceDebutX[i], 0, 1e-12);
    EXPECT_NEAR(y.generatriceFinX[i], 0, 1e-12);
    EXPECT_NEAR(std::fabs(y.generatriceDebutY[i]), 1.3, 1e-12);
    EXPECT_NEAR(y.generatriceFinY[i], y.generatriceDebutY[i], 1e-12);
    EXPECT_NEAR(std::fabs(y.generatriceDebutZ[i] - y.generatriceFinZ[i]), 4, 1e-12);
  }
  EXPECT_NEAR(y.generatriceDebutY[1], -y.generatriceDebutY[2], 1e-12);

  // The cone of apex A (0, 0, 4), base centre B and radius 1.7: seen at an angle t to its
  // axis, its apex projects at 4 tan t from B in the base plane, inside the base circle below
  // t = atan(1.7 / 4).
  TRevolutionSolid& n = Solide(kFormes[1]);
  for (const double cote : {1.0, -1.0}) {
    const double t = std::atan(1.7 / 4) - 0.05;
    Vue({std::sin(t), 0, cote * std::cos(t)}, k);
    PrepareRevolution(*figure_, n);
    EXPECT_FALSE(n.vueDansAxe);
    EXPECT_TRUE(n.sansGeneratrices) << cote;
    EXPECT_EQ(n.grandeBaseDevant, cote < 0) << cote;
  }
  for (const double cote : {1.0, -1.0}) {
    const double t = 1.0;
    const V3 d{std::sin(t), 0, cote * std::cos(t)};
    Vue(d, k);
    PrepareRevolution(*figure_, n);
    ASSERT_FALSE(n.sansGeneratrices) << cote;
    EXPECT_EQ(n.grandeBaseDevant, cote < 0) << cote;
    const V3 sommet{0, 0, 4};
    const double distance = 1.7 * 1.7 / (4 * std::tan(t));
    V3 debut[3];
    for (unsigned i = 1; i <= 2; ++i) {
      debut[i] = {n.generatriceDebutX[i], n.generatriceDebutY[i], n.generatriceDebutZ[i]};
      EXPECT_NEAR(Len(V3{n.generatriceFinX[i], n.generatriceFinY[i], n.generatriceFinZ[i]} - sommet), 0, 1e-12);
      EXPECT_NEAR(debut[i].z, 0, 1e-12);
      EXPECT_NEAR(Len(debut[i]), 1.7, 1e-12);
      // The plane through the generator and the line of sight touches the cone: the base
      // circle lies on one side of it.
      const V3 normale = Cross(debut[i] - sommet, d);
      double plusPetit = 0, plusGrand = 0;
      for (int j = 0; j < 360; ++j) {
        const double a = j * 2 * kPiMoteur / 360;
        const double v = Dot(normale, V3{1.7 * std::cos(a), 1.7 * std::sin(a), 0} - debut[i]);
        plusPetit = std::min(plusPetit, v);
        plusGrand = std::max(plusGrand, v);
      }
      EXPECT_TRUE(plusPetit > -1e-9 || plusGrand < 1e-9) << i << " " << plusPetit << " " << plusGrand;
    }
    // Symmetric about the projected axis (the x axis), at r1^2 / T from the centre along it,
    // towards where the line of sight through the apex meets the base plane.
    const V3 milieu = 0.5 * (debut[1] + debut[2]);
    EXPECT_NEAR(milieu.x, -cote * distance, 1e-12);
    EXPECT_NEAR(milieu.y, 0, 1e-12);
    EXPECT_NEAR(debut[1].x, debut[2].x, 1e-12);
    // Turning the view to the other side flips the large base, the axis and the silhouette.
    const V3 axe{n.axeVersVue.x, n.axeVersVue.y, n.axeVersVue.z};
    EXPECT_GE(Dot(axe, d), 0);
    EXPECT_GT(Dot(V3{n.normaleSilhouette.x, n.normaleSilhouette.y, n.normaleSilhouette.z}, d), 0);
  }
}

// The cylinder of radius 1.3 on the z axis from 0 to 4 and the cone of apex (0, 0, 4) and
// base radius 1.7 about the origin, at 100 model units a figure unit.
TEST_F(VuesDeRevolution, HiddenPointsAndSegmentsInHandCases) {
  struct Cas {
    unsigned forme;
    geometrie::V3 vue, point;
    bool cache;
  };
  const Cas cas[] = {
      // Side-on: behind the plane through the axis and within the outline, or inside.
      {0, {1, 0, 0}, {-100, 0, 200}, true},
      {0, {1, 0, 0}, {100, 0, 200}, true},
      {0, {1, 0, 0}, {200, 0, 200}, false},
      {0, {1, 0, 0}, {-100, 129.5, 200}, false},  // within one unit of the outline
      {0, {1, 0, 0}, {-100, 0, 399.5}, false},
      // The cone end-on, apex towards the viewer: inside it, or behind its base.
      {1, {0, 0, 1}, {50, 0, 200}, true},
      {1, {0, 0, 1}, {120, 0, 200}, false},
      {1, {0, 0, 1}, {120, 0, -50}, true},
      {1, {0, 0, 1}, {175, 0, -50}, false},
      // Base towards the viewer: everything behind the base within its disc.
      {1, {0, 0, -1}, {120, 0, 200}, true},
      {1, {0, 0, -1}, {120, 0, 380}, true},
      {1, {0, 0, -1}, {120, 0, -50}, false},
      // Seen at one radian from the axis, with outline generators: 300 units behind or in
      // front of the middle of the axis, from either side.
      {1, {0.841471, 0, 0.540302}, {-252.441, 0, 37.909}, true},
      {1, {0.841471, 0, 0.540302}, {252.441, 0, 362.091}, false},
      {1, {0.841471, 0, -0.540302}, {-252.441, 0, 362.091}, true},
      {1, {0.841471, 0, -0.540302}, {252.441, 0, 37.909}, false},
  };
  for (const Cas& c : cas) {
    TRevolutionSolid& s = Solide(kFormes[c.forme]);
    Vue(c.vue, 100);
    PrepareRevolution(*figure_, s);
    EXPECT_EQ(CacheParRevolution(c.point.x, c.point.y, c.point.z, s), c.cache)
        << kFormes[c.forme].nom << " " << c.point.x << " " << c.point.y << " " << c.point.z;
  }
  // Behind the cylinder seen side-on a segment is hidden between the two generators, within
  // one unit; in front of it, not at all.
  TRevolutionSolid& y = Solide(kFormes[0]);
  Vue({1, 0, 0}, 100);
  PrepareRevolution(*figure_, y);
  THiddenIntervals h;
  h.origine = {-300, -300, 200};
  h.direction = {0, 600, 0};
  ASSERT_TRUE(IntervalleCacheParRevolution(h, y));
  EXPECT_NEAR(h.tDebut, 170.0 / 600, 1.5 / 600);
  EXPECT_NEAR(h.tFin, 430.0 / 600, 1.5 / 600);
  h.origine = {300, -300, 200};
  EXPECT_FALSE(IntervalleCacheParRevolution(h, y));
}

}  // namespace
}  // namespace trigonel
