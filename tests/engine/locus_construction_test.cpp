#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compute/construction_geometry.h"
#include "compute/recomputation.h"
#include "record/object_entries.h"
#include "polygon_fixture.h"

namespace trigonel::test {
namespace {

inline constexpr Reel6 kAngleDepart = 0.3;

// M runs on the unit circle K7 about the origin (e1 along x, e2 along y); I is the midpoint
// of F (2, 0, 0) and M, so that its locus is the circle of centre (1, 0, 0) and radius 0.5.
// The view has a half extent of 50 and a model scale of 100.
class Lieux : public ::testing::Test {
 protected:
  Lieux() {
    f->vue.demiEtendue = 50;
    f->vue.moinsDemiEtendue = -50;
    f->vue.echelleModele = 100;
    M = PointSurCercle("M", f.K7);
    I = f.Ajoute(genres::kPoint, constructions::kMilieu, "I", {0, 0, 0}, {f.F, M});
  }

  TNumeroObjet PointSurCercle(const char* nom, TNumeroObjet cercle) {
    const TNumeroObjet n =
        f.Ajoute(genres::kPoint, constructions::kPointLibreSurCercle, nom, {0, 0, 0, kAngleDepart, 0.1}, {cercle});
    f.Constantes(n, 1);
    return n;
  }

  // Joined points unless told otherwise.
  TNumeroObjet Lieu(TNumeroObjet point, TNumeroObjet pilote, Reel6 nombre, std::uint16_t style = style::kBit11) {
    const TNumeroObjet n = f.Ajoute(genres::kCourbe, constructions::kLieuPoint, "L", {nombre, 9}, {point, pilote});
    f.Constantes(n, 1);
    TObjectEntry& e = f->EntreesObjets[n];
    e.style.mot = style;
    e.nbPointsLieu = 1000;
    e.minuterie = static_cast<std::uint16_t>(f->dernierPointLieu + 1);
    f->dernierPointLieu = static_cast<std::uint16_t>(f->dernierPointLieu + 1000);
    return n;
  }

  // The objects of the test, after the fixture's hand-made ones (whose circles would be
  // recomputed as the circumcircles of their parents).
  void Tout() {
    for (unsigned n = M; n <= f->nbObjets; ++n) RecalculeObjet(*f, static_cast<TNumeroObjet>(n));
  }

  const TLocusPoint& Stocke(TNumeroObjet lieu, unsigned i) const {
    return (*f->PointsLieux)[f->EntreesObjets[lieu].minuterie + i];
  }
  std::vector<int> Debuts(TNumeroObjet lieu) const {
    std::vector<int> v;
    for (unsigned i = 0; i < static_cast<unsigned>(LitReelObjet2(lieu, *f)); ++i) v.push_back(Stocke(lieu, i).drapeaux);
    return v;
  }
  void AttendMotif(TNumeroObjet lieu, std::uint16_t motif) const {
    EXPECT_EQ(f->EntreesObjets[lieu].nonvalide, 1);
    EXPECT_EQ(f->EntreesObjets[lieu].motif, motif);
  }

  FigureDeCalcul f;
  TNumeroObjet M = 0, I = 0;
};

std::vector<int> UnTrait(unsigned n) {
  std::vector<int> v(n, 0);
  v[0] = 1;
  return v;
}

TEST_F(Lieux, HundredPointsMakeOneStrokeThatCloses) {
  const TNumeroObjet lieu = Lieu(I, M, 100);
  Tout();
  ASSERT_EQ(f->EntreesObjets[lieu].nonvalide, 0) << f->EntreesObjets[lieu].motif;
  EXPECT_EQ(LitReelObjet1(lieu, *f), 100);
  // 3.6 degrees between consecutive chords.
  EXPECT_EQ(Debuts(lieu), UnTrait(100));
  EXPECT_EQ(Stocke(lieu, 0), (TLocusPoint{1, 150, 0, 0}));
  EXPECT_EQ(Stocke(lieu, 99), (TLocusPoint{0, 150, 0, 0}));
  // Position 25: angle 2 pi 25 / 99 = 1.5867, M = (-0.0159, 0.9999), I = (0.9921, 0.4999).
  EXPECT_EQ(Stocke(lieu, 25), (TLocusPoint{0, 99, 50, 0}));
}

TEST_F(Lieux, FivePointsTurnAQuarterEachAndEveryOneBeginsAStroke) {
  const TNumeroObjet lieu = Lieu(I, M, 5);
  Tout();
  ASSERT_EQ(f->EntreesObjets[lieu].nonvalide, 0);
  // The check at mid-step sees the chords turn by 45 degrees.
  EXPECT_EQ(Debuts(lieu), (std::vector<int>{1, 1, 1, 1, 1}));
  const std::vector<TLocusPoint> attendus = {{1, 150, 0, 0}, {1, 100, 50, 0}, {1, 50, 0, 0}, {1, 100, -50, 0},
                                             {1, 150, 0, 0}};
  for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(Stocke(lieu, i), attendus[i]) << i;
}

TEST_F(Lieux, SeparatePointsNeverBeginAStroke) {
  const TNumeroObjet lieu = Lieu(I, M, 5, 0);
  Tout();
  ASSERT_EQ(f->EntreesObjets[lieu].nonvalide, 0);
  EXPECT_EQ(Debuts(lieu), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Stocke(lieu, 1), (TLocusPoint{0, 100, 50, 0}));
}

TEST_F(Lieux, ThePilotAndTheChainAreBackWhereTheyWere) {
  // U lies between the pilot and the point but depends on neither: it is never recomputed.
  const TNumeroObjet u = f.Ajoute(genres::kPoint, constructions::kMilieu, "U", {9, 9, 9}, {f.A, f.B});
  const TNumeroObjet j = f.Ajoute(genres::kPoint, constructions::kMilieu, "J", {0, 0, 0}, {I, u});
  RecalculeObjet(*f, M);
  RecalculeObjet(*f, I);
  RecalculeObjet(*f, j);
  const TNumeroObjet lieu = Lieu(I, M, 100);
  RecalculeObjet(*f, lieu);
  ASSERT_EQ(f->EntreesObjets[lieu].nonvalide, 0);
  EXPECT_EQ(f->calculLieuEnCours, 0);
  EXPECT_EQ(LitReelObjet4(M, *f), kAngleDepart);
  EXPECT_NEAR(LitReelObjet1(M, *f), std::cos(kAngleDepart), 1e-12);
  EXPECT_NEAR(LitReelObjet2(M, *f), std::sin(kAngleDepart), 1e-12);
  EXPECT_NEAR(LitReelObjet1(I, *f), (2 + std::cos(kAngleDepart)) / 2, 1e-12);
  EXPECT_NEAR(LitReelObjet2(I, *f), std::sin(kAngleDepart) / 2, 1e-12);
  EXPECT_EQ(LitReelObjet1(u, *f), 9);
}

// k runs over the integers 0 ... 4 and P = (k, k^2, 0): the chords turn by 26.6 degrees and
// more, yet every point is joined to the one before.
TEST_F(Lieux, AFreeIntegerPilotJoinsEveryKeptPoint) {
  const TNumeroObjet k = f.Ajoute(genres::kReel, constructions::kEntierLibreIntervalle, "k", {0, 0, 4, 0.5, 1});
  f.Nomme("k", k);
  f.Constantes(k, 3);
  const TNumeroObjet p = f.Ajoute(genres::kPoint, constructions::kPointCoordonnees, "P", {0, 0, 0, 0, 0, 0}, {1});
  f.Constantes(p, 3);
  ASSERT_TRUE(f.Expression(p, 1, "k"));
  ASSERT_TRUE(f.Expression(p, 2, "k*k"));
  const TNumeroObjet lieu = Lieu(p, k, 5);
  Tout();
  ASSERT_EQ(f->EntreesObjets[lieu].nonvalide, 0) << f->EntreesObjets[lieu].motif;
  const std::vector<TLocusPoint> attendus = {{1, 0, 0, 0}, {0, 100, 100, 0}, {0, 200, 400, 0}, {0, 300, 900, 0},
                                             {0, 400, 1600, 0}};
  ASSERT_EQ(LitReelObjet2(lieu, *f), 5);
  for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(Stocke(lieu, i), attendus[i]) << i;
  EXPECT_EQ(LitReelObjet4(k, *f), 0.5);
  EXPECT_EQ(LitReelObjet1(k, *f), 2);
  EXPECT_EQ(LitReelObjet2(p, *f), 4);
}

// With W = (-3, 0, 0) the midpoint's x runs over [-2, -1]; a half extent of 1.8 drops the
// positions where cos(angle) < -0.6, 35 to 64 of 0 ... 99: two strokes of 35 points.
TEST_F(Lieux, PositionsOutsideTheViewCutTheStroke) {
  const TNumeroObjet w = f.Point("W", -3, 0, 0);
  const TNumeroObjet m = PointSurCercle("M2", f.K7);
  const TNumeroObjet i = f.Ajoute(genres::kPoint, constructions::kMilieu, "I2", {0, 0, 0}, {w, m});
  f->vue.demiEtendue = 1.8;
  f->vue.moinsDemiEtendue = -1.8;
  const TNumeroObjet lieu = Lieu(i, m, 100);
  Tout();
  ASSERT_EQ(f->EntreesObjets[lieu].nonvalide, 0);
  std::vector<int> attendus = UnTrait(70);
  attendus[35] = 1;
  EXPECT_EQ(Debuts(lieu), attendus);
}

TEST_F(Lieux, AsManyPointsAsTheLimitingConvexHolds) {
  // The half plane x >= 1 of the locus circle, as a square of the plane z = 0.
  const TNumeroObjet carre = AjoutePolygone(f, "Q", {{1, -1, 0}, {2, -1, 0}, {2, 1, 0}, {1, 1, 0}});
  const TNumeroObjet lieu = Lieu(I, M, 5);
  f->EntreesObjets[lieu].convexe = carre;
  // The polygon keeps its hand-made record: it is not recomputed.
  for (const TNumeroObjet n : {M, I, lieu}) RecalculeObjet(*f, n);
  ASSERT_EQ(f->EntreesObjets[lieu].nonvalide, 0);
  // Angles 0, pi/2, 3 pi/2 and 2 pi give x = 1.5, 1, 1, 1.5; pi gives 0.5, outside.
  EXPECT_EQ(LitReelObjet2(lieu, *f), 4);
  EXPECT_EQ(Stocke(lieu, 2), (TLocusPoint{1, 100, -50, 0}));
}

TEST_F(Lieux, APointIndependentOfThePilotGives471) {
  const TNumeroObjet u = f.Ajoute(genres::kPoint, constructions::kMilieu, "U", {0, 0, 0}, {f.A, f.B});
  const TNumeroObjet lieu = Lieu(u, M, 100);
  Tout();
  AttendMotif(lieu, 471);
}

TEST_F(Lieux, ABadNumberOfPointsGives451) {
  for (const Reel6 nombre : {1.0, 1001.0, 2.5}) {
    const TNumeroObjet lieu = Lieu(I, M, nombre);
    Tout();
    AttendMotif(lieu, 451);
  }
  const TNumeroObjet deux = Lieu(I, M, 2);
  Tout();
  EXPECT_EQ(Debuts(deux), (std::vector<int>{1, 1}));  // both ends, the same point, no direction
}

// ln(r - 2) has no value for r in [0, 1]: the point is never valid.
TEST_F(Lieux, APointNeverValidGives442WithNoPoint) {
  const TNumeroObjet r = f.Ajoute(genres::kReel, constructions::kReelLibreIntervalle, "r", {0.5, 0, 1, 0.5, 0.1});
  f.Nomme("r", r);
  f.Constantes(r, 3);
  const TNumeroObjet q = f.Ajoute(genres::kPoint, constructions::kPointCoordonnees, "Q", {0, 0, 0, 0, 0, 0}, {1});
  f.Constantes(q, 3);
  ASSERT_TRUE(f.Expression(q, 1, "ln(r-2)"));
  const TNumeroObjet lieu = Lieu(q, r, 50);
  Tout();
  EXPECT_EQ(f->EntreesObjets[q].nonvalide, 1);
  AttendMotif(lieu, 442);
  EXPECT_EQ(LitReelObjet2(lieu, *f), 0);
}

TEST_F(Lieux, AnInvalidPilotGives472WhenThePointIsInvalidToo) {
  const TNumeroObjet cercle = f.Cercle("Kb", {0, 0, 0}, {0, 0, 1}, 1, {1, 0, 0});
  const TNumeroObjet m = PointSurCercle("M2", cercle);
  const TNumeroObjet i = f.Ajoute(genres::kPoint, constructions::kMilieu, "I2", {0, 0, 0}, {f.F, m});
  const TNumeroObjet lieu = Lieu(i, m, 100);
  f->EntreesObjets[cercle].nonvalide = 1;
  for (const TNumeroObjet n : {m, i, lieu}) RecalculeObjet(*f, n);
  AttendMotif(m, 437);
  AttendMotif(lieu, 472);
}

TEST_F(Lieux, AHiddenLocusKeepsItsPointsAndValues) {
  const TNumeroObjet lieu = Lieu(I, M, 5, style::kBit11 | style::kNonDessine);
  (*f->PointsLieux)[f->EntreesObjets[lieu].minuterie] = TLocusPoint{1, 7, 7, 7};
  Tout();
  EXPECT_EQ(f->EntreesObjets[lieu].nonvalide, 0);
  EXPECT_EQ(LitReelObjet2(lieu, *f), 9);
  EXPECT_EQ(Stocke(lieu, 0), (TLocusPoint{1, 7, 7, 7}));
}

TEST_F(Lieux, RecalculeCourbesRebuildsTheLociForANewView) {
  const TNumeroObjet lieu = Lieu(I, M, 5);
  Tout();
  f->vue.echelleModele = 10;
  RecalculeCourbes(*f);
  EXPECT_EQ(Stocke(lieu, 1), (TLocusPoint{1, 10, 5, 0}));
}

}  // namespace
}  // namespace trigonel::test
