#include "compute/vector_algebra.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trigonel {
namespace {

constexpr Reel6 kPiMoteur = 3.14159265359;

TEST(Produits, ScalaireVectorielNorme) {
  EXPECT_EQ(CalculeProduitScalaire(1, 2, 3, 4, -5, 6), 12);
  Reel6 x = 0, y = 0, z = 0;
  CalculeProduitVectoriel(1, 0, 0, 0, 1, 0, x, y, z);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 1);
  CalculeProduitVectoriel(2, 3, 4, 5, 6, 7, x, y, z);
  EXPECT_EQ(x, 3 * 7 - 6 * 4);
  EXPECT_EQ(y, 4 * 5 - 7 * 2);
  EXPECT_EQ(z, 2 * 6 - 5 * 3);
  // The output may alias an input.
  x = 1, y = 2, z = 3;
  CalculeProduitVectoriel(x, y, z, 0, 0, 1, x, y, z);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, -1);
  EXPECT_EQ(z, 0);
  EXPECT_EQ(CalculeNorme(2, 3, 6), 7);
}

TEST(Normalisation, NullVectorAtTheTolerance) {
  Reel6 x = 0, y = 0, z = 1e-11;
  EXPECT_FALSE(NormaliseSiPossible(x, y, z));
  EXPECT_EQ(z, 1e-11);
  z = 2;
  EXPECT_TRUE(NormaliseSiPossible(x, y, z));
  EXPECT_EQ(z, 1);
  x = 0, y = 0, z = 1e-10;  // exactly the threshold is not below it
  EXPECT_TRUE(NormaliseSiPossible(x, y, z));
  EXPECT_DOUBLE_EQ(z, 1);
  x = 3, y = 0, z = 4;
  NormaliseVecteur(x, y, z);
  EXPECT_DOUBLE_EQ(x, 0.6);
  EXPECT_DOUBLE_EQ(z, 0.8);
  x = 0, y = 0, z = 0;
  NormaliseVecteur(x, y, z);  // outside the contract: must stay finite
  EXPECT_EQ(x + y + z, 0);
}

TEST(Colinearite, ToleranceOnEachComponent) {
  EXPECT_TRUE(SontColineaires(3, -1, 2, 0, 0, 0));
  EXPECT_TRUE(SontColineaires(0, 0, 0, 3, -1, 2));
  EXPECT_FALSE(SontColineaires(1, 0, 0, 1, 1e-7, 0));
  EXPECT_TRUE(SontColineaires(1, 0, 0, 1, 5e-9, 0));
  EXPECT_FALSE(SontColineaires(1, 0, 0, 1, 0, 2e-8));
  EXPECT_FALSE(SontColineaires(0, 1, 0, 0, 1, 2e-8));
  EXPECT_TRUE(SontColineaires(1, 2, 3, -2, -4, -6));
}

TEST(Distances, DroiteEtNorme) {
  EXPECT_EQ(CalculeDistanceADroite(3, 4, 0, 1, 0, 0), 4);
  // A point on the line: rounding may make the difference negative, the result stays real.
  const Reel6 u = 1 / std::sqrt(3.0);
  EXPECT_NEAR(CalculeDistanceADroite(0.1, 0.1, 0.1, u, u, u), 0, 1e-7);
  EXPECT_TRUE(EstDeNorme(3, 4, 0, 5));
  EXPECT_TRUE(EstDeNorme(1 + 9e-7, 0, 0, 1));
  EXPECT_FALSE(EstDeNorme(1 + 1.1e-6, 0, 0, 1));
  EXPECT_FALSE(EstDeNorme(0, 0, 0, 0));
}

TEST(Systemes, DeterminantAndSolves) {
  EXPECT_EQ(CalculeDeterminant(1, 0, 0, 0, 1, 0, 0, 0, 1), 1);
  EXPECT_EQ(CalculeDeterminant(2, 0, 1, 1, 3, 2, 1, 1, 1), 2 * (3 - 2) - 0 + 1 * (1 - 3));
  EXPECT_EQ(CalculeDeterminant(1, 2, 3, 4, 5, 6, 7, 8, 9), 0);

  Reel6 x = 0, y = 0, z = 0;
  bool resolu = false;
  ResoutSysteme3x3(1, 0, 0, 0, 1, 0, 0, 0, 1, 7, -8, 9, x, y, z, resolu);
  EXPECT_TRUE(resolu);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, -8);
  EXPECT_EQ(z, 9);

  // x U + y V + z W = B with U = (1, 1, 0), V = (0, 1, 1), W = (1, 0, 1), solution (1, 2, 3).
  ResoutSysteme3x3(1, 1, 0, 0, 1, 1, 1, 0, 1, 1 + 3, 1 + 2, 2 + 3, x, y, z, resolu);
  EXPECT_TRUE(resolu);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_DOUBLE_EQ(z, 3);

  // |D| equal to the threshold does not solve, and the outputs keep their values.
  x = 11, y = 12, z = 13;
  ResoutSysteme3x3(1e-10, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, x, y, z, resolu);
  EXPECT_FALSE(resolu);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 12);
  EXPECT_EQ(z, 13);
  ResoutSysteme3x3(1.0001e-10, 0, 0, 0, 1, 0, 0, 0, 1, 1e-10, 1, 1, x, y, z, resolu);
  EXPECT_TRUE(resolu);
  EXPECT_NEAR(x, 1 / 1.0001, 1e-12);
  ResoutSysteme3x3(1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1, x, y, z, resolu);
  EXPECT_FALSE(resolu);

  // x + y + z = 6, x - y = -1, 2z = 6: (1, 2, 3).
  ResoutSystemePlans(1, 1, 1, 6, 1, -1, 0, -1, 0, 0, 2, 6, x, y, z);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_DOUBLE_EQ(z, 3);
}

void AttendMatrice(const Matrice3& m, const Reel6 (&e)[9], Reel6 tol) {
  const Reel6 v[9] = {m.m1, m.m2, m.m3, m.m4, m.m5, m.m6, m.m7, m.m8, m.m9};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(v[i], e[i], tol) << "m" << i + 1;
}

TEST(Rotations, AxesAndSenses) {
  Matrice3 m;
  const Reel6 t = 0.3;
  ConstruitRotationAxe(0, 0, 1, t, m);
  // Row (1, 0, 0) about Z becomes (cos t, sin t, 0): counter-clockwise seen from the tip.
  AttendMatrice(m, {std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t), 0, 0, 0, 1}, 1e-15);

  ConstruitMatriceRotation(0, 0, 0, m);
  AttendMatrice(m, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0);
  ConstruitMatriceRotation(t, 0, 0, m);
  AttendMatrice(m, {std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t), 0, 0, 0, 1}, 1e-15);

  // Z first, then Y, then X: the image of i by Z(pi/2) is j, then Y leaves j, X(pi/2) takes j to k.
  ConstruitMatriceRotation(kPiMoteur / 2, 0.4, kPiMoteur / 2, m);
  EXPECT_NEAR(m.m1, 0, 1e-12);
  EXPECT_NEAR(m.m2, 0, 1e-12);
  EXPECT_NEAR(m.m3, 1, 1e-12);

  // A rotation about an oblique axis keeps the axis and turns by 120 degrees the basis.
  const Reel6 u = 1 / std::sqrt(3.0);
  Matrice3 r;
  ConstruitRotationAxe(u, u, u, 2 * kPiMoteur / 3, r);
  AttendMatrice(r, {0, 1, 0, 0, 0, 1, 1, 0, 0}, 1e-11);
}

TEST(Rotations, AnglesBackFromMatrices) {
  Reel6 a1 = 9, a2 = 9, a3 = 9;
  DonneAnglesMatrice(Matrice3{}, a1, a2, a3);
  EXPECT_EQ(a1, 0);
  EXPECT_EQ(a2, 0);
  EXPECT_EQ(a3, 0);

  Matrice3 m{1, 0, 0, 0, 0, 1, 0, -1, 0};
  DonneAnglesMatrice(m, a1, a2, a3);
  EXPECT_NEAR(a3, kPiMoteur / 2, 1e-12);
  EXPECT_NEAR(a1, 0, 1e-12);
  EXPECT_NEAR(a2, 0, 1e-12);

  // One non-zero angle in (-pi/2, pi/2) comes back unchanged.
  for (Reel6 angle : {0.5, -1.2, 1.5}) {
    for (int axe = 0; axe < 3; ++axe) {
      Reel6 in[3] = {0, 0, 0};
      in[axe] = angle;
      ConstruitMatriceRotation(in[0], in[1], in[2], m);
      DonneAnglesMatrice(m, a1, a2, a3);
      EXPECT_NEAR(a1, in[0], 1e-9) << angle << " " << axe;
      EXPECT_NEAR(a2, in[1], 1e-9) << angle << " " << axe;
      EXPECT_NEAR(a3, in[2], 1e-9) << angle << " " << axe;
    }
  }

  // Any triple comes back as one that builds the same matrix.
  ConstruitMatriceRotation(2.5, -0.7, 2.0, m);
  DonneAnglesMatrice(m, a1, a2, a3);
  Matrice3 n;
  ConstruitMatriceRotation(a1, a2, a3, n);
  AttendMatrice(n, {m.m1, m.m2, m.m3, m.m4, m.m5, m.m6, m.m7, m.m8, m.m9}, 1e-9);

  // Turning the view angles about Z adds to the first angle.
  a1 = 0.2, a2 = 0, a3 = 0;
  TourneAngles(0, 0, 1, 0.3, a1, a2, a3);
  EXPECT_NEAR(a1, 0.5, 1e-9);
  EXPECT_NEAR(a2, 0, 1e-9);
  EXPECT_NEAR(a3, 0, 1e-9);
}

TEST(Orthogonaux, AxisChoiceAndTies) {
  Reel6 x = 0, y = 0, z = 0;
  CalculeVecteurOrthogonal(0, 0, 5, x, y, z);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_DOUBLE_EQ(z, 0);
  CalculeVecteurOrthogonal(3, 1, 2, x, y, z);
  EXPECT_DOUBLE_EQ(x, 2 / std::sqrt(13.0));
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_DOUBLE_EQ(z, -3 / std::sqrt(13.0));
  CalculeVecteurOrthogonal(1, 1, 1, x, y, z);
  EXPECT_DOUBLE_EQ(x, -1 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(y, 1 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(z, 0);
  CalculeVecteurOrthogonal(1, 5, 3, x, y, z);  // smallest is x: e = (1, 0, 0)
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, -3 / std::sqrt(34.0));
  EXPECT_DOUBLE_EQ(z, 5 / std::sqrt(34.0));

  Reel6 ux, uy, uz, vx, vy, vz;
  CalculeVecteursOrthogonaux(0, 0, 2, ux, uy, uz, vx, vy, vz);
  EXPECT_DOUBLE_EQ(ux, 1);
  // v = n x u = (0, 0, 2) x (1, 0, 0) = (0, 2, 0): of the length of the normal.
  EXPECT_DOUBLE_EQ(vx, 0);
  EXPECT_DOUBLE_EQ(vy, 2);
  EXPECT_DOUBLE_EQ(vz, 0);
}

TEST(Plans, PointsFramesAndComparisons) {
  Reel6 x = 9, y = 9, z = 9;
  CalculePointDuPlan(1, 1, 0, -2, x, y, z);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 0);
  CalculePointDuPlan(4, 1, 2, -8, x, y, z);
  EXPECT_EQ(x, 2);
  CalculePointDuPlan(4, 1, 4, -8, x, y, z);  // tie of a and c goes to c
  EXPECT_EQ(x, 0);
  EXPECT_EQ(z, 2);
  CalculePointDuPlan(0, 3, 3, 6, x, y, z);
  EXPECT_EQ(z, -2);

  Reel6 px, py, pz, ux, uy, uz, vx, vy, vz;
  CalculeRepereDuPlan(0, 0, 1, -3, px, py, pz, ux, uy, uz, vx, vy, vz);
  EXPECT_EQ(pz, 3);
  EXPECT_TRUE(EstSurPlan(0, 0, 1, -3, px + ux + vx, py + uy + vy, pz + uz + vz));
  EXPECT_NEAR(CalculeProduitScalaire(ux, uy, uz, vx, vy, vz), 0, 1e-15);

  EXPECT_TRUE(EstSurPlan(1, 0, 0, -1, 1 + 9e-7, 5, 5));
  EXPECT_FALSE(EstSurPlan(1, 0, 0, -1, 1 + 1.1e-6, 5, 5));

  EXPECT_TRUE(SontMemePlan(1, 2, 3, 4, -1, -2, -3, -4));
  EXPECT_FALSE(SontMemePlan(1, 2, 3, 4, 2, 4, 6, 8));
  EXPECT_TRUE(SontMemePlan(1, 2, 3, 4, 1 + 5e-7, 2, 3, 4 - 5e-7));
  EXPECT_FALSE(SontMemePlan(1, 2, 3, 4, 1, 2, 3, 4 + 2e-6));
}

}  // namespace
}  // namespace trigonel
