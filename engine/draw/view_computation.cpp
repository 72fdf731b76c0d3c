/*
 * Turns a figure's view settings and client size into the scales, origin, screen rows and viewing
 * directions kept in its view record, and rounds projected model points to pixels. The scales come
 * first, since the rows and the isolated plane are built from them.
 */
#include "draw/view_computation.h"

#include "compute/numeric_helpers.h"
#include "compute/vector_algebra.h"

namespace trigonel {

namespace {

constexpr Reel6 kDemiCubeModele = 32000.0;
constexpr Reel6 kEcartHachuresFenetre = 0.035;

}  // namespace

void CalculeVue(TFigure& figure) {
  TView& v = figure.vue;
  // Both are divisors below: uxyzFenetre directly, etendue through s.
  if (!(v.etendue > 0) || !(v.uxyzFenetre > 0)) return;
  const Reel6 largeur = figure.largeurLogique;
  const Reel6 hauteur = figure.hauteurLogique;

  // With etendue 20 and uxyzFenetre 0.25, s is 40 and echelleModele 800, so model coordinates
  // reach 32000 and fit 16 bits.
  const Reel6 s = (v.etendue / 2) / v.uxyzFenetre;
  v.demiEtendue = s;
  v.moinsDemiEtendue = -s;
  v.echelleModele = kDemiCubeModele / s;
  // On screen this is 0.035 of the smaller side at any zoom.
  v.pasHachures = kEcartHachuresFenetre / v.uxyzFenetre;
  v.origineX = largeur * v.positionOrigineX;
  v.origineY = hauteur * v.positionOrigineY;
  v.pixelsParUnite = (largeur > hauteur ? hauteur : largeur) * v.uxyzFenetre;
  const Reel6 k = v.pixelsParUnite / v.echelleModele;

  Matrice3 m;
  ConstruitMatriceRotation(v.rotationVerticale, v.rotationHorizontale, v.rotationFrontale, m);
  // Column 1 is the depth towards the viewer, columns 2 and 3 the screen's right and up.
  Reel6* vue = &v.directionsVue[3];
  // Taken before the oblique shear, which would tilt it.
  CalculeProduitVectoriel(m.m2, m.m5, m.m8, m.m3, m.m6, m.m9, vue[0], vue[1], vue[2]);
  NormaliseVecteur(vue[0], vue[1], vue[2]);
  if (v.projectionOblique == 1) {
    const Reel6 p1 = v.parametresOblique[0];
    const Reel6 p2 = v.parametresOblique[1];
    m.m2 += p1 * m.m1;
    m.m5 += p1 * m.m4;
    m.m8 += p1 * m.m7;
    m.m3 += p2 * m.m1;
    m.m6 += p2 * m.m4;
    m.m9 += p2 * m.m7;
  }
  auto& r = v.lignesEcran;
  // The third column is negated because client y grows downwards.
  r = {k * m.m2, k * m.m5, k * m.m8, -k * m.m3, -k * m.m6, -k * m.m9};
  Reel6* projection = &v.directionsVue[0];
  // Negating again restores the upward sense; normalising removes k.
  CalculeProduitVectoriel(r[0], r[1], r[2], -r[3], -r[4], -r[5], projection[0], projection[1], projection[2]);
  NormaliseVecteur(projection[0], projection[1], projection[2]);

  if (figure.planIsoleActif != 0) figure.coefficientsPlanIsole[4] = figure.coefficientsPlanIsole[3] * v.echelleModele;
}

void ProjettePointEcran(const TPointModele& point, const TFigure& figure, std::int16_t& x, std::int16_t& y) {
  x = ArronditBorne(static_cast<Reel6>(ProjettePointX(point, figure)));
  y = ArronditBorne(static_cast<Reel6>(ProjettePointY(point, figure)));
}

}  // namespace trigonel
