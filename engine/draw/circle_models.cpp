// Models of circles, arcs and spheres.

#include <algorithm>
#include <cmath>

#include "compute/numeric_helpers.h"
#include "compute/vector_arithmetic.h"
#include "draw/model_builders.h"
#include "draw/model_clipping.h"
#include "draw/model_shapes.h"
#include "record/object_entries.h"

namespace trigonel {

using namespace vecteurs;

namespace {

constexpr int kPasCercleEntierMin = 2;
constexpr int kPasArcMin = 1;
constexpr int kPasSphereRefuse = 5000;
constexpr int kTraitsDisqueMax = 50;
constexpr Reel6 kParallelesParUnite = 35;
constexpr int kPasParalleleMin = 10;
constexpr int kPasParalleleMax = 240;

// The polyline of n steps of `pas` from the radius vector u, v = N x u; false when the step
// count is out of range and nothing is to be drawn.
bool ModeliseContour(const TFigure& figure, const TObjectEntry& e, const TVecteur3& c, const TVecteur3& u,
                     const TVecteur3& v, int n, int nMin, Reel6 angle, TModeleListePoints& modele) {
  // The refusal must precede the clamp, which would otherwise bring an excessive or tiny count
  // back into range and draw the outline anyway.
  if (n > kPasCercleRefuse || n < nMin) return false;
  n = std::clamp(n, kPasCercleMin, kPasCercleMax);
  // The step angle is divided by the clamped n, so the polyline still covers the whole angle.
  AjoutePolyligneCirculaire(figure, c, u, v, n, angle / n, ConvexeLimitant(figure, e), modele.points);
  return true;
}

// The chords of a hatched circle's disc, 2r/49 apart at most 50 spacings across; a disc with no
// chord left has no block.
void HachureCercle(TFigure& figure, const TObjectEntry& e, const TCercleSolide& cercle, TModeleListePoints& modele) {
  TVecteur3 u = cercle.e1;
  TVecteur3 v = cercle.e2;
  if (!Normalise(u) || !Normalise(v)) return;
  const TVecteur3 w = DirectionHachures(LitCodeRemplissage(e.style), u, v);
  const Reel6 r = cercle.rayon;
  Reel6 h = figure.vue.pasHachures;
  // With r = 10 and a spacing of 0.1 there would be 200 spacings, so h becomes 20/49.
  if (2 * r / h > kTraitsDisqueMax) h = 2 * r / (kTraitsDisqueMax - 1);
  int k = static_cast<int>(2 * r / h);
  // A chord at the full diameter would touch the rim with no length, so it is dropped: r = 1 and h
  // = 0.5 give k = 4, then 3. A null radius ends at -1 and leaves on the next test.
  if (k * h >= 2 * r) --k;
  if (k <= 0) return;
  k = std::min(k, kTraitsDisqueMax);
  auto bloc = std::make_unique<THatchBlock>();
  AjouteCordesDisque(figure, cercle.centre, r, w, Vectoriel(cercle.normale, w), h, k, ConvexeLimitant(figure, e), *bloc);
  if (bloc->nombreTraits() > 0) modele.hachures.adopte(std::move(bloc));
}

// Each axis is a unit vector with a null x component; ModeliseSphere depends on both properties
// when it places its circles.
TVecteur3 AxeHachuresSphere(unsigned code) {
  const Reel6 r = 1 / std::sqrt(2.0);
  switch (code) {
    case code_hachures::kVerticales: return {0, 1, 0};
    case code_hachures::kDiagonalesInverses: return {0, r, r};
    case code_hachures::kDiagonales: return {0, -r, r};
    default: return {0, 0, 1};
  }
}

}  // namespace

void ModeliseCercle(TFigure& figure, TNumeroObjet n, TModeleListePoints& modele, bool& nonDessine) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  const TCercleSolide cercle = LitCercleSolide(figure, n);
  // A refused outline also skips the hatching, so the disc never shows chords without its circle.
  if (!ModeliseContour(figure, e, cercle.centre, cercle.e1, cercle.e2, PasCercle(figure, cercle.rayon),
                       kPasCercleEntierMin, 2 * kPi, modele)) {
    nonDessine = true;
    return;
  }
  if (EstHachure(e.style)) HachureCercle(figure, e, cercle, modele);
}

void ModeliseArc(TFigure& figure, TNumeroObjet n, TModeleListePoints& modele, bool& nonDessine) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  const TVecteur3 c = LitTroisReels(figure, n, 1);
  const TVecteur3 normale = LitTroisReels(figure, n, 4);
  const Reel6 r = LitReelObjet7(n, figure);
  // The radius vector runs from the centre to the stored start point, and its cross product with
  // the normal gives the direction in which the arc opens.
  const TVecteur3 u = LitTroisReels(figure, n, 8) - c;
  const Reel6 angle = LitReelObjet11(n, figure);
  // The step count is that of a full circle as long as the arc: a half turn of radius 4 asks for
  // the count of radius 2.
  const int pas = PasCercle(figure, r * angle / (2 * kPi));
  if (!ModeliseContour(figure, e, c, u, Vectoriel(normale, u), pas, kPasArcMin, angle, modele)) nonDessine = true;
}

void ModeliseSphere(TFigure& figure, TNumeroObjet n, TModeleSphere& modele, bool& nonDessine) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  const TSphereSolide sphere = LitSphereSolide(figure, n);
  const Reel6 r = sphere.rayon;
  int pas = PasCercle(figure, r);
  if (pas > kPasSphereRefuse || pas < 1) {
    nonDessine = true;
    return;
  }
  pas = std::clamp(pas, kPasCercleMin, static_cast<int>(kPasSphereMax));
  modele.nombrePoints = static_cast<std::uint16_t>(pas);
  const Reel6 angle = 2 * kPi / pas;
  // Both ends are included, so pas + 1 entries are written and the last repeats the first
  // direction, closing the circle without a wrapped index. The values already contain the radius.
  for (int i = 0; i <= pas; ++i) {
    modele.cosinus[static_cast<std::size_t>(i)] = std::cos(i * angle) * r;
    modele.sinus[static_cast<std::size_t>(i)] = std::sin(i * angle) * r;
  }
  if (!EstHachure(e.style)) return;

  // Circles of latitude about an axis fixed in the figure's frame, the poles left out.
  const TVecteur3 a = AxeHachuresSphere(LitCodeRemplissage(e.style));
  // As a has no x component, b = (0, a.z, -a.y) is a unit vector, and b with the X axis spans the
  // plane of every parallel.
  const TVecteur3 b = Vectoriel(a, {1, 0, 0});
  const TNumeroObjet convexe = ConvexeLimitant(figure, e);
  TParallelBlock& bloc = modele.paralleles.cree();
  const int m = std::clamp<int>(ArronditBorne(r * figure.vue.uxyzFenetre * kParallelesParUnite), 1,
                                static_cast<int>(kParallelesMax));
  bloc.nombreParalleles = static_cast<std::uint8_t>(m);
  for (int j = -m; j <= m; ++j) {
    auto& parallele = bloc.parallele(j);
    // Dividing by m + 1 keeps j = m short of the pole: m = 2 gives latitudes -60, -30, 0, 30 and
    // 60 degrees.
    const Reel6 phi = j * (kPi / 2) / (m + 1);
    const Reel6 rho = r * std::cos(phi);
    // The count follows the parallel's own radius, so circles near the poles use fewer steps,
    // within the two bounds.
    const int q = std::clamp<int>(PasCercle(figure, rho), kPasParalleleMin, kPasParalleleMax);
    const TVecteur3 centre = sphere.centre + (r * std::sin(phi)) * a;
    bool rupture = true;
    for (int i = 0; i <= q; ++i) {
      const Reel6 theta = i * 2 * kPi / q;
      // The parallel's centre has the same x as the sphere's, and b.x is null, so x depends on the
      // sine alone.
      const Reel6 x = sphere.centre.x + rho * std::sin(theta);
      const Reel6 y = centre.y + rho * std::cos(theta) * b.y;
      const Reel6 z = centre.z + rho * std::cos(theta) * b.z;
      if (!EstPointRetenu(figure, x, y, z, convexe)) {
        // A point left out breaks the line: the next one kept starts a new stroke instead of being
        // joined across the gap.
        rupture = true;
        continue;
      }
      parallele.ajoute(PointTraitEnModele(x, y, z, rupture, figure));
      rupture = false;
    }
  }
}

}  // namespace trigonel
