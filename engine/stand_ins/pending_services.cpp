// Stand-ins for services of units that the engine does not hold yet (see pending_services.h).
// Each one does the part that lives in the figure record or the models and leaves occluders,
// drawables, painting and the figure menu to its unit.

#include "stand_ins/pending_services.h"

#include <cmath>

#include "compute/recomputation.h"
#include "draw/drawing_models.h"
#include "draw/model_building.h"
#include "draw/trace_records.h"
#include "draw/view_computation.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "language/line_support.h"

namespace trigonel {

namespace {

constexpr unsigned kStyleDessine = 38;
constexpr unsigned kStyleNonDessine = 37;

}  // namespace

void IsolePlanDansModeles(TFigure&) {}
void IsolePlanDansModele(TFigure&, TNumeroObjet) {}
void ActualisePlanIsole(TFigure& figure) { figure.reappliquerPlanIsole = 0; }
void ConstruitDessinObjet(TFigure&, TNumeroObjet) {}
void ProjetteTraces(TFigure&) {}
void ProjetteDernieresTraces(TFigure&) {}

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

void EXPORTEMOUVEMENT(TFigure&, std::uint8_t) {}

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


void ExecuteCommande(TFigure&, TNumeroObjet) {}

bool EXECUTECOMMANDESFIGURE(TFigure& figure, std::uint8_t) {
  figure.modifiee = 1;
  return true;
}

}  // namespace trigonel
