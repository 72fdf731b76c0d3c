// Stand-ins for services of units that the engine does not hold yet (see pending_services.h).
// Each one does the part that lives in the figure record or the models and leaves occluders,
// drawables, painting and the figure menu to its unit.

#include "stand_ins/pending_services.h"

#include <algorithm>
#include <cmath>

#include "compute/recomputation.h"
#include "draw/drawing_models.h"
#include "draw/model_building.h"
#include "draw/trace_records.h"
#include "draw/view_computation.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "compute/vector_algebra.h"
#include "language/figure_commands.h"
#include "language/figure_lifecycle.h"
#include "language/line_support.h"
#include "language/object_order.h"
#include "platform/window.h"
#include "window/figure_window_messages.h"

namespace trigonel {

namespace {

constexpr unsigned kStyleDessine = 38;
constexpr unsigned kStyleNonDessine = 37;

}  // namespace


bool TourneVueEtRepeint(TFigure& figure, Reel6, Reel6, Reel6, Reel6) {
  figure.modifiee = 1;
  return true;
}

void TourneVueAutourAxeEcran(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  // The viewer turns the opposite way to the figure it sees turn.
  const Reel6 c = std::cos(-angle), s = std::sin(-angle);
  auto tourne = [&](Reel6* v) {
    const Reel6 px = v[0], py = v[1], pz = v[2];
    const Reel6 scalaire = x * px + y * py + z * pz;
    const Reel6 cx = y * pz - z * py, cy = z * px - x * pz, cz = x * py - y * px;
    v[0] = px * c + cx * s + x * scalaire * (1 - c);
    v[1] = py * c + cy * s + y * scalaire * (1 - c);
    v[2] = pz * c + cz * s + z * scalaire * (1 - c);
  };
  if (angle != 0) {
    tourne(&figure.vue.directionsVue[0]);
    tourne(&figure.vue.directionsVue[3]);
    tourne(&figure.vue.lignesEcran[0]);
    tourne(&figure.vue.lignesEcran[3]);
  }
  TourneVueEtRepeint(figure, 1, 0, 0, 0);
}

void EmpileVue(TFigure&) {}

bool BasculeRepereRxyz(TFigure& figure) {
  if (!figure.optionsAutorisees.test(kOptionRepereRxyz)) return false;
  TStyleWord& s = figure.EntreesObjets[1].style;
  AppliqueCodeStyle(EstDessine(s) ? kStyleNonDessine : kStyleDessine, s);
  for (TNumeroObjet n = 7; n <= 10; ++n) ConstruitModeleObjet(figure, n);
  figure.modifiee = 1;
  PosteCommandeFigure(figure, kOptionRepereRxyz);
  return true;
}

void FixeRotationsEtExporte(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale) {
  figure.vue.rotationVerticale = verticale;
  figure.vue.rotationHorizontale = horizontale;
  figure.vue.rotationFrontale = frontale;
  CalculeVue(figure);
}

bool TourneVueEtMemorise(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  if (angle == 0) return false;
  TView& v = figure.vue;
  Reel6 a1 = v.rotationVerticale, a2 = v.rotationHorizontale, a3 = v.rotationFrontale;
  TourneAngles(x, y, z, angle, a1, a2, a3);
  FixeRotationsEtExporte(figure, a1, a2, a3);
  figure.modifiee = 1;
  return true;
}

void FixeVueEtEmpile(TFigure& figure, Reel6 verticale, Reel6 horizontale, Reel6 frontale) {
  FixeRotationsEtExporte(figure, verticale, horizontale, frontale);
  figure.modifiee = 1;
}

bool VuePrecedente(TFigure&) { return false; }
bool VueSuivante(TFigure&) { return false; }

bool DeplaceOrigine(TFigure& figure, Reel6 dx, Reel6 dy) {
  if (figure.cadrageBloque != 0 || figure.largeurLogique <= 0 || figure.hauteurLogique <= 0) return false;
  TView& v = figure.vue;
  const Reel6 x = v.positionOrigineX + dx / figure.largeurLogique;
  const Reel6 y = v.positionOrigineY + dy / figure.hauteurLogique;
  if (x < 0 || x > 1 || y < 0 || y > 1) return false;
  v.positionOrigineX = x;
  v.positionOrigineY = y;
  CalculeVue(figure);
  figure.modifiee = 1;
  return true;
}

bool ChangeEchelleVue(TFigure& figure, Reel6 facteur) {
  if (figure.modeTrace != 0 || figure.traceALaDemande != 0 || figure.cadrageBloque != 0) return false;
  figure.vue.uxyzFenetre *= facteur;
  CalculeVue(figure);
  figure.modifiee = 1;
  return true;
}

bool BasculeNomsPoints(TFigure& figure) {
  if (!figure.optionsAutorisees.test(commande::kNomsPoints)) return false;
  figure.nomsPointsAffiches = figure.nomsPointsAffiches != 0 ? 0 : 1;
  EnvoieCommandeFigure(figure, commande::kNomsPoints);
  figure.modifiee = 1;
  return true;
}

bool SepareNomsPoints(TFigure&) { return false; }

void RecalculeApresNouveauCadre(TFigure& figure) {
  platform::Rect r;
  if (!figure.fenetre || !platform::GetClientRect(figure.fenetre, &r)) return;
  const int largeur = r.right - r.left, hauteur = r.bottom - r.top;
  if (largeur == 0 || hauteur == 0 || (largeur == figure.largeurLogique && hauteur == figure.hauteurLogique)) return;
  figure.rectangleClient = r;
  figure.largeurLogique = static_cast<std::int16_t>(largeur);
  figure.hauteurLogique = static_cast<std::int16_t>(hauteur);
  CalculeVue(figure);
}

void TourneVue(TFigure& figure, Reel6 x, Reel6 y, Reel6 z, Reel6 angle) {
  TView& v = figure.vue;
  TourneAngles(x, y, z, angle, v.rotationVerticale, v.rotationHorizontale, v.rotationFrontale);
  CalculeVue(figure);
}

void ExporteRotations(TFigure&) {}

}  // namespace trigonel
