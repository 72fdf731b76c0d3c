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
#include "compute/vector_algebra.h"
#include "language/figure_commands.h"
#include "language/figure_lifecycle.h"
#include "language/line_support.h"
#include "language/object_order.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "window/figure_window_messages.h"

namespace trigonel {

void TraiteAppuiGauche(TFigure&, TMessageFenetre&) {}
void TraiteMouvementSouris(TFigure&, TMessageFenetre&) {}
void TraiteRelacheGauche(TFigure&, TMessageFenetre&) {}
void TraiteAppuiDroit(TFigure&, TMessageFenetre&) {}
void LibereEtatSouris(TFigure&) {}
bool GesteSourisEnCours(const TFigure&) { return false; }

void ExecuteCommande(TFigure&, TNumeroObjet) {}

bool EXECUTECOMMANDESFIGURE(TFigure& figure, std::uint8_t) {
  figure.modifiee = 1;
  return true;
}

bool TraiteTimerObjet(TFigure& figure, unsigned minuterie) {
  return minuterie <= figure.nbObjets && figure.EntreesObjets[minuterie].construction == constructions::kRepetitionCommandes;
}

void ARRETETOUSLESTIMERS(TFigure* figure) {
  if (figure == nullptr) return;
  TFigure& f = *figure;
  if (f.horlogeActive != 0 && f.fenetre) {
    platform::KillTimer(f.fenetre, kTimerHorloge);
    f.horlogeActive = 0;
    EnvoieCommandeFigure(f, commande::kHorloge);
  }
  if (f.repetitionsEnCours == 0) return;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    TObjectEntry& e = f.EntreesObjets[n];
    if (e.construction != constructions::kRepetitionCommandes || e.minuterie == 0) continue;
    if (f.fenetre) platform::KillTimer(f.fenetre, e.minuterie);
    e.minuterie = 0;
  }
  f.repetitionsEnCours = 0;
  VideMessagesFenetre(f, platform::WM_TIMER);
  EnvoieMessageFigure(f, WM_ETATREPETITIONS, kRepetitionsArretees, 0);
}

}  // namespace trigonel
