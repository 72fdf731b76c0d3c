#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/random.h"
#include "compute/construction_geometry.h"
#include "compute/points_in_polygons.h"
#include "compute/recomputation.h"
#include "compute/solid_services.h"
#include "record/solid_slots.h"
#include "record/object_entries.h"
#include "language/rollback_stack.h"
#include "polygon_fixture.h"

namespace trigonel::test {
namespace {

// A free point in a polygon with its record, at the parameters (u, v).
TNumeroObjet AjoutePointDans(FigureDeCalcul& f, TNumeroObjet polygone, Reel6 u, Reel6 v) {
  const TNumeroObjet n = f.Ajoute(genres::kPoint, constructions::kPointLibreDansPolygone, "M", {9, 9, 9, u, v, 0.01},
                                  {polygone});
  f.Constantes(n, 1);
  f->EntreesObjets[n].solide = static_cast<std::uint8_t>(AjoutePointPolygone(*f, constructions::kPointLibreDansPolygone));
  return n;
}

struct Ramene {
  const char* nom;
  TPointSolide demande;
  TPointSolide attendu;
  Reel6 u, v;
};

// The square (0,0,0) (2,0,0) (2,2,0) (0,2,0): its frame is A, AB, AD and its centroid (1,1,0).
class Carre : public ::testing::TestWithParam<Ramene> {};

TEST_P(Carre, ThePointComesBackTowardsTheCentroidSideBySide) {
  const Ramene& c = GetParam();
  FigureDeCalcul f;
  const TNumeroObjet carre = AjoutePolygone(f, "Q", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  const TNumeroObjet m = AjoutePointDans(f, carre, 0.5, 0.5);
  RecalculeObjet(*f, m);
  Reel6 x = c.demande.x, y = c.demande.y, z = c.demande.z;
  RameneDansPolygone(*f, m, x, y, z);
  EXPECT_NEAR(x, c.attendu.x, 1e-12);
  EXPECT_NEAR(y, c.attendu.y, 1e-12);
  EXPECT_NEAR(z, c.attendu.z, 1e-12);
  Reel6 u = 0, v = 0;
  CalculeCoordonneesPolygone(*f, m, c.demande.x, c.demande.y, c.demande.z, u, v);
  EXPECT_NEAR(u, c.u, 1e-12);
  EXPECT_NEAR(v, c.v, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Carre,
    ::testing::Values(Ramene{"inside_unchanged", {1.5, 0.5, 0}, {1.5, 0.5, 0}, 0.75, 0.25},
                      Ramene{"vertex_C", {2, 2, 0}, {2, 2, 0}, 1, 1},
                      // Outside side AB: (1,-1) + (1,1) over 2, on the line to the centroid.
                      Ramene{"outside_one_side", {1, -1, 0}, {1, 0, 0}, 0.5, 0},
                      // Beyond B: onto AB at (2.5, 0), then onto BC at ((2.5,0) + 0.5 (1,1)) / 1.5.
                      Ramene{"beyond_a_vertex", {4, -1, 0}, {2, 1.0 / 3, 0}, 1, 1.0 / 6},
                      // Parameters (2, 2) ask for (4, 4): back onto BC at ((4,4) + 2 (1,1)) / 3.
                      Ramene{"parameters_2_2", {4, 4, 0}, {2, 2, 0}, 1, 1},
                      // The bringing back does not project onto the polygon's plane.
                      Ramene{"off_the_plane", {1, 1, 0.5}, {1, 1, 0.5}, 0.5, 0.5}),
    [](const ::testing::TestParamInfo<Ramene>& i) { return std::string(i.param.nom); });

TEST(PointDansPolygone, ComputedFromItsParametersInTheFrameOfVertices1_2AndN) {
  FigureDeCalcul f;
  const TNumeroObjet carre = AjoutePolygone(f, "Q", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  const TNumeroObjet centre = AjoutePointDans(f, carre, 0.5, 0.5);
  const TNumeroObjet loin = AjoutePointDans(f, carre, 2, 2);
  RecalculeObjet(*f, centre);
  RecalculeObjet(*f, loin);
  const std::vector<std::pair<TNumeroObjet, std::vector<Reel6>>> attendus = {{centre, {1, 1, 0, 0.5, 0.5}},
                                                                              {loin, {2, 2, 0, 1, 1}}};
  for (const auto& [n, valeurs] : attendus) {
    EXPECT_EQ(f->EntreesObjets[n].nonvalide, 0);
    for (unsigned k = 1; k <= 5; ++k) EXPECT_NEAR(LitReelObjet(k, n, *f), valeurs[k - 1], 1e-12) << "value " << k;
  }
  const TPointInPolygon& r = *LitPointPolygone(*f, loin);
  EXPECT_EQ(r.nbCotes, 4);
  EXPECT_NEAR(r.u, 1, 1e-12);
  EXPECT_NEAR(r.point.x, 2, 1e-12);
}

// Off its plane a point keeps its distance to it, so the pair of coordinates on which the
// frame is inverted shows: the plane x + z = 1 of the triangle (1,0,0) (1,1,0) (0,0,1) has
// equal largest normal components in x and z and is inverted on (y, z): u = y, v = z. The
// pair (x, z) has no inverse there, and (x, y) would give v = 1 - x.
TEST(PointDansPolygone, ThePairOfCoordinatesFollowsTheLargestNormalComponent) {
  FigureDeCalcul f;
  const TNumeroObjet oblique = AjoutePolygone(f, "T", {{1, 0, 0}, {1, 1, 0}, {0, 0, 1}});
  const TNumeroObjet m = AjoutePointDans(f, oblique, 0.25, 0.25);
  RecalculeObjet(*f, m);
  Reel6 u = 0, v = 0;
  CalculeCoordonneesPolygone(*f, m, 0.5, 0.5, 0.2, u, v);
  EXPECT_NEAR(u, 0.5, 1e-12);
  EXPECT_NEAR(v, 0.2, 1e-12);

  // A polygon in the plane x = 1 (normal along x): (y, z) again.
  const TNumeroObjet vertical = AjoutePolygone(f, "V", {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}});
  const TNumeroObjet p = AjoutePointDans(f, vertical, 0.25, 0.25);
  RecalculeObjet(*f, p);
  CalculeCoordonneesPolygone(*f, p, 1.3, 0.25, 0.5, u, v);
  EXPECT_NEAR(u, 0.25, 1e-12);
  EXPECT_NEAR(v, 0.5, 1e-12);
}

class Placement : public ::testing::Test {
 protected:
  // Places the point at random, as a random move of free objects does, and reads where.
  TPointSolide Place(TNumeroObjet n) {
    f->miseAJourRestreinte = 1;
    f->objetsMisAJour.reset();
    f->objetsMisAJour.set(n);
    RecalculeObjet(*f, n);
    f->miseAJourRestreinte = 0;
    return {LitReelObjet1(n, *f), LitReelObjet2(n, *f), LitReelObjet3(n, *f)};
  }
  FigureDeCalcul f;
};

TEST_F(Placement, EveryPositionIsInsideAndFollowsItsParameters) {
  common::FixeGraineAleatoire(4242);
  const TNumeroObjet triangle = AjoutePolygone(f, "T", {{0, 0, 1}, {3, 0, 1}, {0, 3, 1}});
  const TNumeroObjet m = AjoutePointDans(f, triangle, 0.2, 0.2);
  RecalculeObjet(*f, m);
  for (int i = 0; i < 200; ++i) {
    const TPointSolide p = Place(m);
    const Reel6 u = LitReelObjet4(m, *f), v = LitReelObjet5(m, *f);
    EXPECT_TRUE(InterieurSolide(*f, triangle, p.x, p.y, p.z));
    EXPECT_NEAR(p.x, 3 * u, 1e-12);
    EXPECT_NEAR(p.y, 3 * v, 1e-12);
    EXPECT_EQ(LitPointPolygone(*f, m)->triangleCourant, 2);  // the only triangle
  }
}

TEST_F(Placement, TheTrianglesOfASquareAreChosenByTheirAreasAndTheSeedRepeatsTheRun) {
  const TNumeroObjet carre = AjoutePolygone(f, "Q", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  const TNumeroObjet m = AjoutePointDans(f, carre, 0.5, 0.5);
  RecalculeObjet(*f, m);
  common::FixeGraineAleatoire(77);
  constexpr int kTirages = 2000;
  int triangle2 = 0;
  Reel6 sommeU = 0, sommeV = 0;
  std::vector<Reel6> premiers;
  for (int i = 0; i < kTirages; ++i) {
    Place(m);
    if (LitPointPolygone(*f, m)->triangleCourant == 2) ++triangle2;
    sommeU += LitReelObjet4(m, *f);
    sommeV += LitReelObjet5(m, *f);
    if (i < 10) premiers.push_back(LitReelObjet4(m, *f));
  }
  // Half each, within 4.5 standard deviations (22.4 for 2000 draws); a uniform point of the
  // square has mean parameters (0.5, 0.5), each within 4.5 x 0.0065.
  EXPECT_NEAR(triangle2, kTirages / 2, 100);
  EXPECT_NEAR(sommeU / kTirages, 0.5, 0.03);
  EXPECT_NEAR(sommeV / kTirages, 0.5, 0.03);
  common::FixeGraineAleatoire(77);
  for (int i = 0; i < 10; ++i) {
    Place(m);
    EXPECT_EQ(LitReelObjet4(m, *f), premiers[static_cast<std::size_t>(i)]);
  }
}

TEST_F(Placement, NeitherDuringALocusNorForAPointOutsideTheMovedSet) {
  const TNumeroObjet carre = AjoutePolygone(f, "Q", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  const TNumeroObjet m = AjoutePointDans(f, carre, 0.25, 0.75);
  f->miseAJourRestreinte = 1;
  f->calculLieuEnCours = 1;
  f->objetsMisAJour.set(m);
  RecalculeObjet(*f, m);
  EXPECT_NEAR(LitReelObjet1(m, *f), 0.5, 1e-12);
  EXPECT_NEAR(LitReelObjet2(m, *f), 1.5, 1e-12);
  f->calculLieuEnCours = 0;
  f->objetsMisAJour.reset();
  RecalculeObjet(*f, m);
  EXPECT_NEAR(LitReelObjet4(m, *f), 0.25, 1e-12);
  EXPECT_NEAR(LitReelObjet5(m, *f), 0.75, 1e-12);
}

TEST(TablePointsPolygone, HundredSlotsThenFull) {
  FigureDeCalcul f;
  for (unsigned i = 1; i <= 100; ++i) EXPECT_EQ(AjoutePointPolygone(*f, 182), i);
  EXPECT_EQ(AjoutePointPolygone(*f, 182), 0u);
  LiberePointPolygone(*f, 37);
  LiberePointPolygone(*f, 0);
  EXPECT_EQ(AjoutePointPolygone(*f, 182), 37u);
}

TEST(TablePointsPolygone, ACopyFreesTheDestinationsRecordsAndKeepsEmptySlotsEmpty) {
  TBloc<TPointInPolygonTable> source, destination;
  CopieTablePointsPolygone(source, destination);  // nil source: nothing
  CreeTablePointsPolygone(source);
  CreeTablePointsPolygone(destination);
  (*source)[2].cree().u = 0.25;
  (*destination)[2].cree().u = 0.75;
  (*destination)[5].cree().u = 0.5;
  CopieTablePointsPolygone(source, destination);
  ASSERT_TRUE((*destination)[2]);
  EXPECT_EQ((*destination)[2]->u, 0.25);
  EXPECT_NE((*destination)[2].get(), (*source)[2].get());
  EXPECT_FALSE((*destination)[5]);
  LibereTablePointsPolygone(source);
  EXPECT_FALSE(source);
  LibereTablePointsPolygone(source);
}

TEST(TablePointsPolygone, ARestoredFigureGetsItsRecordsBack) {
  FigureDeCalcul f;
  const TNumeroObjet carre = AjoutePolygone(f, "Q", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  const TNumeroObjet m = AjoutePointDans(f, carre, 0.5, 0.5);
  RecalculeObjet(*f, m);
  EmpileFigure(*f);
  EcritReelObjet(*f, m, 4, 0.25);
  RecalculeObjet(*f, m);
  LitSolide(*f, carre)->convexe.sommets[3].x = 7;
  EXPECT_EQ(LitPointPolygone(*f, m)->u, 0.25);
  RestaureFigure(*f);
  EXPECT_EQ(LitPointPolygone(*f, m)->u, 0.5);
  EXPECT_EQ(LitSolide(*f, carre)->convexe.sommets[3].x, 2);
}

}  // namespace
}  // namespace trigonel::test
