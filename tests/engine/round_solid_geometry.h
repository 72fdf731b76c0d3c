// Hand geometry for the round-solid tests: vectors and the signed distance from a point to a
// ball or to a solid of revolution given by its axis ends and their radii, computed in the
// meridian half-plane independently of the engine's records.
#pragma once

#include <algorithm>
#include <cmath>

namespace trigonel::geometrie {

struct V3 {
  double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
inline V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Len(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Unit(V3 a) { return (1 / Len(a)) * a; }

inline double DistanceBoule(V3 p, V3 centre, double rayon) { return Len(p - centre) - rayon; }

// Distance in the plane from (x, y) to the segment from (ax, ay) to (bx, by).
inline double DistanceSegment2(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// The solid swept by the disc of radius r1 about c1 turning into the disc of radius r2 about
// c2 (a cylinder, a cone when one radius is 0, a truncated cone): negative inside.
inline double DistanceRevolution(V3 p, V3 c1, double r1, V3 c2, double r2) {
  const V3 axe = c2 - c1;
  const double h = Len(axe);
  const V3 u = (1 / h) * axe;
  const double s = Dot(p - c1, u);
  const double rho = Len(p - c1 - s * u);
  const bool dedans = s >= 0 && s <= h && rho <= r1 + (r2 - r1) * s / h;
  const double d = std::min({DistanceSegment2(s, rho, 0, 0, 0, r1), DistanceSegment2(s, rho, 0, r1, h, r2),
                             DistanceSegment2(s, rho, h, r2, h, 0)});
  return dedans ? -d : d;
}

}  // namespace trigonel::geometrie
