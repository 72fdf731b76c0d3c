/*
 * Works out, in window pixels, which part of the figure is painted and splits it into a display
 * zone above and a figure zone below. CalculeCadreImage gives the frame and its size;
 * CalculeRectanglesDessin builds the zones from it and scales them while the printer scale is
 * active. The scale and its flag come from the shared drawing state, so they must be set before
 * the call.
 */
#include "draw/drawing_rectangles.h"

#include "compute/numeric_helpers.h"
#include "draw/drawable_table.h"

namespace trigonel {

namespace {

bool EchelleActive() { return EtatDessin().echelleImpressionActive != 0; }

TRectangle CadreImage(const TFigure& figure) {
  const std::int16_t w = figure.largeurLogique;
  const std::int16_t h = figure.hauteurLogique;
  TRectangle cadre{0, 0, w, h};
  if ((figure.impressionEnCours != 0 || figure.copieEnCours != 0) && figure.doubleCadreActif != 0) {
    // The fractions are left, top, right, bottom, and an edge can only move inwards: with w 800,
    // f[0] = 0.1 moves the left edge to 80, while f[2] = 1.2 gives 960 and the right edge stays at
    // 800.
    const auto& f = figure.doubleCadre;
    const std::int16_t a = ArronditBorne(w * f[0]);
    const std::int16_t b = ArronditBorne(w * f[2]);
    const std::int16_t c = ArronditBorne(h * f[1]);
    const std::int16_t d = ArronditBorne(h * f[3]);
    if (a > 0) cadre.gauche = a;
    if (b < w) cadre.droite = b;
    if (c > 0) cadre.haut = c;
    if (d < h) cadre.bas = d;
  }
  return cadre;
}

}  // namespace

void CalculeCadreImage(TFigure& figure) {
  const TRectangle cadre = CadreImage(figure);
  if (figure.tableDessins) figure.tableDessins->cadreImage = cadre;
  TEtatDessin& e = EtatDessin();
  e.largeurImage = std::int32_t{cadre.droite} - cadre.gauche + 1;
  // A full frame 0..800 already measures 801 and is left alone; a cut one, 80..700, measures 621
  // and becomes 622.
  if (e.largeurImage < figure.largeurLogique) ++e.largeurImage;
  e.hauteurImage = std::int32_t{cadre.bas} - cadre.haut + 1;
  e.gaucheImage = cadre.gauche;
  e.hautImage = cadre.haut;
}

void CalculeRectanglesDessin(TFigure& figure) {
  // This rewrites cadreImage in window pixels, so repeated calls do not scale an already scaled
  // frame.
  CalculeCadreImage(figure);
  if (!figure.tableDessins) return;
  TDrawableTable& t = *figure.tableDessins;
  const TRectangle& cadre = t.cadreImage;
  const std::int16_t h = figure.hauteurAffichages;
  const bool echelle = EchelleActive();

  if (h > 0) {
    TRectangle& z = t.zoneAffichages;
    // With h 40 and a frame from 0 to 600, this zone ends at 38 and the figure zone starts at 42.
    z = {cadre.gauche, cadre.haut, cadre.droite, static_cast<std::int16_t>(h - 2)};
    if (cadre.bas < z.bas) z.bas = cadre.bas;
    if (echelle) {
      ConvertitCoordonneeImpression(z.gauche);
      ConvertitCoordonneeImpression(z.haut);
      ConvertitCoordonneeImpression(z.droite);
    }
  }

  TRectangle& z = t.zoneFigure;
  std::int16_t haut = cadre.haut;
  if (h != 0 && h > cadre.haut) haut = static_cast<std::int16_t>(h + 2);
  z = {cadre.gauche, haut, cadre.droite, cadre.bas};
  if (echelle) {
    ConvertitCoordonneeImpression(z.gauche);
    ConvertitCoordonneeImpression(z.droite);
    ConvertitCoordonneeImpression(z.bas);
    // A top set from the display height stays in window units: with h 40, haut is 42 and 42 < 42
    // fails. With h 0 it is the frame's own top and is scaled.
    if (h == 0 || h + 2 < haut) ConvertitCoordonneeImpression(z.haut);
  }

  // Last, because cadre refers to this same rectangle and the zones above would otherwise be
  // scaled twice.
  ConvertitRectangleImpression(t.cadreImage);
}

void ConvertitCoordonneeImpression(std::int16_t& v) { v = ArronditBorne(v * EtatDessin().echelleImpression); }

void ConvertitPointImpression(std::int16_t& x, std::int16_t& y) {
  ConvertitCoordonneeImpression(x);
  ConvertitCoordonneeImpression(y);
}

void LitPointCompacteImpression(const TPackedPoint& point, std::int16_t& x, std::int16_t& y) {
  if (EchelleActive()) {
    const Reel6 s = EtatDessin().echelleImpression;
    // Scaling comes before rounding, so the fraction counts: 10.5 at scale 4 gives 42.
    x = ArronditBorne(LitXPointCompacte(point) * s);
    y = ArronditBorne(LitYPointCompacte(point) * s);
  } else {
    x = point.x;
    y = point.y;
  }
}

void ConvertitRectangleImpression(TRectangle& r) {
  if (!EchelleActive()) return;
  ConvertitCoordonneeImpression(r.gauche);
  ConvertitCoordonneeImpression(r.haut);
  ConvertitCoordonneeImpression(r.droite);
  ConvertitCoordonneeImpression(r.bas);
}

}  // namespace trigonel
