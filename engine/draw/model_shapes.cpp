/*
 * Samples circular arcs into strokes and lays hatch chords across a disc. Samples are kept or
 * dropped whole, so an arc ends at its last kept sample, whereas chords are cut exactly where they
 * leave the cube or the convex. Both stop as soon as their store refuses a piece.
 */
#include "draw/model_shapes.h"

#include <algorithm>
#include <cmath>

#include "compute/numeric_helpers.h"
#include "compute/vector_arithmetic.h"
#include "draw/model_clipping.h"

namespace trigonel {

using namespace vecteurs;

namespace {

constexpr Reel6 kPasParUnite = 500;

}  // namespace

int PasCercle(const TFigure& figure, Reel6 rayon) {
  return ArronditBorne(kPasParUnite * rayon * figure.vue.uxyzFenetre);
}

void AjoutePolyligneCirculaire(const TFigure& figure, const TVecteur3& c, const TVecteur3& u, const TVecteur3& v,
                               int n, Reel6 pas, TNumeroObjet convexe, TPointsModele& points) {
  // Starting as if after a gap makes the first kept point open a stroke. If only i = 3 of 0..5 is
  // outside, the strokes are 0 to 2 and 4 to 5.
  bool rupture = true;
  for (int i = 0; i <= n; ++i) {
    const Reel6 angle = i * pas;
    const TVecteur3 p = c + std::cos(angle) * u + std::sin(angle) * v;
    if (!EstPointRetenu(figure, p.x, p.y, p.z, convexe)) {
      rupture = true;
      continue;
    }
    if (!points.ajoute(PointTraitEnModele(p.x, p.y, p.z, rupture, figure))) return;
    rupture = false;
  }
}

TVecteur3 DirectionHachures(unsigned codeRemplissage, const TVecteur3& u, const TVecteur3& v) {
  // Dividing by the root of 2 keeps the diagonals at unit length, so the spacing of the hatches
  // does not depend on their direction.
  const Reel6 racine2 = std::sqrt(2.0);
  switch (codeRemplissage) {
    case code_hachures::kVerticales: return u;
    case code_hachures::kDiagonalesInverses: return (1 / racine2) * (u + v);
    case code_hachures::kDiagonales: return (1 / racine2) * (u - v);
    default: return v;
  }
}

void AjouteCordesDisque(TFigure& figure, const TVecteur3& c, Reel6 r, const TVecteur3& g, const TVecteur3& t, Reel6 h,
                        int k, TNumeroObjet convexe, THatchBlock& bloc) {
  for (int j = 1; j <= k; ++j) {
    // With r = 5 and h = 2, d runs -3, -1, 1, 3, 5; the first half chord is 4 and the last is 0.
    const Reel6 d = j * h - r;
    // Rounding may bring the last chord a hair past the rim.
    const Reel6 demiCorde = std::sqrt(std::max<Reel6>(0, r * r - d * d));
    const TVecteur3 a = c + d * g + demiCorde * t;
    const TVecteur3 b = c + d * g - demiCorde * t;
    TPointModele debut, fin;
    bool vide = false;
    CoupeSegmentModele(figure, a.x, a.y, a.z, b.x, b.y, b.z, convexe, debut, fin, vide);
    if (!vide && !bloc.ajoute(debut, fin)) return;
  }
}

}  // namespace trigonel
