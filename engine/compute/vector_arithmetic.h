#pragma once

// Three-vector arithmetic on TVecteur3, for the computations that bring it in with
// `using namespace vecteurs`.

#include "compute/construction_geometry.h"
#include "compute/vector_algebra.h"

namespace trigonel {

namespace vecteurs {

inline TVecteur3 operator+(const TVecteur3& a, const TVecteur3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline TVecteur3 operator-(const TVecteur3& a, const TVecteur3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline TVecteur3 operator-(const TVecteur3& a) { return {-a.x, -a.y, -a.z}; }
inline TVecteur3 operator*(Reel6 k, const TVecteur3& a) { return {k * a.x, k * a.y, k * a.z}; }
inline Reel6 Scalaire(const TVecteur3& a, const TVecteur3& b) {
  return CalculeProduitScalaire(a.x, a.y, a.z, b.x, b.y, b.z);
}
inline TVecteur3 Vectoriel(const TVecteur3& a, const TVecteur3& b) {
  TVecteur3 r;
  CalculeProduitVectoriel(a.x, a.y, a.z, b.x, b.y, b.z, r.x, r.y, r.z);
  return r;
}
inline Reel6 Norme(const TVecteur3& a) { return CalculeNorme(a.x, a.y, a.z); }
// False, and the vector unchanged, when it is null (below 1e-10).
inline bool Normalise(TVecteur3& a) { return NormaliseSiPossible(a.x, a.y, a.z); }
inline TVecteur3 Orthogonal(const TVecteur3& a) {
  TVecteur3 r;
  CalculeVecteurOrthogonal(a.x, a.y, a.z, r.x, r.y, r.z);
  return r;
}

}  // namespace vecteurs

}  // namespace trigonel
