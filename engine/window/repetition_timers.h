#pragma once

// Repetition commands on timers of the figure window: a running repetition's timer id is its
// own object number, and each tick runs its listed commands; ARRETETOUSLESTIMERS
// (trigonel.h) stops them with the clock. RepetitionEnCours and NotifieEtatRepetitions are
// in language/repetition_state.h.

#include "language/repetition_state.h"
#include "record/figure_record.h"

namespace trigonel {

// Starts the stopped repetition n (its count back to 0) or stops the running one; nothing
// without a window.
void BasculeRepetition(TFigure& figure, TNumeroObjet n);

// One tick of timer id: false unless id is a running repetition; else its listed commands
// run in list order, its count goes up by one and it stops once the count reaches its
// number of ticks.
bool TraiteTimerObjet(TFigure& figure, unsigned id);

}  // namespace trigonel
