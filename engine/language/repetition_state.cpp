/*
 * Scans the user objects for repetition commands with a timer set, and moves their window timers
 * when objects are renumbered. The notice to the window reads the stored running byte, not the
 * entries, so that byte has to be updated before the notice is sent.
 */
#include "language/repetition_state.h"

#include <cmath>

#include "language/object_order.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace trigonel {

namespace {

constexpr bool EstRepetitionActive(const TObjectEntry& e) {
  return e.construction == constructions::kRepetitionCommandes && e.minuterie != 0;
}

}  // namespace

bool RepetitionEnCours(const TFigure& figure) {
  for (unsigned n = kPremierObjetUtilisateur; n <= figure.nbObjets; ++n)
    if (EstRepetitionActive(figure.EntreesObjets[n])) return true;
  return false;
}

void NotifieEtatRepetitions(const TFigure& figure) {
  if (!figure.fenetre) return;
  platform::SendMessage(figure.fenetre, WM_ETATREPETITIONS,
                        figure.repetitionsEnCours != 0 ? kRepetitionsEnCours : kRepetitionsArretees, 0);
}

void RenumeroteMinuteriesRepetitions(TFigure& f, const std::array<TNumeroObjet, kEntreesObjets>& nouveau) {
  bool change = false;
  // Every old timer is killed before any new one is set: a repetition may take the number
  // another one leaves.
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    TObjectEntry& e = f.EntreesObjets[n];
    if (!EstRepetitionActive(e) || nouveau[n] == n) continue;
    if (f.fenetre) platform::KillTimer(f.fenetre, e.minuterie);
    // For an object that goes away this stores 0, so the second loop no longer sees it as active
    // and sets no timer for it.
    e.minuterie = nouveau[n];
    change = true;
  }
  if (!change) return;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    const TObjectEntry& e = f.EntreesObjets[n];
    if (!EstRepetitionActive(e) || nouveau[n] == n || !f.fenetre) continue;
    // The entries have not moved yet, so the period is read under the old number n while the timer
    // already bears the new one.
    const auto periode = static_cast<unsigned>(std::lround(LitReelObjet(2, static_cast<TNumeroObjet>(n), f)));
    platform::SetTimer(f.fenetre, e.minuterie, periode);
  }
  // Goes on only when the byte still says running but the last active repetition has just gone.
  if (f.repetitionsEnCours == 0 || RepetitionEnCours(f)) return;
  f.repetitionsEnCours = 0;
  VideMessagesFenetre(f, platform::WM_TIMER);
  NotifieEtatRepetitions(f);
}

}  // namespace trigonel
