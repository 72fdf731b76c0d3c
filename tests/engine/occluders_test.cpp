// Convex solids as occluders in a view set by hand (the depth direction and the model scale),
// with margins worked out from the planes; which solids of a figure occlude; the section of
// a segment by an object's solid; the copy and count of the solid slots.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "compute/solid_services.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solid_figure_fixture.h"
#include "solids/convex_solid_methods.h"
#include "solids/solid_dispatch.h"
#include "solids/solid_table.h"

namespace trigonel {
namespace {

inline constexpr unsigned kStyleNonRempli = 31;
inline constexpr unsigned kStyleRempli = 32;
inline constexpr unsigned kStyleNonDessine = 37;

const std::vector<Sommet> kCube = {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 1, 1, 0}, {"D", 0, 1, 0},
                                   {"E", 0, 0, 1}, {"F", 1, 0, 1}, {"G", 1, 1, 1}, {"H", 0, 1, 1}};

// One figure unit is 1000 model units; the viewer looks along -z from above, so that the
// cube [0, 1000]^3 hides 5 model units behind its top face and inside its four sides.
class Occultants : public FigureDeSolides<int> {
 protected:
  void VueDepuis(Reel6 x, Reel6 y, Reel6 z) {
    figure_->vue.directionsVue = {x, y, z, x, y, z};
    figure_->vue.echelleModele = 1000;
    figure_->vue.lignesEcran = {0.1, 0, 0, 0, -0.1, 0};
    figure_->vue.origineX = 400;
    figure_->vue.origineY = 300;
  }
  // The solid that the line names first.
  TNumeroObjet Rempli(const std::vector<Sommet>& points, const std::string& ligne) {
    Construit(points, {ligne});
    const TNumeroObjet k = DonneNumeroObjetNomme(ligne.substr(0, ligne.find(' ')), *figure_);
    EXPECT_NE(k, 0);
    AppliqueCodeStyle(kStyleRempli, figure_->EntreesObjets[k].style);
    return k;
  }
  TConvexSolid& Convexe(TNumeroObjet k) { return LitSolide(*figure_, k)->convexe; }
  TNumeroObjet Cube() { return Rempli(kCube, "K polyèdre convexe de sommets ABCDEFGH"); }
  static THiddenIntervals Segment(std::array<Reel6, 3> a, std::array<Reel6, 3> b) {
    THiddenIntervals h;
    h.origine = a;
    h.direction = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    h.ruptures[1] = 1;
    return h;
  }
};

TEST_F(Occultants, CubeHidesFiveModelUnitsBehindItsFrontAndInsideItsSilhouette) {
  VueDepuis(0, 0, 1);
  TConvexSolid& s = Convexe(Cube());
  PrepareConvexe(*figure_, s);
  // The top face and the four edges around it.
  EXPECT_EQ(s.nbPlansVue, 5);
  struct Point {
    Reel6 x, y, z;
    bool cache;
  };
  for (const Point& p : std::vector<Point>{{500, 500, 1000, false},
                                           {500, 500, 996, false},
                                           {500, 500, 995, true},
                                           {5, 5, 995, true},
                                           {4, 500, 500, false},
                                           {500, 996, 500, false},
                                           {500, 500, -30000, true},
                                           {500, 500, 2000, false},
                                           {1200, 500, 500, false}})
    EXPECT_EQ(CacheParConvexe(p.x, p.y, p.z, s), p.cache) << p.x << " " << p.y << " " << p.z;
}

TEST_F(Occultants, CubeCutsSegmentsOneModelUnitInside) {
  VueDepuis(0, 0, 1);
  TConvexSolid& s = Convexe(Cube());
  PrepareConvexe(*figure_, s);
  struct Cas {
    const char* nom;
    std::array<Reel6, 3> a, b;
    std::vector<Reel6> ruptures;
    bool premierCache;
  };
  for (const Cas& c : std::vector<Cas>{
           // Down through the top face: hidden from z = 999 on.
           {"through the top", {500, 500, 3000}, {500, 500, -1000}, {0, 2001.0 / 4000, 1}, false},
           // Across, 10 units below the top: hidden from x = 1 to x = 999.
           {"across below the top", {-500, 500, 990}, {1500, 500, 990}, {0, 501.0 / 2000, 1499.0 / 2000, 1}, false},
           // Parallel to the top face and less than five units under it: nothing.
           {"parallel just under the top", {-500, 500, 997}, {1500, 500, 997}, {0, 1}, false},
           // Enters the side x = 1 exactly where it leaves the top z = 999: an empty interval.
           {"touching the edge", {-999, 500, -1}, {1001, 500, 1999}, {0, 1}, false},
       }) {
    THiddenIntervals h = Segment(c.a, c.b);
    DecoupeParConvexe(h, s);
    ASSERT_EQ(h.nbRuptures + 1u, c.ruptures.size()) << c.nom;
    for (unsigned k = 0; k <= h.nbRuptures; ++k) EXPECT_DOUBLE_EQ(h.ruptures[k], c.ruptures[k]) << c.nom;
    EXPECT_EQ(h.premierCache != 0, c.premierCache) << c.nom;
  }
}

TEST_F(Occultants, PolygonHidesBehindItsPlaneWithinItsSides) {
  const std::vector<Sommet> carre = {{"A", 0, 0, 0.5}, {"B", 1, 0, 0.5}, {"C", 1, 1, 0.5}, {"D", 0, 1, 0.5}};
  TConvexSolid& s = Convexe(Rempli(carre, "K polygone convexe de sommets ABCD"));
  VueDepuis(0, 0, 1);
  PrepareConvexe(*figure_, s);
  EXPECT_EQ(s.nbPlansVue, 5);
  EXPECT_TRUE(CacheParConvexe(500, 500, 495, s));
  EXPECT_FALSE(CacheParConvexe(500, 500, 496, s));
  EXPECT_TRUE(CacheParConvexe(0, 500, 0, s));
  EXPECT_FALSE(CacheParConvexe(-1, 500, 0, s));
  // Seen edge-on, it has no plane and hides nothing.
  VueDepuis(1, 0, 0);
  PrepareConvexe(*figure_, s);
  EXPECT_EQ(s.nbPlansVue, 0);
  EXPECT_FALSE(CacheParConvexe(-5000, 500, 500, s));
}

TEST_F(Occultants, SilhouetteEdgeWithoutLengthAddsNoPlane) {
  VueDepuis(0, 0, 1);
  TConvexSolid& s = Convexe(Cube());
  // An edge of the top face reduced to a point has no silhouette plane; the others still
  // bound the hidden part.
  for (unsigned e = 1; e <= s.nbAretes; ++e) {
    TConvexEdge& arete = s.aretes[e];
    if (s.sommets[arete.sommet1].z == 1 && s.sommets[arete.sommet2].z == 1) {
      arete.sommet2 = arete.sommet1;
      break;
    }
  }
  PrepareConvexe(*figure_, s);
  EXPECT_EQ(s.nbPlansVue, 4);
  EXPECT_TRUE(CacheParConvexe(500, 500, 500, s));
  EXPECT_FALSE(CacheParConvexe(500, 500, 1500, s));
}

TEST_F(Occultants, SectionOfASegmentByTheSolid) {
  const TNumeroObjet cube = Cube();
  const std::vector<Sommet> carre = {{"I", 0, 0, 0.5}, {"J", 1, 0, 0.5}, {"L", 1, 1, 0.5}, {"M", 0, 1, 0.5}};
  Construit(carre, {"Q polygone convexe de sommets IJLM"});
  const TNumeroObjet polygone = DonneNumeroObjetNomme("Q", *figure_);
  struct Cas {
    const char* nom;
    TNumeroObjet objet;
    std::array<Reel6, 6> segment, attendu;
    bool vide;
  };
  for (const Cas& c : std::vector<Cas>{
           {"across", cube, {-1, 0.5, 0.5, 2, 0.5, 0.5}, {0, 0.5, 0.5, 1, 0.5, 0.5}, false},
           {"inside", cube, {0.2, 0.2, 0.2, 0.8, 0.7, 0.6}, {0.2, 0.2, 0.2, 0.8, 0.7, 0.6}, false},
           {"parallel outside", cube, {-1, 0.5, 1.0002, 2, 0.5, 1.0002}, {-1, 0.5, 1.0002, 2, 0.5, 1.0002}, true},
           {"missing", cube, {2, 2, 2, 3, 3, 3}, {2, 2, 2, 3, 3, 3}, true},
           {"through a polygon", polygone, {0.5, 0.5, 0, 0.5, 0.5, 1}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, false},
       }) {
    auto p = c.segment;
    bool vide = false;
    IntersectionSolide(*figure_, c.objet, p[0], p[1], p[2], p[3], p[4], p[5], vide);
    EXPECT_EQ(vide, c.vide) << c.nom;
    for (unsigned k = 0; k < 6; ++k) EXPECT_NEAR(p[k], c.attendu[k], 1e-12) << c.nom << " " << k;
  }
}

TEST_F(Occultants, OnlyValidDrawnFilledSolidsNotLimitedToAValidConvexOcclude) {
  const TNumeroObjet k = Cube();
  const std::vector<Sommet> ailleurs = {{"P", 5, 5, 5}, {"R", 6, 5, 5}, {"S", 5, 6, 5}, {"T", 5, 5, 6}};
  Construit(ailleurs, {"K2 polyèdre convexe de sommets PRST"});
  const TNumeroObjet l = DonneNumeroObjetNomme("K2", *figure_);
  ASSERT_NE(l, 0);
  struct Cas {
    const char* nom;
    void (*change)(TFigure&, TNumeroObjet k, TNumeroObjet l);
    unsigned occultants;
  };
  for (const Cas& c : std::vector<Cas>{
           {"filled", [](TFigure&, TNumeroObjet, TNumeroObjet) {}, 1},
           {"wire frame", [](TFigure& f, TNumeroObjet, TNumeroObjet) { f.filDeFer = 1; }, 0},
           {"isolated plane", [](TFigure& f, TNumeroObjet, TNumeroObjet) { f.planIsoleActif = 1; }, 0},
           {"not filled",
            [](TFigure& f, TNumeroObjet k, TNumeroObjet) { AppliqueCodeStyle(kStyleNonRempli, f.EntreesObjets[k].style); },
            0},
           {"not drawn",
            [](TFigure& f, TNumeroObjet k, TNumeroObjet) {
              AppliqueCodeStyle(kStyleNonDessine, f.EntreesObjets[k].style);
            },
            0},
           {"invalid", [](TFigure& f, TNumeroObjet k, TNumeroObjet) { f.EntreesObjets[k].nonvalide = 1; }, 0},
           {"limited to a valid convex", [](TFigure& f, TNumeroObjet k, TNumeroObjet l) { f.EntreesObjets[k].convexe = l; },
            0},
           {"limited to an invalid convex",
            [](TFigure& f, TNumeroObjet k, TNumeroObjet l) {
              f.EntreesObjets[k].convexe = l;
              f.EntreesObjets[l].nonvalide = 1;
            },
            1},
       }) {
    TFigure copie = *figure_;
    c.change(copie, k, l);
    VueDepuis(0, 0, 1);
    copie.vue = figure_->vue;
    PrepareSolides(copie);
    EXPECT_EQ(copie.nbSolidesOccultants, c.occultants) << c.nom;
    EXPECT_EQ(CacheParSolides(copie, {500, 500, -5000}), c.occultants == 1) << c.nom;
    THiddenParts parties;
    DecoupeParSolides(copie, {500, 500, 3000}, {500, 500, -3000}, parties);
    EXPECT_EQ(parties.nbMorceaux, c.occultants == 1 ? 2 : 1) << c.nom;
  }
}

TEST_F(Occultants, OccludersInObjectOrderAndTheOneSkipped) {
  const TNumeroObjet k1 = Cube();
  const std::vector<Sommet> second = {{"P", 2, 0, 0}, {"R", 3, 0, 0}, {"S", 3, 1, 0}, {"T", 2, 1, 0},
                                      {"U", 2, 0, 1}, {"V", 3, 0, 1}, {"W", 3, 1, 1}, {"X", 2, 1, 1}};
  const TNumeroObjet k2 = Rempli(second, "K2 polyèdre convexe de sommets PRSTUVWX");
  VueDepuis(0, 0, 1);
  PrepareSolides(*figure_);
  ASSERT_EQ(figure_->nbSolidesOccultants, 2);
  EXPECT_EQ(PositionOccultant(*figure_, figure_->EntreesObjets[k1].solide), 1u);
  EXPECT_EQ(PositionOccultant(*figure_, figure_->EntreesObjets[k2].solide), 2u);
  EXPECT_EQ(PositionOccultant(*figure_, 0), 0u);
  // Behind the second cube.
  EXPECT_TRUE(CacheParAutresSolides(*figure_, 2500, 500, -500, 1));
  EXPECT_FALSE(CacheParAutresSolides(*figure_, 2500, 500, -500, 2));
  // Under both cubes: hidden from x = 1 to 999 and from 2001 to 2999.
  THiddenParts parties;
  DecoupeParSolides(*figure_, {-500, 500, -1000}, {3500, 500, -1000}, parties);
  EXPECT_EQ(parties.nbMorceaux, 5);
  EXPECT_EQ(parties.premierCache, 0);
  // Screen x = model x / 10 + 400 at the breaks.
  const std::array<std::int16_t, 6> x = {350, 400, 500, 600, 700, 750};
  for (unsigned i = 0; i <= 5; ++i) EXPECT_EQ(parties.x[i], x[i]) << i;
}

TEST_F(Occultants, SlotsAreCountedAndCopiedDeep) {
  Cube();
  const TSolidTable& table = *figure_->tableSolides;
  EXPECT_EQ(CompteSolidesLibres(table), kSolidesMax - 1);
  VueDepuis(0, 0, 1);
  PrepareSolides(*figure_);
  // A duplicated figure or a backup copies the record, and the table with it.
  const auto figure = std::make_unique<TFigure>(*figure_);
  const TBloc<TSolidTable>& copie = figure->tableSolides;
  ASSERT_TRUE(copie);
  EXPECT_NE(copie.get(), figure_->tableSolides.get());
  EXPECT_EQ(copie->occultants, table.occultants);
  const unsigned slot = table.occultants[1];
  ASSERT_TRUE(copie->solides[slot]);
  EXPECT_NE(copie->solides[slot].get(), table.solides[slot].get());
  EXPECT_EQ(copie->solides[slot]->convexe.nbFaces, 6);
  EXPECT_EQ(CompteSolidesLibres(*copie), kSolidesMax - 1);
}

}  // namespace
}  // namespace trigonel
