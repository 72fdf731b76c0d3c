// The half-line oracle of hiding: whether the half-line from a point towards the viewer
// meets a solid grown by a margin (shrunk when the margin is negative), kind by kind, for
// the tests that check what the occluders hide.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "compute/vector_arithmetic.h"
#include "record/solid_records.h"
#include "round_solid_geometry.h"

namespace trigonel::oracle {

using namespace vecteurs;

// Whether the half-line from p along the unit direction v meets the solid grown by marge
// (figure units; shrunk when marge is negative). A flat solid grows and shrinks on the
// screen and in depth instead. The solid's record gives the geometry of the solids whose
// making is tested elsewhere (nets, and axes that the test turns).
using Rencontre = std::function<bool(const TVecteur3& p, const TVecteur3& v, Reel6 marge, const TSolid& solide)>;

// A convex solid as the points where n . x + d <= 0 for every plane, n of unit length.
struct Plan {
  TVecteur3 n;
  Reel6 d;
};

inline Rencontre RencontreConvexe(std::vector<Plan> plans) {
  return [plans](const TVecteur3& p, const TVecteur3& v, Reel6 marge, const TSolid&) {
    Reel6 debut = 0, fin = std::numeric_limits<Reel6>::infinity();
    for (const Plan& plan : plans) {
      const Reel6 pente = Scalaire(plan.n, v);
      const Reel6 valeur = Scalaire(plan.n, p) + plan.d - marge;
      if (std::fabs(pente) < 1e-12) {
        if (valeur > 0) return false;
        continue;
      }
      const Reel6 s = -valeur / pente;
      if (pente > 0)
        fin = std::min(fin, s);
      else
        debut = std::max(debut, s);
    }
    return debut <= fin;
  };
}

inline std::vector<Plan> PlansCube() {
  return {{{-1, 0, 0}, 0}, {{1, 0, 0}, -1}, {{0, -1, 0}, 0}, {{0, 1, 0}, -1}, {{0, 0, -1}, 0}, {{0, 0, 1}, -1}};
}

inline std::vector<Plan> PlansTetraedre() {
  const Reel6 u = 1 / std::sqrt(3.0);
  return {{{-1, 0, 0}, 0}, {{0, -1, 0}, 0}, {{0, 0, -1}, 0}, {{u, u, u}, -u}};
}

// The regular prism on the 40-gon of circumradius 1 about the z axis, from z = 0 to z = 2:
// the side between the vertices at angles 2 pi k / 40 and 2 pi (k + 1) / 40 lies at the
// apothem cos(pi / 40) from the axis.
inline std::vector<Plan> PlansPrisme40() {
  std::vector<Plan> plans = {{{0, 0, -1}, 0}, {{0, 0, 1}, -2}};
  const Reel6 pi = std::acos(-1.0);
  for (int k = 0; k < 40; ++k) {
    const Reel6 t = (2 * k + 1) * pi / 40;
    plans.push_back({{std::cos(t), std::sin(t), 0}, -std::cos(pi / 40)});
  }
  return plans;
}

// Follows the half-line from p through the ball (centre, rayon) that holds the solid,
// stepping as far as the signed distance (a lower bound of the distance outside) allows.
inline bool RencontreParDistance(const TVecteur3& p, const TVecteur3& v, Reel6 marge,
                          const std::function<Reel6(const TVecteur3&)>& distance, const TVecteur3& centre,
                          Reel6 rayon) {
  const TVecteur3 w = p - centre;
  const Reel6 b = Scalaire(w, v), c = Scalaire(w, w) - (rayon + std::fabs(marge)) * (rayon + std::fabs(marge));
  const Reel6 disc = b * b - c;
  if (disc < 0) return false;
  const Reel6 fin = -b + std::sqrt(disc);
  for (Reel6 l = std::max(0.0, -b - std::sqrt(disc)); l <= fin;) {
    const Reel6 d = distance(p + l * v);
    if (d <= marge) return true;
    l += std::max(d - marge, std::fabs(marge) / 4);
  }
  return false;
}

inline Rencontre RencontreSphere(TVecteur3 centre, Reel6 rayon) {
  return [=](const TVecteur3& p, const TVecteur3& v, Reel6 marge, const TSolid&) {
    const Reel6 r = rayon + marge;
    if (r <= 0) return false;
    const TVecteur3 w = p - centre;
    const Reel6 b = Scalaire(w, v), disc = b * b - (Scalaire(w, w) - r * r);
    return disc >= 0 && -b + std::sqrt(disc) >= 0;
  };
}

// A cylinder, cone or truncated cone, by its distance in the meridian half-plane. Within
// bandeAxiale of a base's plane (figure units; a unit and a half of the model), a point
// counts as on that base for the engine, however far its line of sight runs before meeting
// the plane: not judged.
inline Rencontre RencontreRevolution(Reel6 bandeAxiale) {
  return [=](const TVecteur3& p, const TVecteur3& v, Reel6 marge, const TSolid& solide) {
    const TRevolutionSolid& s = solide.revolution;
    const geometrie::V3 c1{s.centre1.x, s.centre1.y, s.centre1.z}, c2{s.centre2.x, s.centre2.y, s.centre2.z};
    const geometrie::V3 x{p.x, p.y, p.z};
    const Reel6 axial = geometrie::Dot(x - c1, geometrie::Unit(c2 - c1));
    if (std::fabs(axial) < bandeAxiale || std::fabs(axial - s.hauteur) < bandeAxiale) return marge > 0;
    const auto distance = [&](const TVecteur3& q) {
      return geometrie::DistanceRevolution({q.x, q.y, q.z}, c1, s.rayon1, c2, s.rayon2);
    };
    const TVecteur3 centre = 0.5 * (s.centre1 + s.centre2);
    return RencontreParDistance(p, v, marge, distance, centre, s.hauteur / 2 + s.rayon1);
  };
}

// A flat convex polygon: hidden at least the band behind its plane and within it on the
// screen; visible beyond the band in front of it or out of it. Its screen margin is taken
// from the lines of its sides, as the engine's side planes take it, so that it reaches
// further out at the sharp corners of a face seen nearly edge-on.
inline bool RencontreFace(const TVecteur3& p, const TVecteur3& v, Reel6 marge, std::span<const TVecteur3> sommets,
                          const TVecteur3& normale) {
  const TVecteur3 u = Orthogonal(v), w = Vectoriel(v, u);
  Reel6 profondeur = Scalaire(normale, p - sommets[0]);
  if (Scalaire(normale, v) < 0) profondeur = -profondeur;
  const Reel6 x = Scalaire(u, p), y = Scalaire(w, p);
  const std::size_t n = sommets.size();
  Reel6 aire = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const TVecteur3 &a = sommets[i], &b = sommets[(i + 1) % n];
    aire += Scalaire(u, a) * Scalaire(w, b) - Scalaire(u, b) * Scalaire(w, a);
  }
  if (std::fabs(aire) < 1e-12) return marge > 0;
  // The largest distance out of the lines of the sides, negative within all of them.
  Reel6 dehors = -std::numeric_limits<Reel6>::max();
  for (std::size_t i = 0; i < n; ++i) {
    const TVecteur3 &a = sommets[i], &b = sommets[(i + 1) % n];
    const Reel6 ax = Scalaire(u, a), ay = Scalaire(w, a), dx = Scalaire(u, b) - ax, dy = Scalaire(w, b) - ay;
    const Reel6 cote = ((x - ax) * dy - (y - ay) * dx) / std::hypot(dx, dy);
    dehors = std::max(dehors, aire > 0 ? cote : -cote);
  }
  return profondeur <= marge && dehors <= marge && (marge > 0 || (profondeur < marge && dehors < marge));
}

// A disc, as the polygon of its plane that the circle bounds.
inline Rencontre RencontreDisque(TVecteur3 centre, TVecteur3 normale, Reel6 rayon) {
  return [=](const TVecteur3& p, const TVecteur3& v, Reel6 marge, const TSolid&) {
    const Reel6 cosinus = Scalaire(normale, v);
    if (std::fabs(cosinus) < 1e-3) return marge > 0;
    Reel6 profondeur = Scalaire(normale, p - centre);
    const Reel6 rho = Norme(p - (profondeur / cosinus) * v - centre);
    if (cosinus < 0) profondeur = -profondeur;
    return profondeur <= marge && rho <= rayon + marge && (marge > 0 || (profondeur < marge && rho < rayon + marge));
  };
}

// An open net, face by face.
inline Rencontre RencontrePatron() {
  return [](const TVecteur3& p, const TVecteur3& v, Reel6 marge, const TSolid& solide) {
    const TNetSolid& s = solide.patron;
    for (unsigned f = 1; f <= s.nbFaces; ++f) {
      const TNetFace& face = s.faces[f];
      std::array<TVecteur3, kCotesFaceMax> sommets;
      for (unsigned i = 1; i <= face.nbCotes; ++i) sommets[i - 1] = s.sommets[face.sommetsFace[i]];
      if (RencontreFace(p, v, marge, {sommets.data(), face.nbCotes}, {face.a, face.b, face.c})) return true;
    }
    return false;
  };
}

}  // namespace trigonel::oracle
