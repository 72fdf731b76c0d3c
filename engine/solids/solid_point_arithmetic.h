#pragma once

// Three-vector arithmetic on the points and directions of solid records, for the solids that
// bring it in with `using namespace points_solides`: the computation's own, and what the
// solids add to it.

#include <array>

#include "compute/vector_arithmetic.h"
#include "record/figure_record.h"

namespace trigonel {

namespace points_solides {

using namespace vecteurs;

inline Reel6 NormeCarree(const TPointSolide& a) { return a.x * a.x + a.y * a.y + a.z * a.z; }
// A null vector is left unchanged.
inline TPointSolide Unitaire(TPointSolide a) {
  NormaliseVecteur(a.x, a.y, a.z);
  return a;
}
inline TPointSolide EnPoint(const std::array<Reel6, 3>& v) { return {v[0], v[1], v[2]}; }

}  // namespace points_solides

// Keeps the part [t1, t2] of the segment from a along g, the parameters cut to [0, 1]; an end
// is moved only when its parameter is cut, and both from the unmoved a.
inline void RetientPartieSegment(const TPointSolide& a, const TPointSolide& g, Reel6 t1, Reel6 t2, Reel6& x1,
                                 Reel6& y1, Reel6& z1, Reel6& x2, Reel6& y2, Reel6& z2) {
  if (t2 < 1) {
    x2 = a.x + t2 * g.x;
    y2 = a.y + t2 * g.y;
    z2 = a.z + t2 * g.z;
  }
  if (t1 > 0) {
    x1 = a.x + t1 * g.x;
    y1 = a.y + t1 * g.y;
    z1 = a.z + t1 * g.z;
  }
}

// The view's projection direction, a unit vector towards the viewer.
inline TPointSolide DirectionProjection(const TFigure& figure) {
  const auto& d = figure.vue.directionsVue;
  return {d[0], d[1], d[2]};
}

}  // namespace trigonel
