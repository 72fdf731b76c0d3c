// Discs, spheres and spherical caps built from figure texts: their records and measures,
// what they hide in a view set by hand, and their inside tests and sections against the
// analytic ones.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "compute/recomputation.h"
#include "compute/solid_services.h"
#include "draw/view_computation.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solid_figure_fixture.h"
#include "solids/round_solid_methods.h"
#include "solids/solid_dispatch.h"

namespace trigonel {
namespace {

constexpr Reel6 kPiMoteur = 3.14159265359;

struct P3 {
  Reel6 x, y, z;
};
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator*(Reel6 k, P3 a) { return {k * a.x, k * a.y, k * a.z}; }
Reel6 Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Reel6 Len(P3 a) { return std::sqrt(Dot(a, a)); }

class SolidesRonds : public FigureDeSolide {
 protected:
  TSolid& Solide(TNumeroObjet n) {
    TSolid* s = LitSolide(*figure_, n);
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // The projection direction (made unit) and the model scale of the view.
  void Vue(P3 d, Reel6 echelle) {
    const Reel6 l = Len(d);
    figure_->vue.directionsVue[0] = d.x / l;
    figure_->vue.directionsVue[1] = d.y / l;
    figure_->vue.directionsVue[2] = d.z / l;
    figure_->vue.echelleModele = echelle;
  }
  Reel6 Valeur(const char* nom) {
    const TNumeroObjet m = DonneNumeroObjetNomme(nom, *figure_);
    EXPECT_NE(m, 0) << nom;
    EXPECT_EQ(figure_->EntreesObjets[m].nonvalide, 0) << nom;
    return figure_->ValeursObjets[figure_->EntreesObjets[m].indiceReels];
  }
  // The disc of centre C and radius 2 in the plane z = 1 through C, D and E.
  TCircleSolid& Disque(const char* plan = "CDE") {
    const TNumeroObjet k = Construit({{"C", 0, 0, 1}, {"D", 1, 0, 1}, {"E", 0, 1, 1}},
                                     {std::string("K cercle de centre C et de rayon 2 dans le plan ") + plan +
                                      " (unité Uxyz)"});
    EXPECT_EQ(figure_->EntreesObjets[k].nonvalide, 0);
    return Solide(k).cercle;
  }
  TSphereSolid& Boule(Reel6 rayon) {
    const TNumeroObjet k = Construit({{"C", 1, 2, 3}}, {"K sphère de centre C et de rayon " + std::to_string(rayon) +
                                                            " (unité de longueur Uxyz)"});
    EXPECT_EQ(figure_->EntreesObjets[k].nonvalide, 0);
    return Solide(k).sphere;
  }
};

THiddenIntervals Segment(P3 a, P3 b) {
  THiddenIntervals h;
  h.origine = {a.x, a.y, a.z};
  h.direction = {b.x - a.x, b.y - a.y, b.z - a.z};
  return h;
}

// The interval that the solid hides of [ab], expected hidden over [t0, t1] or not at all.
template <typename Solide>
void AttendIntervalle(bool (*intervalle)(THiddenIntervals&, Solide&), Solide& s, P3 a, P3 b, bool cache, Reel6 t0,
                      Reel6 t1) {
  THiddenIntervals h = Segment(a, b);
  const bool obtenu = intervalle(h, s);
  EXPECT_EQ(obtenu, cache) << a.x << " " << a.y << " " << a.z << " to " << b.x << " " << b.y << " " << b.z;
  if (!obtenu || !cache) return;
  EXPECT_NEAR(h.tDebut, t0, 1e-12);
  EXPECT_NEAR(h.tFin, t1, 1e-12);
}

TEST_F(SolidesRonds, CircleRecordAndAreaComeFromTheCircle) {
  Disque();
  const TCircleSolid& s = LitSolide(*figure_, DonneNumeroObjetNomme("K", *figure_))->cercle;
  EXPECT_DOUBLE_EQ(s.centre.z, 1);
  EXPECT_NEAR(std::fabs(s.normale.z), 1, 1e-12);
  EXPECT_NEAR(s.constantePlan, -s.normale.z, 1e-12);
  EXPECT_DOUBLE_EQ(s.rayon, 2);
  EXPECT_NEAR(Len({s.axeU.x, s.axeU.y, s.axeU.z}), 2, 1e-12);
  EXPECT_NEAR(Len({s.axeV.x, s.axeV.y, s.axeV.z}), 2, 1e-12);
  EXPECT_NEAR(s.axeU.z, 0, 1e-12);
  EXPECT_NEAR(Dot({s.axeU.x, s.axeU.y, s.axeU.z}, {s.axeV.x, s.axeV.y, s.axeV.z}), 0, 1e-12);
  Ligne("a aire du convexe K (unité de longueur Uxyz)");
  EXPECT_NEAR(Valeur("a"), 4 * kPiMoteur, 1e-12);
}

TEST_F(SolidesRonds, SphereRecordAreaAndVolumeComeFromTheSphere) {
  Ligne("U unité de longueur (vecteur unitaire 0.5*vec(i))");
  const TNumeroObjet k = Construit({{"C", 1, 2, 3}}, {"K sphère de centre C et de rayon 2 (unité de longueur U)"});
  const TSphereSolid& s = Solide(k).sphere;
  EXPECT_DOUBLE_EQ(s.centre.x, 1);
  EXPECT_DOUBLE_EQ(s.centre.y, 2);
  EXPECT_DOUBLE_EQ(s.centre.z, 3);
  EXPECT_DOUBLE_EQ(s.rayon, 1);
  EXPECT_DOUBLE_EQ(AireSolide(*figure_, k), 4 * kPiMoteur);
  EXPECT_DOUBLE_EQ(VolumeSolide(*figure_, k), 4 * kPiMoteur / 3);
  Ligne("a aire du convexe K (unité de longueur Uxyz)");
  Ligne("v volume du solide K (unité de longueur Uxyz)");
  EXPECT_NEAR(Valeur("a"), 4 * kPiMoteur, 1e-12);
  EXPECT_NEAR(Valeur("v"), 4 * kPiMoteur / 3, 1e-12);
}

// Seen along z with 10 model units a figure unit: the disc of radius 20 model units in the
// plane z = 10, and points given in model units.
TEST_F(SolidesRonds, DiscHidesPointsAtLeastOneUnitBehindWithinItsOutline) {
  TCircleSolid& s = Disque();
  struct Cas {
    P3 vue, point;
    bool cache;
  };
  const Cas cas[] = {
      {{0, 0, 1}, {0, 0, 9}, true},       // exactly one unit behind
      {{0, 0, 1}, {0, 0, 9.5}, false},    // half a unit behind
      {{0, 0, 1}, {5, 3, 11}, false},     // in front
      {{0, 0, 1}, {19.9, 0, -40}, true},  // far behind, just inside the outline
      {{0, 0, 1}, {20, 0, -40}, false},   // projects onto the circle
      {{0, 0, -1}, {0, 0, 11}, true},     // seen from below
      {{0, 0, -1}, {0, 0, 9}, false},
      // Seen obliquely, along (0, 0.6, 0.8): the point meets the plane 15 units further along y.
      {{0, 0.6, 0.8}, {0, -30, -10}, true},
      {{0, 0.6, 0.8}, {0, 30, -10}, false},
      // Edge-on the disc hides nothing.
      {{1, 0, 0}, {-30, 0, 10}, false},
  };
  for (const Cas& c : cas) {
    Vue(c.vue, 10);
    PrepareCercle(*figure_, s);
    EXPECT_EQ(CacheParCercle(c.point.x, c.point.y, c.point.z, s), c.cache)
        << c.point.x << " " << c.point.y << " " << c.point.z << " seen along " << c.vue.x << " " << c.vue.y << " "
        << c.vue.z;
  }
}

TEST_F(SolidesRonds, DiscHidesTheSegmentPartBehindItsPlaneOverTheDisc) {
  TCircleSolid& s = Disque();
  struct Cas {
    P3 vue, a, b;
    bool cache;
    Reel6 t0, t1;
  };
  const Cas cas[] = {
      {{0, 0, 1}, {-40, 0, 5}, {40, 0, 5}, true, 0.25, 0.75},     // parallel, behind
      {{0, 0, 1}, {-40, 0, 9.5}, {40, 0, 9.5}, false, 0, 0},      // parallel, too close
      {{0, 0, 1}, {-40, 0, 15}, {40, 0, 15}, false, 0, 0},        // parallel, in front
      {{0, 0, 1}, {-40, 0, 0}, {40, 0, 20}, true, 0.25, 0.5},     // crossing the plane upwards
      {{0, 0, 1}, {-40, 0, 20}, {40, 0, 0}, true, 0.5, 0.75},     // and downwards
      {{0, 0, 1}, {-40, 30, 5}, {40, 30, 5}, false, 0, 0},        // projection misses the disc
      {{0, 0, 1}, {-40, 20, 5}, {40, 20, 5}, false, 0, 0},        // and grazes it
      {{0, 0, 1}, {3, 4, 5}, {3, 4, -50}, false, 0, 0},           // seen end-on
      {{1, 0, 0}, {-40, 0, 5}, {40, 0, 5}, false, 0, 0},          // disc edge-on
      {{0, 0, 1}, {-10, 0, 5}, {10, 0, 5}, true, 0, 1},           // whole segment over the disc
  };
  for (const Cas& c : cas) {
    Vue(c.vue, 10);
    PrepareCercle(*figure_, s);
    AttendIntervalle(IntervalleCacheParCercle, s, c.a, c.b, c.cache, c.t0, c.t1);
  }
}

// Seen along z with 10 model units a figure unit: the sphere of centre (10, 20, 30) and
// radius 20 model units, so that the ball shrunk by one unit has radius 19.
TEST_F(SolidesRonds, SphereHidesPointsBehindItsOutlineAndInsideTheShrunkBall) {
  TSphereSolid& s = Boule(2);
  struct Cas {
    P3 vue, relatif;
    bool cache;
  };
  const Cas cas[] = {
      {{0, 0, 1}, {0, 0, -500}, true},   // far behind
      {{0, 0, 1}, {18.5, 0, -40}, true},  // behind, inside the shrunk outline
      {{0, 0, 1}, {0, 18.5, -40}, true},
      {{0, 0, 1}, {19.5, 0, -40}, false},  // within one unit of the outline
      {{0, 0, 1}, {20, 0, -40}, false},    // on it
      {{0, 0, 1}, {14, 14, -40}, false},   // outside it
      {{0, 0, 1}, {0, 0, 10}, true},       // in front of the centre plane, inside the ball
      {{0, 0, 1}, {12, 0, 14}, true},
      {{0, 0, 1}, {12, 0, 15.5}, false},  // inside the ball, within one unit of its surface
      {{0, 0, 1}, {0, 0, 25}, false},     // in front of the sphere
      {{0, 0.6, 0.8}, {0, -30, -40}, true},
      {{0, 0.6, 0.8}, {0, 30, 40}, false},
  };
  for (const Cas& c : cas) {
    Vue(c.vue, 10);
    PrepareSphere(*figure_, s);
    const P3 p = P3{10, 20, 30} + c.relatif;
    EXPECT_EQ(CacheParSphere(p.x, p.y, p.z, s), c.cache) << c.relatif.x << " " << c.relatif.y << " " << c.relatif.z;
  }
}

TEST_F(SolidesRonds, SphereOfOneModelUnitHidesNothing) {
  TSphereSolid& s = Boule(0.1);
  Vue({0, 0, 1}, 10);
  PrepareSphere(*figure_, s);
  EXPECT_FALSE(CacheParSphere(10, 20, -100, s));
  EXPECT_FALSE(CacheParSphere(10, 20, 30, s));
}

TEST_F(SolidesRonds, SphereHidesSegmentsBehindItAndInsideTheBall) {
  TSphereSolid& s = Boule(2);
  Vue({0, 0, 1}, 10);
  PrepareSphere(*figure_, s);
  const Reel6 r300 = std::sqrt(300.0), r02 = std::sqrt(0.2);
  struct Cas {
    P3 a, b;
    bool cache;
    Reel6 t0, t1;
  };
  const Cas cas[] = {
      {{-40, 0, -30}, {40, 0, -30}, true, 0.25, 0.75},                          // behind
      {{-40, 0, 25}, {40, 0, 25}, false, 0, 0},                                 // in front
      {{-40, 0, 10}, {40, 0, 10}, true, (40 - r300) / 80, (40 + r300) / 80},    // through the ball
      {{-40, 0, 20}, {40, 0, -20}, true, 0.5 - r02 / 2, 0.75},                  // into the ball, out behind
      {{0, 0, -30}, {0, 0, -60}, false, 0, 0},                                  // seen end-on
      {{-40, 25, -30}, {40, 25, -30}, false, 0, 0},                             // beside it
      {{-10, 0, -30}, {10, 0, -30}, true, 0, 1},                                // wholly behind
  };
  for (const Cas& c : cas)
    AttendIntervalle(IntervalleCacheParSphere, s, P3{10, 20, 30} + c.a, P3{10, 20, 30} + c.b, c.cache, c.t0, c.t1);
}

// The inside test and the section against the distance to the centre (and to the plane, for
// the disc), on random points and segments; points within 1e-4 of the boundary are skipped.
TEST_F(SolidesRonds, InsideAndSectionAgreeWithTheAnalyticBall) {
  TCircleSolid& disque = Disque("CDE");
  Ligne("S sphère de centre C et de rayon 1.5 (unité de longueur Uxyz)");
  TSphereSolid& boule = Solide(DonneNumeroObjetNomme("S", *figure_)).sphere;
  std::mt19937 aleatoire(23);
  std::uniform_real_distribution<Reel6> u(-3, 3);
  const P3 c{0, 0, 1};
  // Signed distance to the body; a disc has no inside off its plane.
  const auto distanceBoule = [&](P3 p) { return Len(p - c) - 1.5; };
  const auto distanceDisque = [&](P3 p) { return Len(p - c) - 2; };
  const auto distance = [&](bool surDisque, P3 p) { return surDisque ? distanceDisque(p) : distanceBoule(p); };
  for (int i = 0; i < 2000; ++i) {
    const bool plat = i % 2 == 0;
    P3 a{u(aleatoire), u(aleatoire), plat ? 1 : u(aleatoire)};
    P3 b{u(aleatoire), u(aleatoire), plat ? 1 : u(aleatoire)};
    if (std::fabs(distanceBoule(a)) > 1e-4) {
      EXPECT_EQ(InterieurSphere(a.x, a.y, a.z, boule), distanceBoule(a) < 0);
    }
    if (std::fabs(distanceDisque(a)) > 1e-4) {
      EXPECT_EQ(InterieurCercle(a.x, a.y, a.z, disque), plat && distanceDisque(a) < 0);
    }
    for (const bool surDisque : {false, true}) {
      P3 x = a, y = b;
      bool vide = false;
      if (surDisque)
        IntersectionCercle(*figure_, x.x, x.y, x.z, y.x, y.y, y.z, vide, disque);
      else
        IntersectionSphere(*figure_, x.x, x.y, x.z, y.x, y.y, y.z, vide, boule);
      if (surDisque && !plat) {
        EXPECT_TRUE(vide);
        continue;
      }
      // Where the kept part runs along [ab], as parameters of [ab].
      const P3 g = b - a;
      const Reel6 l2 = Dot(g, g);
      const Reel6 t0 = vide ? 2 : Dot(x - a, g) / l2, t1 = vide ? 2 : Dot(y - a, g) / l2;
      if (!vide) {
        EXPECT_NEAR(Len(a + t0 * g - x), 0, 1e-9);
        EXPECT_NEAR(Len(a + t1 * g - y), 0, 1e-9);
        EXPECT_LE(t0, t1);
      }
      for (int k = 0; k <= 50; ++k) {
        const Reel6 t = k / 50.0;
        const Reel6 d = distance(surDisque, a + t * g);
        if (std::fabs(d) < 1e-3) continue;
        const bool garde = !vide && t > t0 - 1e-9 && t < t1 + 1e-9;
        EXPECT_EQ(garde, d < 0) << (surDisque ? "disc" : "ball") << " segment " << i << " at " << t;
      }
    }
  }
}

// A cap is always invalid, keeps its reason word, has no solid, and passes its invalidity on.
TEST_F(SolidesRonds, CapIsInvalidAndItsDependantsInheritTheInvalidity) {
  Construit({{"C", 0, 0, 0}, {"M", 0, 0, -1}, {"A", 1, 0, 0}, {"B", 3, 0, 0}},
            {"S sphère de centre C et de rayon 2 (unité de longueur Uxyz)",
             "K intersection de la sphère S et du demi-espace (oxy,M)", "P milieu du segment [AB]"});
  const TNumeroObjet k = DonneNumeroObjetNomme("K", *figure_);
  ASSERT_NE(k, 0);
  TObjectEntry& e = figure_->EntreesObjets[k];
  EXPECT_EQ(e.nonvalide, 1);
  EXPECT_EQ(e.solide, 0);
  // The recomputation gives every invalid object a reason; the cap's own computation none.
  EXPECT_EQ(e.motif, 432);
  e.motif = 999;
  CalculeSolideCalotte(*figure_, k);
  EXPECT_EQ(e.nonvalide, 1);
  EXPECT_EQ(e.motif, 999);
  // The point built on the cap.
  const TNumeroObjet p = DonneNumeroObjetNomme("P", *figure_);
  TObjectEntry& ep = figure_->EntreesObjets[p];
  figure_->ParentsObjets[ep.indiceParents] = k;
  RecalculeObjet(*figure_, p);
  EXPECT_EQ(ep.nonvalide, 1);
  EXPECT_EQ(ep.motif, 437);
  // Filled, the cap hides nothing of a segment through the middle of its sphere, which the
  // sphere filled hides whole.
  constexpr unsigned kStyleRempli = 32;
  AppliqueCodeStyle(kStyleRempli, e.style);
  CalculeVue(*figure_);
  const std::int16_t bout = static_cast<std::int16_t>(ConvertitEnModele(0.5, *figure_));
  const TPointModele a{static_cast<std::int16_t>(-bout), 0, 0}, b{bout, 0, 0};
  for (const bool sphereRemplie : {false, true}) {
    if (sphereRemplie)
      AppliqueCodeStyle(kStyleRempli, figure_->EntreesObjets[DonneNumeroObjetNomme("S", *figure_)].style);
    PrepareSolides(*figure_);
    EXPECT_EQ(figure_->nbSolidesOccultants, sphereRemplie ? 1 : 0);
    THiddenParts parties;
    DecoupeParSolides(*figure_, a, b, parties);
    EXPECT_EQ(parties.nbMorceaux, 1);
    EXPECT_EQ(parties.premierCache, sphereRemplie ? 1 : 0);
  }
}

}  // namespace
}  // namespace trigonel
