// Models of points, segments, lines, half-lines, curves and graduated lines.

#include <algorithm>
#include <cmath>

#include "compute/construction_geometry.h"
#include "compute/solid_services.h"
#include "draw/model_builders.h"
#include "draw/model_clipping.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

constexpr Reel6 kPasNul = 1e-10;
constexpr Reel6 kDemiAxeFenetre = 0.47;
constexpr unsigned kIntervallesGraduationsMax = 49;
constexpr Reel6 kIndiceGraduationMin = -32000;

// The built-in axes ox, oy, oz.
constexpr bool EstAxePredefini(TNumeroObjet n) { return n >= 8 && n <= 10; }

void CoupeEntre(TFigure& figure, TNumeroObjet n, const TVecteur3& a, const TVecteur3& b, TPointModele& debut,
                TPointModele& fin, bool& vide) {
  CoupeSegmentModele(figure, a.x, a.y, a.z, b.x, b.y, b.z, figure.EntreesObjets[n].convexe, debut, fin, vide);
}

Reel6 Composante(const TVecteur3& v, int axe) { return axe == 1 ? v.x : axe == 2 ? v.y : v.z; }

// A line or half-line: its point (origin) and direction, with their components on the
// direction's dominant axis.
struct TDroite {
  TVecteur3 o, d;
  Reel6 oa = 0, da = 0;
};

// False for a null direction, which has no piece to draw.
bool LitDroite(const TFigure& figure, TNumeroObjet n, TDroite& droite) {
  droite.o = LitTroisReels(figure, n, 1);
  droite.d = LitTroisReels(figure, n, 4);
  const int axe = AxeDominant(droite.d.x, droite.d.y, droite.d.z);
  droite.oa = Composante(droite.o, axe);
  droite.da = Composante(droite.d, axe);
  return droite.da != 0;
}

TVecteur3 PointParametre(const TVecteur3& o, const TVecteur3& d, Reel6 t) {
  return {o.x + t * d.x, o.y + t * d.y, o.z + t * d.z};
}

}  // namespace

void ModelisePoint(TFigure& figure, TNumeroObjet n, TModelePoint& modele, bool& nonDessine) {
  const Reel6 x = LitReelObjet1(n, figure);
  const Reel6 y = LitReelObjet2(n, figure);
  const Reel6 z = LitReelObjet3(n, figure);
  nonDessine = !EstPointRetenu(figure, x, y, z, ConvexeLimitant(figure, figure.EntreesObjets[n]));
  if (nonDessine) return;
  modele.point = PointEnModele(x, y, z, figure);
}

void ModeliseSegment(TFigure& figure, TNumeroObjet n, TModeleSegment& modele, bool& nonDessine) {
  const TVecteur3 a = LitPointObjet(figure, LitParentObjet1(n, figure));
  const TVecteur3 b = LitPointObjet(figure, LitParentObjet2(n, figure));
  CoupeEntre(figure, n, a, b, modele.debut, modele.fin, nonDessine);
}

void ModeliseDroite(TFigure& figure, TNumeroObjet n, TModeleSegment& modele, bool& nonDessine) {
  TDroite d;
  if (!LitDroite(figure, n, d)) {
    nonDessine = true;
    return;
  }
  // The faces of the cube across the dominant axis bound the piece; the cut trims the rest.
  const Reel6 s = figure.vue.demiEtendue;
  CoupeEntre(figure, n, PointParametre(d.o, d.d, (-s - d.oa) / d.da), PointParametre(d.o, d.d, (s - d.oa) / d.da),
             modele.debut, modele.fin, nonDessine);
}

void ModeliseDemiDroite(TFigure& figure, TNumeroObjet n, TModeleSegment& modele, bool& nonDessine) {
  TDroite d;
  if (!LitDroite(figure, n, d)) {
    nonDessine = true;
    return;
  }
  // The face of the cube that the half-line runs towards.
  const Reel6 s = figure.vue.demiEtendue;
  const Reel6 t = ((d.da > 0 ? s : -s) - d.oa) / d.da;
  CoupeEntre(figure, n, d.o, PointParametre(d.o, d.d, t), modele.debut, modele.fin, nonDessine);
}

void ModeliseCourbe(TFigure& figure, TNumeroObjet n, TModeleListePoints& modele, bool& nonDessine) {
  const Reel6 compte = std::round(LitReelObjet2(n, figure));
  nonDessine = !(compte >= 2);
  if (nonDessine || !figure.PointsLieux) {
    nonDessine = true;
    return;
  }
  // The curve computation stores its points already in model integers, cut as it wants them;
  // the copy keeps within the model and the locus table.
  const unsigned premier = figure.EntreesObjets[n].minuterie;
  const unsigned nombre = static_cast<unsigned>(std::min<Reel6>(compte, kPointsModeleMax));
  for (unsigned i = 0; i < nombre; ++i) {
    const unsigned indice = premier + i;
    if (indice < 1 || indice > kPointsLieuxMax) break;
    modele.points.ajoute((*figure.PointsLieux)[indice]);
  }
}

void ModeliseDroiteGraduee(TFigure& figure, TNumeroObjet n, TModeleDroiteGraduee& modele, bool& nonDessine) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  const TVecteur3 o = LitTroisReels(figure, n, 1);
  const TVecteur3 u = LitTroisReels(figure, n, 7);
  const Reel6 pas = LitReelObjet10(n, figure);
  Reel6 a = LitReelObjet11(n, figure);
  Reel6 b = LitReelObjet12(n, figure);
  if (EstAxePredefini(n)) {
    b = kDemiAxeFenetre / figure.vue.uxyzFenetre;
    a = -b;
  }
  if (a > b) std::swap(a, b);
  CoupeEntre(figure, n, PointParametre(o, u, a), PointParametre(o, u, b), modele.debut, modele.fin, nonDessine);
  if (nonDessine) return;

  modele.graduations.efface();
  if (!EstGradue(e.style) || pas < kPasNul || (b - a) / pas > kIntervallesGraduationsMax ||
      a / pas < kIndiceGraduationMin)
    return;
  const TNumeroObjet convexe = ConvexeLimitant(figure, e);
  Reel6 t = std::round(a / pas) * pas;
  if (t < a) t += pas;
  for (; t <= b && !modele.graduations.pleine(); t += pas) {
    const TVecteur3 g = PointParametre(o, u, t);
    if (EstPointRetenu(figure, g.x, g.y, g.z, convexe)) modele.graduations.ajoute(PointEnModele(g.x, g.y, g.z, figure));
  }
}

}  // namespace trigonel
