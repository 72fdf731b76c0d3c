/*
 * Checks the geometry routines that fill in or apply a constructed object, using the fixture
 * figure, whose coordinates are simple enough to work out the results by hand. Most tests add an
 * object with placeholder values, call the routine that computes it, then read the values back
 * from the figure's tables or apply the object to a point. Rotations, frame changes, triangle
 * circles, points of a plane and coincidence tests are covered. An object has to be computed
 * before it is read or applied, because until then it holds only the zeros it was created with.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "computation_fixture.h"
#include "compute/construction_geometry.h"
#include "record/object_entries.h"

namespace trigonel::test {
namespace {

// The tolerance is absolute, which suits the small coordinates used here. The label tells apart
// several checks made in one test.
void AttendVecteur(Reel6 x, Reel6 y, Reel6 z, TVecteur3 attendu, const char* quoi) {
  EXPECT_NEAR(x, attendu.x, 1e-12) << quoi;
  EXPECT_NEAR(y, attendu.y, 1e-12) << quoi;
  EXPECT_NEAR(z, attendu.z, 1e-12) << quoi;
}

// GoogleTest builds a new fixture object for each test, so objects added to the figure by one test
// are not seen by another.
class Geometrie : public ::testing::Test {
 protected:
  // Adds a rotation whose thirteen values are still zero; a test must call RemplitRotation or
  // CalculeRotation before using it. Its first parent is A, at (1, 0, 0). The calls pass only the
  // angle and the direction, so the position of the axis comes from the object.
  TNumeroObjet Rotation(std::uint16_t etatObjet = 0) {
    const TNumeroObjet r = f.Ajoute(genres::kTransformation, c::kRotationAxeAngle, "rot",
                                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {f.A, f.Z1});
    f->EntreesObjets[r].EtatObjet = etatObjet;
    return r;
  }
  TVecteur3 Image(TNumeroObjet t, TVecteur3 p) {
    TVecteur3 i;
    TransformePoint(*f, t, p.x, p.y, p.z, i.x, i.y, i.z);
    return i;
  }
  FigureDeCalcul f;
};

TEST_F(Geometrie, AQuarterTurnAboutAVerticalAxis) {
  const TNumeroObjet r = Rotation();
  // The first two numbers are the cosine and sine of the angle, 0 and 1 for a quarter turn.
  // Relative to A, (2, 0, 0) is (1, 0, 0), which turns into (0, 1, 0) and lands on (1, 1, 0) once
  // A is added back.
  RemplitRotation(*f, 0, 1, 0, 0, 1, r);
  const TVecteur3 a = Image(r, {2, 0, 0});
  AttendVecteur(a.x, a.y, a.z, {1, 1, 0}, "(2,0,0)");
  const TVecteur3 b = Image(r, {1, 0, 5});
  AttendVecteur(b.x, b.y, b.z, {1, 0, 5}, "a point of the axis");
  TVecteur3 v;
  // A vector is turned but not moved by the position of the axis, so (1, 0, 0) gives (0, 1, 0) and
  // not a point near A.
  TransformeVecteur(*f, r, 1, 0, 0, v.x, v.y, v.z);
  AttendVecteur(v.x, v.y, v.z, {0, 1, 0}, "vector");
}

TEST_F(Geometrie, RotationAnglesInDegreesOrRadians) {
  const TNumeroObjet degres = Rotation(etat::kEnDegres);
  CalculeRotation(*f, degres, 180, 0, 0, 1);
  const TVecteur3 a = Image(degres, {2, 0, 0});
  // The bound is looser than in AttendVecteur: at distance 1 from the axis, an error in the
  // converted angle shows up in y at about the same size.
  EXPECT_NEAR(a.x, 0, 1e-10);
  EXPECT_NEAR(a.y, 0, 1e-10);
  const TNumeroObjet radians = Rotation();
  CalculeRotation(*f, radians, 180, 0, 0, 1);
  const TVecteur3 b = Image(radians, {2, 0, 0});
  AttendVecteur(b.x, b.y, b.z, {1 + std::cos(180.0), std::sin(180.0), 0}, "180 radians");
}

TEST_F(Geometrie, FrameConversions) {
  Reel6 u = 0, v = 0, w = 0;
  ConvertitEspaceVersRepere(*f, f.R, 2, 3, 4, u, v, w);  // vectors along their axes
  AttendVecteur(u, v, w, {1, 1, 1}, "division path");
  ConvertitVecteurRepereVersEspace(*f, f.R, 1, 1, 1, u, v, w);
  AttendVecteur(u, v, w, {2, 3, 4}, "vector to space");
  // A point also takes the frame's origin (1, 2, 3): 1 + 2, 2 + 3 and 3 + 4 give (3, 5, 7).
  ConvertitRepereVersEspace(*f, f.R, 1, 1, 1, u, v, w);
  AttendVecteur(u, v, w, {3, 5, 7}, "point to space");
  for (auto conversion : {ConvertitEspaceVersRepere, ConvertitVecteurRepereVersEspace, ConvertitRepereVersEspace}) {
    conversion(*f, 1, 0.5, -2, 7, u, v, w);
    AttendVecteur(u, v, w, {0.5, -2, 7}, "frame 1");
  }

  // The same frame turned a little about z: the solver path.
  const Reel6 cs = std::cos(0.01), sn = std::sin(0.01);
  const TNumeroObjet tourne = f.Ajoute(genres::kRepere, c::kRepere, "Rt",
                                       {1, 2, 3, 2 * cs, 2 * sn, 0, -3 * sn, 3 * cs, 0, 0, 0, 4}, {f.A});
  // The input is the sum of the three turned frame vectors, so its coordinates are (1, 1, 1) by
  // construction.
  ConvertitEspaceVersRepere(*f, tourne, 2 * cs - 3 * sn, 2 * sn + 3 * cs, 4, u, v, w);
  AttendVecteur(u, v, w, {1, 1, 1}, "solver path");

  const TNumeroObjet origine = f.Point("O1", 1, 2, 3);
  DonneCoordonneesDansRepere(*f, origine, f.R, u, v, w);
  AttendVecteur(u, v, w, {0, 0, 0}, "the frame's own origin");
  DonneCoordonneesDansRepere(*f, origine, 1, u, v, w);
  AttendVecteur(u, v, w, {1, 2, 3}, "in Rxyz");
}

TEST_F(Geometrie, CirclesOfAnEquilateralTriangle) {
  // A, Y1 and Z1 are one unit along each axis, so the triangle is equilateral and both circles
  // share the centre (1/3, 1/3, 1/3) and the normal.
  const Reel6 t = 1.0 / 3, n = 1 / std::sqrt(3.0);
  const TNumeroObjet circonscrit =
      f.Ajoute(genres::kCercle, c::kCercleCirconscrit, "cc", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {f.A, f.Y1, f.Z1});
  const TNumeroObjet inscrit =
      f.Ajoute(genres::kCercle, c::kCercleInscrit, "ci", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {f.A, f.Y1, f.Z1});
  CalculeCentreTriangle(*f, circonscrit);
  CalculeCentreTriangle(*f, inscrit);
  for (const TNumeroObjet cercle : {circonscrit, inscrit}) {
    EXPECT_EQ(f->EntreesObjets[cercle].nonvalide, 0);
    const TVecteur3 centre = LitTroisReels(*f, cercle, 1);
    AttendVecteur(centre.x, centre.y, centre.z, {t, t, t}, "centre");
    const TVecteur3 normale = LitTroisReels(*f, cercle, 4);
    AttendVecteur(normale.x, normale.y, normale.z, {n, n, n}, "normal");
  }
  const TVecteur3 pc = LitTroisReels(*f, circonscrit, 8);
  AttendVecteur(pc.x, pc.y, pc.z, {1, 0, 0}, "circumscribed: the first vertex");
  // The side is the square root of 2, which gives a radius of about 0.816; the inscribed circle
  // has half of that.
  EXPECT_NEAR(LitReelObjet7(circonscrit, *f), std::sqrt(6.0) / 3, 1e-12);
  const TVecteur3 pi = LitTroisReels(*f, inscrit, 8);
  AttendVecteur(pi.x, pi.y, pi.z, {0.5, 0.5, 0}, "inscribed: the midpoint of AB");
  EXPECT_NEAR(LitReelObjet7(inscrit, *f), std::sqrt(6.0) / 6, 1e-12);

  const TNumeroObjet plat =
      f.Ajoute(genres::kCercle, c::kCercleInscrit, "cp", {5, 5, 5, 0, 0, 0, 0, 0, 0, 0}, {f.A, f.F, f.G});
  CalculeCentreTriangle(*f, plat);
  EXPECT_EQ(f->EntreesObjets[plat].nonvalide, 1);
  EXPECT_EQ(f->EntreesObjets[plat].motif, 435);
  // The three points lie on the x axis, so there is no circle. The object is marked invalid and
  // its earlier centre, 5, must be left in place.
  EXPECT_EQ(LitReelObjet1(plat, *f), 5);
}

TEST_F(Geometrie, PointOfAPlaneGivenByItsEquation) {
  const TNumeroObjet p = f.Ajoute(genres::kPoint, c::kPointLibreDansPlan, "pp", {0, 0, 0, 0, 0, 0.1}, {f.P, 0, 0});
  CalculePointDansPlan(*f, f.P, 0, 0, p);
  const TVecteur3 o = LitPointObjet(*f, p);
  AttendVecteur(o.x, o.y, o.z, {0, 0, 2}, "s = t = 0");
  EcritReelObjet(*f, p, 4, 3);
  EcritReelObjet(*f, p, 5, 4);
  CalculePointDansPlan(*f, f.P, 0, 0, p);
  const TVecteur3 q = LitPointObjet(*f, p);
  EXPECT_NEAR(q.z, 2, 1e-12);
  // Values 4 and 5 are the coordinates within the plane. With 3 and 4 the point must lie 5 from
  // the first one, which checks that the axes are orthonormal without fixing their directions.
  EXPECT_NEAR(std::hypot(q.x - o.x, q.y - o.y), 5, 1e-12);
}

TEST_F(Geometrie, Coincidence) {
  EXPECT_TRUE(SontConfondus(*f, f.A, f.A));
  EXPECT_FALSE(SontConfondus(*f, f.A, f.B));
  EXPECT_TRUE(AlignesTroisPoints(*f, f.A, f.F, f.G));
  EXPECT_FALSE(AlignesTroisPoints(*f, f.A, f.B, f.C));
}

}  // namespace
}  // namespace trigonel::test
