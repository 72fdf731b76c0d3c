/*
 * Recomputes small figures and compares each object's validity flag, reason code and stored values
 * with worked results. The fixture builds a chain of dependants on the movable point X and
 * computes it once, so a test can move X, recompute in index order and see a failure spread and
 * clear. A failing object takes the reason of its own failure, its dependants take 437, and points
 * keep the coordinates of their last success. The remaining tests cover the curve-only pass,
 * entries beyond the object count and the family of each construction code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "computation_fixture.h"
#include "compute/construction_geometry.h"
#include "compute/recomputation.h"
#include "record/object_entries.h"

namespace trigonel::test {
namespace {

struct Coordonnees {
  Reel6 x, y, z;
};

class Invalidite : public ::testing::Test {
 protected:
  // Each object is added after those it depends on, because Tout goes through the indices in
  // ascending order. The closing Tout gives every test valid coordinates to start from, which the
  // later checks of kept values rely on.
  Invalidite() {
    X = f.Point("X", 2, 0, 0);
    G1 = f.Ajoute(genres::kPoint, c::kCentreGravite, "G1", {0, 0, 0}, {f.A, X, f.B});
    Mid = f.Ajoute(genres::kPoint, c::kMilieu, "Mid", {0, 0, 0}, {G1, f.C});
    Img = f.Ajoute(genres::kPoint, c::kImageTranslationVecteur, "Img", {0, 0, 0, 1, 1, 1}, {Mid});
    f.Constantes(Img, 1);
    Seg = f.Ajoute(genres::kSegment, c::kSegment, "", {}, {G1, f.C});
    // A coordinate that reads G1 through its expression only.
    Q = f.Ajoute(genres::kPoint, c::kPointCoordonnees, "Q", {0, 0, 0, 0, 0, 0}, {1});
    f.Constantes(Q, 3);
    // EXPECT rather than ASSERT: GoogleTest's fatal assertions return from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(f.Expression(Q, 1, "dist(G1,C)"));
    Tout();
  }

  // Writes X directly, then recomputes, since the dependants are stale until Tout has run.
  void Deplace(Reel6 x, Reel6 y, Reel6 z) {
    EcritPointObjet(*f, X, {x, y, z});
    Tout();
  }
  void Tout() {
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) RecalculeObjet(*f, static_cast<TNumeroObjet>(n));
  }
  const TObjectEntry& Entree(TNumeroObjet n) const { return f->EntreesObjets[n]; }
  void AttendPoint(TNumeroObjet n, Coordonnees p) const {
    EXPECT_EQ(Entree(n).nonvalide, 0) << LitNomObjet(n, *f) << " reason " << Entree(n).motif;
    EXPECT_NEAR(LitReelObjet1(n, *f), p.x, 1e-12) << LitNomObjet(n, *f);
    EXPECT_NEAR(LitReelObjet2(n, *f), p.y, 1e-12) << LitNomObjet(n, *f);
    EXPECT_NEAR(LitReelObjet3(n, *f), p.z, 1e-12) << LitNomObjet(n, *f);
  }
  // `gardees` is what the point held before it failed: the reason changes but the coordinates must
  // not.
  void AttendMotif(TNumeroObjet n, std::uint16_t motif, Coordonnees gardees) const {
    EXPECT_EQ(Entree(n).nonvalide, 1) << LitNomObjet(n, *f);
    EXPECT_EQ(Entree(n).motif, motif) << LitNomObjet(n, *f);
    AttendPoint2(n, gardees);
  }
  // Compares coordinates whatever the validity, so it also serves for invalid points.
  void AttendPoint2(TNumeroObjet n, Coordonnees p) const {
    EXPECT_NEAR(LitReelObjet1(n, *f), p.x, 1e-12) << LitNomObjet(n, *f);
    EXPECT_NEAR(LitReelObjet2(n, *f), p.y, 1e-12) << LitNomObjet(n, *f);
    EXPECT_NEAR(LitReelObjet3(n, *f), p.z, 1e-12) << LitNomObjet(n, *f);
  }

  FigureDeCalcul f;
  TNumeroObjet X = 0, G1 = 0, Mid = 0, Img = 0, Seg = 0, Q = 0;
};

TEST_F(Invalidite, ReasonsAreSetInheritedAndClearedWhenTheParentMovesBack) {
  // X = (2, 0, 0): G1 = (A + X + B) / 3, Mid = (G1 + C) / 2, Img = Mid + (1, 1, 1),
  // Q = (|G1 C|, 0, 0) with |G1 C|^2 = 1 + 4/9 + 9.
  const Reel6 g1c = std::sqrt(1 + 4.0 / 9 + 9);
  AttendPoint(G1, {1, 2.0 / 3, 0});
  AttendPoint(Mid, {0.5, 1.0 / 3, 1.5});
  AttendPoint(Img, {1.5, 4.0 / 3, 2.5});
  AttendPoint(Q, {g1c, 0, 0});
  EXPECT_EQ(Entree(Seg).nonvalide, 0);

  // X on the line AB: the triangle is flat.
  Deplace(-1, 4, 0);
  // Only G1 fails by itself. Img depends on G1 through Mid and still gets 437, so 435 is not
  // handed down the chain.
  AttendMotif(G1, 435, {1, 2.0 / 3, 0});
  AttendMotif(Mid, 437, {0.5, 1.0 / 3, 1.5});
  AttendMotif(Img, 437, {1.5, 4.0 / 3, 2.5});
  AttendMotif(Q, 437, {g1c, 0, 0});
  EXPECT_EQ(Entree(Seg).nonvalide, 1);
  EXPECT_EQ(Entree(Seg).motif, 437);

  // Off the line again, elsewhere: fresh values for all.
  Deplace(5, 0, 0);
  // A + B is (1, 2, 0), so G1 = ((1 + 5) / 3, 2 / 3, 0) = (2, 2/3, 0).
  AttendPoint(G1, {2, 2.0 / 3, 0});
  AttendPoint(Mid, {1, 1.0 / 3, 1.5});
  AttendPoint(Img, {2, 4.0 / 3, 2.5});
  AttendPoint(Q, {std::sqrt(4 + 4.0 / 9 + 9), 0, 0});
  EXPECT_EQ(Entree(Seg).nonvalide, 0);
}

TEST_F(Invalidite, AFailingParameterGives441AndKeepsTheCoordinates) {
  // The coordinates 7, 8, 9 are no computed result, so finding them afterwards shows that the
  // failure wrote nothing.
  const TNumeroObjet h = f.Ajoute(genres::kPoint, c::kImageHomothetieRapport, "h", {7, 8, 9, 0}, {f.E, f.A});
  f.Constantes(h, 1);
  // The two distances are identical, so the divisor is exactly 0.
  ASSERT_TRUE(f.Expression(h, 1, "1/(dist(A,B)-dist(A,B))"));
  RecalculeObjet(*f, h);
  AttendMotif(h, 441, {7, 8, 9});
}

TEST_F(Invalidite, APointInAPolygonWithoutItsRecordsIsInvalidWith432) {
  // Neither its own record nor a convex record of its parent: nothing to compute it from.
  const TNumeroObjet dans = f.Ajoute(genres::kPoint, c::kPointLibreDansPolygone, "dans", {0, 0, 0, 0.5, 0.5, 0.01}, {f.K});
  f.Constantes(dans, 1);
  const TNumeroObjet milieu = f.Ajoute(genres::kPoint, c::kMilieu, "mil", {0, 0, 0}, {dans, f.A});
  Tout();
  EXPECT_EQ(Entree(dans).nonvalide, 1);
  EXPECT_EQ(Entree(dans).motif, 432);
  AttendMotif(milieu, 437, {0, 0, 0});
}

// Seg's ends are valid here; with G1 invalid it does inherit 437, as the first test shows.
TEST_F(Invalidite, SegmentsAndFunctionsAreNeverMadeInvalidByThemselves) {
  const TNumeroObjet fonction = f.Ajoute(genres::kFonction, c::kFonctionNumerique, "fn", {0});
  RecalculeObjet(*f, Seg);
  RecalculeObjet(*f, fonction);
  EXPECT_EQ(Entree(Seg).nonvalide, 0);
  EXPECT_EQ(Entree(fonction).nonvalide, 0);
}

TEST_F(Invalidite, AFreeRealGetsItsStepFromItsExpressionAndKeepsItsValue) {
  const TNumeroObjet k = f.Ajoute(genres::kReel, c::kReelLibre, "k", {4.5, 0.1});
  f.Constantes(k, 1);
  ASSERT_TRUE(f.Expression(k, 1, "dist(A,B)"));
  RecalculeObjet(*f, k);
  EXPECT_EQ(Entree(k).nonvalide, 0);
  // Exact comparison: the value must be left untouched, while the step goes from 0.1 to |AB| =
  // sqrt(5).
  EXPECT_EQ(LitReelObjet1(k, *f), 4.5);
  EXPECT_NEAR(LitReelObjet2(k, *f), std::sqrt(5.0), 1e-12);
}

TEST_F(Invalidite, AStaleReasonDoesNotOutliveItsFailure) {
  // An invalid object always carries a reason of the table, never one left from before.
  TObjectEntry& e = f->EntreesObjets[G1];
  // Planted while G1 is still valid; the failure that follows must overwrite it.
  e.motif = 999;
  Deplace(-1, 4, 0);
  EXPECT_EQ(e.motif, 435);
  Deplace(2, 0, 0);
  EXPECT_EQ(e.nonvalide, 0);
}

TEST_F(Invalidite, ALocusIgnoresTheInvalidityOfItsPointButNotOfItsPilot) {
  const TNumeroObjet pilote = f.Ajoute(genres::kReel, c::kReelLibre, "t", {0, 0.1});
  f.Constantes(pilote, 1);
  const TNumeroObjet lieu = f.Ajoute(genres::kCourbe, c::kLieuPoint, "lieu", {0, 0}, {G1, pilote});
  Deplace(-1, 4, 0);
  // Called directly to check the inheritance step alone, while G1 is invalid and the pilot is
  // valid.
  HeriteNonValidite(*f, lieu);
  EXPECT_EQ(Entree(lieu).nonvalide, 0);

  Deplace(2, 0, 0);
  f->EntreesObjets[pilote].nonvalide = 1;
  // Recomputes the locus alone, so that the flag just set by hand on the pilot is not recomputed
  // first.
  RecalculeObjet(*f, lieu);
  EXPECT_EQ(Entree(lieu).nonvalide, 1);
  EXPECT_EQ(Entree(lieu).motif, 437);
}

TEST(RecalculeCourbes, TouchesOnlyCurvesAndLoci) {
  FigureDeCalcul f;
  FigureDeTest vide;
  RecalculeCourbes(*vide);  // 13 objects: nothing to do
  const TNumeroObjet courbe = f.Ajoute(genres::kCourbe, c::kGrapheFonction, "cb", {0, 0, 0, 0, 0}, {1, 0, 0});
  f.Constantes(courbe, 4);
  // The 9s are not the midpoint of A and B, so a recomputation of this point would show.
  const TNumeroObjet milieu = f.Ajoute(genres::kPoint, c::kMilieu, "m", {9, 9, 9}, {f.A, f.B});
  RecalculeCourbes(*f);
  EXPECT_EQ(f->EntreesObjets[courbe].nonvalide, 1);  // a count of 0 points
  EXPECT_EQ(f->EntreesObjets[courbe].motif, 557);
  EXPECT_EQ(LitReelObjet1(milieu, *f), 9);
}

TEST(RecalculeObjet, AnEntryAboveTheObjectCountIsNoObject) {
  FigureDeCalcul f;
  const auto n = static_cast<TNumeroObjet>(f->nbObjets + 1);
  // The entry is filled in like a real point, so that only its index above nbObjets can rule it
  // out.
  f->EntreesObjets[n].genre = genres::kPoint;
  f->EntreesObjets[n].construction = c::kCentreGravite;
  const TObjectEntry avant = f->EntreesObjets[n];
  RecalculeObjet(*f, n);
  RecalculeObjet(*f, 0);
  EXPECT_EQ(f->EntreesObjets[n], avant);
}

TEST(FamilleDeConstruction, EveryCatalogueCodeHasAFamily) {
  for (const TConstruction& cons : kCatalogue) {
    const TFamille famille = FamilleDeConstruction(cons.code);
    EXPECT_NE(famille, TFamille::kAucune) << int(cons.code);
    // Comparing the two truth values checks both directions: point constructions are in the point
    // family, and no others are.
    EXPECT_EQ(famille == TFamille::kPoint, cons.genre == genres::kPoint) << int(cons.code);
  }
  EXPECT_EQ(FamilleDeConstruction(56), TFamille::kAucune);
}

}  // namespace
}  // namespace trigonel::test
