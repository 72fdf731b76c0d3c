/*
 * Cuts segments to the model cube and to a limiting convex, and tests single points against the
 * same bounds. The work is done on real coordinates and the change to model integers comes last,
 * so that rounding does not enter the cut. A segment goes through the three axes in turn, then
 * through the convex, and stops as soon as nothing is left.
 */
#include "draw/model_clipping.h"

#include <array>
#include <cmath>
#include <utility>

#include "compute/solid_services.h"
#include "solids/solid_dispatch.h"

namespace trigonel {

namespace {

constexpr Reel6 kEtendueNulle = 1e-10;

using TExtremite = std::array<Reel6, 3>;

// One axis of the cut: after it, both ends lie within [-s, s] on that axis, or vide is set.
// A segment whose extent along the axis is below 1e-10 is only tested, never moved.
void CoupeSelonAxe(std::size_t axe, Reel6 s, TExtremite& a, TExtremite& b, bool& vide) {
  // With the ends in ascending order, only a can need the lower cut and only b the upper one.
  if (a[axe] > b[axe]) std::swap(a, b);
  // A segment that just touches a face from outside is dropped, one lying in the face is kept:
  // with s = 10, 10 to 12 is empty but 10 to 10 stays.
  vide = (a[axe] < -s && b[axe] <= -s) || (a[axe] >= s && b[axe] > s);
  if (vide) return;
  Reel6 d = b[axe] - a[axe];
  if (d >= kEtendueNulle && a[axe] < -s) {
    const Reel6 t = (-s - a[axe]) / d;
    for (std::size_t k = 0; k < 3; ++k) a[k] += t * (b[k] - a[k]);
  }
  // The extent is taken again because a may have moved: for -20 to 20 with s = 10, a goes to -10,
  // d falls from 40 to 30 and t = -1/3 brings b to 10.
  d = b[axe] - a[axe];
  if (d >= kEtendueNulle && b[axe] > s) {
    const Reel6 t = (s - b[axe]) / d;
    for (std::size_t k = 0; k < 3; ++k) b[k] += t * (b[k] - a[k]);
  }
}

}  // namespace

TPointModele PointEnModele(Reel6 x, Reel6 y, Reel6 z, const TFigure& figure) {
  return {ConvertitEnModeleBorne(x, figure), ConvertitEnModeleBorne(y, figure), ConvertitEnModeleBorne(z, figure)};
}

TLocusPoint PointTraitEnModele(Reel6 x, Reel6 y, Reel6 z, bool nouveauTrait, const TFigure& figure) {
  return {static_cast<std::uint8_t>(nouveauTrait ? 1 : 0), ConvertitEnModeleBorne(x, figure),
          ConvertitEnModeleBorne(y, figure), ConvertitEnModeleBorne(z, figure)};
}

bool EstDansCubeModele(Reel6 x, Reel6 y, Reel6 z, const TFigure& figure) {
  return !EstHorsDemiEtendue(x, figure) && !EstHorsDemiEtendue(y, figure) && !EstHorsDemiEtendue(z, figure);
}

int AxeDominant(Reel6 a, Reel6 b, Reel6 c) {
  if (std::fabs(a) > std::fabs(b)) return std::fabs(c) > std::fabs(a) ? 3 : 1;
  return std::fabs(c) > std::fabs(b) ? 3 : 2;
}

TNumeroObjet ConvexeLimitant(const TFigure& figure, const TObjectEntry& e) {
  if (e.convexe == 0 || figure.EntreesObjets[e.convexe].nonvalide != 0) return 0;
  return e.convexe;
}

bool EstPointRetenu(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z, TNumeroObjet convexe) {
  if (!EstDansCubeModele(x, y, z, figure)) return false;
  return convexe == 0 || InterieurSolide(figure, convexe, x, y, z);
}

void CoupeSegmentModele(TFigure& figure, Reel6 x1, Reel6 y1, Reel6 z1, Reel6 x2, Reel6 y2, Reel6 z2,
                        TNumeroObjet convexe, TPointModele& debut, TPointModele& fin, bool& vide) {
  vide = false;
  TExtremite a{x1, y1, z1};
  TExtremite b{x2, y2, z2};
  // The cube is convex, so a segment with both ends inside needs no cut.
  if (!EstDansCubeModele(a[0], a[1], a[2], figure) || !EstDansCubeModele(b[0], b[1], b[2], figure)) {
    const Reel6 s = figure.vue.demiEtendue;
    for (std::size_t axe = 0; axe < 3 && !vide; ++axe) CoupeSelonAxe(axe, s, a, b, vide);
  }
  if (!vide && convexe != 0 && figure.EntreesObjets[convexe].nonvalide == 0)
    IntersectionSolide(figure, convexe, a[0], a[1], a[2], b[0], b[1], b[2], vide);
  if (vide) return;
  debut = PointEnModele(a[0], a[1], a[2], figure);
  fin = PointEnModele(b[0], b[1], b[2], figure);
}

}  // namespace trigonel
