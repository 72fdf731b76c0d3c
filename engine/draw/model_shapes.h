#pragma once

// Pieces that several model builders share: the step count of a round shape, circular
// polylines kept to the cube and the limiting convex, hatch directions and the chords of a
// hatched disc.

#include <cstdint>

#include "compute/construction_geometry.h"
#include "draw/drawing_models.h"
#include "record/figure_record.h"

namespace trigonel {

// The style commands of the four hatchings.
namespace code_hachures {
inline constexpr unsigned kHorizontales = 33;
inline constexpr unsigned kVerticales = 34;
inline constexpr unsigned kDiagonales = 35;
inline constexpr unsigned kDiagonalesInverses = 36;
}  // namespace code_hachures

// Step counts of a full circle and its bounds: a circle needing more steps than its polyline
// holds is drawn with the most it holds; one needing more than 10000 is not drawn.
inline constexpr int kPasCercleMin = 10;
inline constexpr int kPasCercleMax = static_cast<int>(kPointsModeleMax) - 1;
inline constexpr int kPasCercleRefuse = 10000;

// 500 steps a length unit as a fraction of the window's smaller side, rounded: 250 for a
// circle whose diameter is that side.
int PasCercle(const TFigure& figure, Reel6 rayon);

// The n + 1 points C + cos(i step) U + sin(i step) V, i = 0..n, that lie in the cube and the
// convex (0 for none); the first point kept after a gap starts a new stroke.
void AjoutePolyligneCirculaire(const TFigure& figure, const TVecteur3& c, const TVecteur3& u, const TVecteur3& v,
                               int n, Reel6 pas, TNumeroObjet convexe, TPointsModele& points);

// The direction across the hatch lines by the fill command (33 horizontal, 34 vertical, 35
// diagonal, 36 inverse diagonal), u and v being the unit axes of the surface.
TVecteur3 DirectionHachures(unsigned codeRemplissage, const TVecteur3& u, const TVecteur3& v);

// Chords j = 1..k of the disc of centre c and radius r, at the signed distances j h - r along
// g, running along t, cut to the cube and the convex; those cut away are not stored.
void AjouteCordesDisque(TFigure& figure, const TVecteur3& c, Reel6 r, const TVecteur3& g, const TVecteur3& t, Reel6 h,
                        int k, TNumeroObjet convexe, THatchBlock& bloc);

}  // namespace trigonel
