#pragma once

#include <cmath>

#include "record/reel.h"

// Three-dimensional arithmetic on reals with the engine's tolerances. Inputs are copies,
// so an output may be the same variable as an input of the same call.
namespace trigonel {

inline constexpr Reel6 SeuilNul = 1e-10;
inline constexpr Reel6 SeuilColineaire = 1e-8;
inline constexpr Reel6 SeuilConfondus = 1e-6;

// The four small ones are inline: the hull builder and the expression interpreters call them
// in their inner loops.
inline Reel6 CalculeProduitScalaire(Reel6 x1, Reel6 y1, Reel6 z1, Reel6 x2, Reel6 y2, Reel6 z2) {
  return (x1 * x2 + y1 * y2) + z1 * z2;
}
inline void CalculeProduitVectoriel(Reel6 x1, Reel6 y1, Reel6 z1, Reel6 x2, Reel6 y2, Reel6 z2, Reel6& x,
                                    Reel6& y, Reel6& z) {
  const Reel6 rx = y1 * z2 - y2 * z1;
  const Reel6 ry = z1 * x2 - z2 * x1;
  const Reel6 rz = x1 * y2 - x2 * y1;
  x = rx;
  y = ry;
  z = rz;
}
inline Reel6 CalculeNorme(Reel6 x, Reel6 y, Reel6 z) { return std::sqrt((x * x + y * y) + z * z); }
// The vector must not be null; a null vector is left unchanged.
inline void NormaliseVecteur(Reel6& x, Reel6& y, Reel6& z) {
  const Reel6 n = CalculeNorme(x, y, z);
  if (n == 0) return;
  x /= n;
  y /= n;
  z /= n;
}
// False, and the vector unchanged, when its norm is below SeuilNul.
bool NormaliseSiPossible(Reel6& x, Reel6& y, Reel6& z);
bool SontColineaires(Reel6 x1, Reel6 y1, Reel6 z1, Reel6 x2, Reel6 y2, Reel6 z2);
// Distance from a point to a line: v from a point of the line to the point, u the unit direction.
Reel6 CalculeDistanceADroite(Reel6 vx, Reel6 vy, Reel6 vz, Reel6 ux, Reel6 uy, Reel6 uz);
// The norm equals r within SeuilConfondus (relative); false for r = 0.
bool EstDeNorme(Reel6 x, Reel6 y, Reel6 z, Reel6 r);

// Rows (a1, a2, a3), (a4, a5, a6), (a7, a8, a9).
Reel6 CalculeDeterminant(Reel6 a1, Reel6 a2, Reel6 a3, Reel6 a4, Reel6 a5, Reel6 a6, Reel6 a7,
                         Reel6 a8, Reel6 a9);
// Solves x U + y V + z W = B; when not resolu, x, y, z keep what they held.
void ResoutSysteme3x3(Reel6 ux, Reel6 uy, Reel6 uz, Reel6 vx, Reel6 vy, Reel6 vz, Reel6 wx,
                      Reel6 wy, Reel6 wz, Reel6 bx, Reel6 by, Reel6 bz, Reel6& x, Reel6& y,
                      Reel6& z, bool& resolu);
// Solves ai x + bi y + ci z = di, i = 1..3; the planes must be independent.
void ResoutSystemePlans(Reel6 a1, Reel6 b1, Reel6 c1, Reel6 d1, Reel6 a2, Reel6 b2, Reel6 c2,
                        Reel6 d2, Reel6 a3, Reel6 b3, Reel6 c3, Reel6 d3, Reel6& x, Reel6& y,
                        Reel6& z);

// A 3x3 matrix as three rows.
struct Matrice3 {
  Reel6 m1 = 1, m2 = 0, m3 = 0;
  Reel6 m4 = 0, m5 = 1, m6 = 0;
  Reel6 m7 = 0, m8 = 0, m9 = 1;
};

// Turns each row about the unit axis u by the angle (counter-clockwise seen from u's tip).
void ConstruitRotationAxe(Reel6 ux, Reel6 uy, Reel6 uz, Reel6 angle, Matrice3& m);
// Identity turned about Z by a1, then Y by a2, then X by a3 (fixed axes).
void ConstruitMatriceRotation(Reel6 a1, Reel6 a2, Reel6 a3, Matrice3& m);
void DonneAnglesMatrice(Matrice3 m, Reel6& a1, Reel6& a2, Reel6& a3);
void TourneAngles(Reel6 ux, Reel6 uy, Reel6 uz, Reel6 angle, Reel6& a1, Reel6& a2, Reel6& a3);

// A unit vector orthogonal to the non-null vector.
void CalculeVecteurOrthogonal(Reel6 x, Reel6 y, Reel6 z, Reel6& ox, Reel6& oy, Reel6& oz);
void CalculeVecteursOrthogonaux(Reel6 x, Reel6 y, Reel6 z, Reel6& ux, Reel6& uy, Reel6& uz,
                                Reel6& vx, Reel6& vy, Reel6& vz);
// A point of a x + b y + c z + d = 0 on a coordinate axis; the normal must not be null.
void CalculePointDuPlan(Reel6 a, Reel6 b, Reel6 c, Reel6 d, Reel6& x, Reel6& y, Reel6& z);
void CalculeRepereDuPlan(Reel6 a, Reel6 b, Reel6 c, Reel6 d, Reel6& px, Reel6& py, Reel6& pz,
                         Reel6& ux, Reel6& uy, Reel6& uz, Reel6& vx, Reel6& vy, Reel6& vz);
bool EstSurPlan(Reel6 a, Reel6 b, Reel6 c, Reel6 d, Reel6 x, Reel6 y, Reel6 z);
// Same coefficients, or opposite ones, within SeuilConfondus; no normalisation.
bool SontMemePlan(Reel6 a1, Reel6 b1, Reel6 c1, Reel6 d1, Reel6 a2, Reel6 b2, Reel6 c2, Reel6 d2);

}  // namespace trigonel
