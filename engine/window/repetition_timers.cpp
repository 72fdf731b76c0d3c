/*
 * Runs command repetitions from the ticks of window timers. A nonzero `minuterie` in an object's
 * entry marks it as running, and repetitionsEnCours sums this up for the figure. TraiteTimerObjet
 * checks a tick against that entry, runs the commands and calls BasculeRepetition at the last one;
 * stopping the last repetition leads to FinDesRepetitions.
 */
#include "window/repetition_timers.h"

#include <cmath>
#include <vector>

#include "compute/construction_geometry.h"
#include "draw/figure_painting.h"
#include "language/command_execution.h"
#include "language/figure_commands.h"
#include "language/object_order.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "window/figure_window_messages.h"

namespace trigonel {

namespace {

// Indices of the values kept in the repetition object: its number of ticks, its period in
// milliseconds and its current count.
constexpr unsigned kValeurTops = 1;
constexpr unsigned kValeurPeriode = 2;
constexpr unsigned kValeurCompte = 3;

// After the last repetition stopped: no tick of theirs is left waiting.
void FinDesRepetitions(TFigure& f) {
  // KillTimer does not remove WM_TIMER messages already queued.
  VideMessagesFenetre(f, platform::WM_TIMER);
  if (f.modeTrace != 0) PeintFigure(f);
  NotifieEtatRepetitions(f);
}

}  // namespace

void BasculeRepetition(TFigure& f, TNumeroObjet n) {
  if (!f.fenetre || n < kPremierObjetUtilisateur || n > f.nbObjets) return;
  TObjectEntry& e = f.EntreesObjets[n];
  if (e.minuterie == 0) {
    e.minuterie = n;
    platform::SetTimer(f.fenetre, n, static_cast<unsigned>(std::lround(LitReelObjet(kValeurPeriode, n, f))));
    if (f.repetitionsEnCours == 0) {
      f.repetitionsEnCours = 1;
      NotifieEtatRepetitions(f);
    }
    EcritReelObjet(f, n, kValeurCompte, 0);
    return;
  }
  platform::KillTimer(f.fenetre, e.minuterie);
  e.minuterie = 0;
  // Computed after `minuterie` is cleared, otherwise the repetition being stopped could still
  // count as running.
  f.repetitionsEnCours = RepetitionEnCours(f) ? 1 : 0;
  if (f.repetitionsEnCours == 0) FinDesRepetitions(f);
}

bool TraiteTimerObjet(TFigure& f, unsigned id) {
  if (id < kPremierObjetUtilisateur || id > f.nbObjets) return false;
  const auto n = static_cast<TNumeroObjet>(id);
  const TObjectEntry& e = f.EntreesObjets[n];
  // A tick left over from a stopped repetition is not its own.
  if (e.construction != constructions::kRepetitionCommandes || e.minuterie != id) return false;
  // The repetition first, then its listed commands: the commands may move objects.
  std::vector<TNumeroObjet> numeros{n};
  for (unsigned j = 1; j <= e.nbParents; ++j) numeros.push_back(LitParentObjet(j, n, f));
  // A command may delete or renumber objects, so from here on numbers are read through `suivis`,
  // not from `n`.
  const TNumerosSuivis suivis(f, std::move(numeros));
  for (std::size_t j = 1; j < suivis.numeros().size(); ++j) ExecuteCommande(f, suivis[j]);
  const TNumeroObjet repetition = suivis[0];
  // The repetition no longer exists after its own commands; the tick was still handled.
  if (repetition == 0) return true;
  const Reel6 compte = LitReelObjet(kValeurCompte, repetition, f) + 1;
  EcritReelObjet(f, repetition, kValeurCompte, compte);
  // With 3 ticks asked for, the third brings the count to 3 and stops it; 0 or 1 stops at the
  // first.
  if (compte >= LitReelObjet(kValeurTops, repetition, f)) BasculeRepetition(f, repetition);
  return true;
}

void ARRETETOUSLESTIMERS(TFigure* figure) {
  if (figure == nullptr) return;
  TFigure& f = *figure;
  if (f.horlogeActive != 0 && f.fenetre) {
    platform::KillTimer(f.fenetre, TIMER_HORLOGE);
    f.horlogeActive = 0;
    EnvoieCommandeFigure(f, commande::kHorloge);
  }
  if (f.repetitionsEnCours == 0) return;
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) {
    TObjectEntry& e = f.EntreesObjets[n];
    if (e.construction != constructions::kRepetitionCommandes || e.minuterie == 0) continue;
    // Without a window there is no timer to kill, but the entry is still cleared.
    if (f.fenetre) platform::KillTimer(f.fenetre, e.minuterie);
    e.minuterie = 0;
  }
  f.repetitionsEnCours = 0;
  // Called once after the loop, so several stopped repetitions cause a single notification.
  FinDesRepetitions(f);
}

}  // namespace trigonel
