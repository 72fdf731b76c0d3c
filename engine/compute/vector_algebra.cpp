/*
 * Computes with directions, planes and rotations in space. Both system solvers apply Cramer's rule
 * through the same determinant; one reports a vanishing determinant, the other relies on its
 * caller for independent planes. A rotation acts on the rows of a Matrice3 one by one, and a
 * triple of angles is turned by building its matrix, rotating that and reading three angles back.
 * A plane's frame joins a point on a coordinate axis to two vectors orthogonal to the normal.
 */
#include "compute/vector_algebra.h"

#include <cmath>

#include "compute/function_library.h"
#include "compute/numeric_helpers.h"

namespace trigonel {

bool NormaliseSiPossible(Reel6& x, Reel6& y, Reel6& z) {
  const Reel6 n = CalculeNorme(x, y, z);
  if (n < SeuilNul) return false;
  x /= n;
  y /= n;
  z /= n;
  return true;
}

// Compares the three components of the cross product with an absolute threshold, so lengths count
// as well as directions: (1e-5, 0, 0) and (0, 1e-5, 0) give 1e-10 and pass as collinear.
bool SontColineaires(Reel6 x1, Reel6 y1, Reel6 z1, Reel6 x2, Reel6 y2, Reel6 z2) {
  return std::fabs(x1 * y2 - x2 * y1) < SeuilColineaire &&
         std::fabs(x1 * z2 - x2 * z1) < SeuilColineaire &&
         std::fabs(y1 * z2 - y2 * z1) < SeuilColineaire;
}

Reel6 CalculeDistanceADroite(Reel6 vx, Reel6 vy, Reel6 vz, Reel6 ux, Reel6 uy, Reel6 uz) {
  const Reel6 p = CalculeProduitScalaire(vx, vy, vz, ux, uy, uz);
  // Pythagoras: v = (3, 4, 0) and u = (1, 0, 0) give sqrt(25 - 9) = 4. The absolute value keeps a
  // rounding error from handing sqrt a tiny negative number when the point is on the line.
  return std::sqrt(std::fabs((vx * vx + vy * vy + vz * vz) - p * p));
}

bool EstDeNorme(Reel6 x, Reel6 y, Reel6 z, Reel6 r) {
  if (r == 0) return false;
  return std::fabs(CalculeNorme(x, y, z) / r - 1) < SeuilConfondus;
}

Reel6 CalculeDeterminant(Reel6 a1, Reel6 a2, Reel6 a3, Reel6 a4, Reel6 a5, Reel6 a6, Reel6 a7,
                         Reel6 a8, Reel6 a9) {
  return a1 * a5 * a9 + a2 * a6 * a7 + a3 * a4 * a8 - a7 * a5 * a3 - a8 * a6 * a1 - a4 * a2 * a9;
}

void ResoutSysteme3x3(Reel6 ux, Reel6 uy, Reel6 uz, Reel6 vx, Reel6 vy, Reel6 vz, Reel6 wx,
                      Reel6 wy, Reel6 wz, Reel6 bx, Reel6 by, Reel6 bz, Reel6& x, Reel6& y,
                      Reel6& z, bool& resolu) {
  const Reel6 d = CalculeDeterminant(ux, uy, uz, vx, vy, vz, wx, wy, wz);
  resolu = std::fabs(d) > SeuilNul;
  if (!resolu) return;
  // B replaces U, V and W in turn as a row; a transposed matrix has the same determinant, so rows
  // serve as well as columns.
  const Reel6 rx = CalculeDeterminant(bx, by, bz, vx, vy, vz, wx, wy, wz) / d;
  const Reel6 ry = CalculeDeterminant(ux, uy, uz, bx, by, bz, wx, wy, wz) / d;
  const Reel6 rz = CalculeDeterminant(ux, uy, uz, vx, vy, vz, bx, by, bz) / d;
  x = rx;
  y = ry;
  z = rz;
}

void ResoutSystemePlans(Reel6 a1, Reel6 b1, Reel6 c1, Reel6 d1, Reel6 a2, Reel6 b2, Reel6 c2,
                        Reel6 d2, Reel6 a3, Reel6 b3, Reel6 c3, Reel6 d3, Reel6& x, Reel6& y,
                        Reel6& z) {
  const Reel6 d = CalculeDeterminant(a1, b1, c1, a2, b2, c2, a3, b3, c3);
  const Reel6 rx = CalculeDeterminant(d1, b1, c1, d2, b2, c2, d3, b3, c3) / d;
  const Reel6 ry = CalculeDeterminant(a1, d1, c1, a2, d2, c2, a3, d3, c3) / d;
  const Reel6 rz = CalculeDeterminant(a1, b1, d1, a2, b2, d2, a3, b3, d3) / d;
  x = rx;
  y = ry;
  z = rz;
}

namespace {

// Rodrigues' formula, for a unit u: r cos + (u x r) sin + u (u.r)(1 - cos). The cross product and
// k are taken before r1 is overwritten, because they need the three old components. A quarter turn
// about Z sends (1, 0, 0) to (0, 1, 0).
void TourneLigne(Reel6 ux, Reel6 uy, Reel6 uz, Reel6 c, Reel6 s, Reel6& r1, Reel6& r2, Reel6& r3) {
  const Reel6 w1 = uy * r3 - uz * r2;
  const Reel6 w2 = r1 * uz - r3 * ux;
  const Reel6 w3 = ux * r2 - uy * r1;
  const Reel6 k = CalculeProduitScalaire(r1, r2, r3, ux, uy, uz) * (1 - c);
  r1 = r1 * c + w1 * s + ux * k;
  r2 = r2 * c + w2 * s + uy * k;
  r3 = r3 * c + w3 * s + uz * k;
}

}  // namespace

void ConstruitRotationAxe(Reel6 ux, Reel6 uy, Reel6 uz, Reel6 angle, Matrice3& m) {
  const Reel6 c = std::cos(angle);
  const Reel6 s = std::sin(angle);
  TourneLigne(ux, uy, uz, c, s, m.m1, m.m2, m.m3);
  TourneLigne(ux, uy, uz, c, s, m.m4, m.m5, m.m6);
  TourneLigne(ux, uy, uz, c, s, m.m7, m.m8, m.m9);
}

void ConstruitMatriceRotation(Reel6 a1, Reel6 a2, Reel6 a3, Matrice3& m) {
  m = Matrice3{};
  ConstruitRotationAxe(0, 0, 1, a1, m);
  ConstruitRotationAxe(0, 1, 0, a2, m);
  ConstruitRotationAxe(1, 0, 0, a3, m);
}

// Undoes the turns of ConstruitMatriceRotation in reverse order, X, then Y, then Z, on its own
// copy of m. Once X is undone m9 is not negative, so a2 stays within a quarter turn of 0; a wider
// angle comes back as another triple for the same rotation.
void DonneAnglesMatrice(Matrice3 m, Reel6& a1, Reel6& a2, Reel6& a3) {
  Reel6 r3 = 0;
  // With m8 and m9 both null the third row lies along X, where the turns about Z and X merge; a3
  // stays 0 and a1 carries the whole turn.
  if (!(m.m8 == 0 && m.m9 == 0)) {
    r3 = CalculeArcCos(m.m9 / CalculeHypotenuse(m.m8, m.m9));
    if (m.m8 > 0) r3 = -r3;
    ConstruitRotationAxe(1, 0, 0, -r3, m);
  }
  Reel6 r2 = CalculeArcCos(m.m9);
  if (m.m7 < 0) r2 = -r2;
  ConstruitRotationAxe(0, 1, 0, -r2, m);
  Reel6 r1 = CalculeArcCos(m.m1);
  if (m.m2 < 0) r1 = -r1;
  a1 = r1;
  a2 = r2;
  a3 = r3;
}

void TourneAngles(Reel6 ux, Reel6 uy, Reel6 uz, Reel6 angle, Reel6& a1, Reel6& a2, Reel6& a3) {
  Matrice3 m;
  ConstruitMatriceRotation(a1, a2, a3, m);
  ConstruitRotationAxe(ux, uy, uz, angle, m);
  DonneAnglesMatrice(m, a1, a2, a3);
}

void CalculeVecteurOrthogonal(Reel6 x, Reel6 y, Reel6 z, Reel6& ox, Reel6& oy, Reel6& oz) {
  Reel6 ex = 0;
  Reel6 ey = 0;
  Reel6 ez = 0;
  // Takes the axis of a smallest component, so the cross product stays well away from null. (0, 0,
  // 1) takes Y and yields (1, 0, 0).
  if (std::fabs(x) < std::fabs(y)) {
    if (std::fabs(x) < std::fabs(z))
      ex = 1;
    else
      ez = 1;
  } else if (std::fabs(y) < std::fabs(z)) {
    ey = 1;
  } else {
    ez = 1;
  }
  Reel6 rx = 0;
  Reel6 ry = 0;
  Reel6 rz = 0;
  CalculeProduitVectoriel(ex, ey, ez, x, y, z, rx, ry, rz);
  NormaliseVecteur(rx, ry, rz);
  ox = rx;
  oy = ry;
  oz = rz;
}

void CalculeVecteursOrthogonaux(Reel6 x, Reel6 y, Reel6 z, Reel6& ux, Reel6& uy, Reel6& uz,
                                Reel6& vx, Reel6& vy, Reel6& vz) {
  Reel6 px = 0;
  Reel6 py = 0;
  Reel6 pz = 0;
  CalculeVecteurOrthogonal(x, y, z, px, py, pz);
  ux = px;
  uy = py;
  uz = pz;
  // v has the length of the input, since u is a unit vector orthogonal to it; the frame is
  // orthonormal only for a unit normal.
  CalculeProduitVectoriel(x, y, z, px, py, pz, vx, vy, vz);
}

void CalculePointDuPlan(Reel6 a, Reel6 b, Reel6 c, Reel6 d, Reel6& x, Reel6& y, Reel6& z) {
  x = 0;
  y = 0;
  z = 0;
  // Divides by a coefficient of largest absolute value, which is null only for a null normal. 2z -
  // 6 = 0 gives (0, 0, 3).
  if (std::fabs(a) > std::fabs(b)) {
    if (std::fabs(a) > std::fabs(c))
      x = -d / a;
    else
      z = -d / c;
  } else if (std::fabs(b) > std::fabs(c)) {
    y = -d / b;
  } else {
    z = -d / c;
  }
}

void CalculeRepereDuPlan(Reel6 a, Reel6 b, Reel6 c, Reel6 d, Reel6& px, Reel6& py, Reel6& pz,
                         Reel6& ux, Reel6& uy, Reel6& uz, Reel6& vx, Reel6& vy, Reel6& vz) {
  CalculePointDuPlan(a, b, c, d, px, py, pz);
  CalculeVecteursOrthogonaux(a, b, c, ux, uy, uz, vx, vy, vz);
}

bool EstSurPlan(Reel6 a, Reel6 b, Reel6 c, Reel6 d, Reel6 x, Reel6 y, Reel6 z) {
  // This is the distance to the plane only when (a, b, c) is a unit vector.
  return std::fabs(((a * x + b * y) + c * z) + d) < SeuilConfondus;
}

bool SontMemePlan(Reel6 a1, Reel6 b1, Reel6 c1, Reel6 d1, Reel6 a2, Reel6 b2, Reel6 c2, Reel6 d2) {
  auto proches = [](Reel6 p, Reel6 q, Reel6 r, Reel6 s) {
    return std::fabs(p) < SeuilConfondus && std::fabs(q) < SeuilConfondus &&
           std::fabs(r) < SeuilConfondus && std::fabs(s) < SeuilConfondus;
  };
  return proches(a1 - a2, b1 - b2, c1 - c2, d1 - d2) || proches(a1 + a2, b1 + b2, c1 + c2, d1 + d2);
}

}  // namespace trigonel
