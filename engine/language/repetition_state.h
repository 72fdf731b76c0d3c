#pragma once

// The state of the repetition commands that the lower layers keep right: whether one runs,
// the window's notice of it, and the timers of running repetitions when objects are
// renumbered (a running repetition's timer id is its own object number).

#include <array>

#include "record/figure_record.h"

namespace trigonel {

// A repetition among the user objects has its timer set.
bool RepetitionEnCours(const TFigure& figure);

// WM_ETATREPETITIONS to the window: 1027 while the repetitions-running byte is set, else 1028.
void NotifieEtatRepetitions(const TFigure& figure);

// Before the entries move: each running repetition whose number changes takes a timer of its
// new number with the same period, one that goes away loses its timer; when the last running
// one goes, the queued ticks are dropped and the window hears 1028. nouveau maps every
// number 0..255 (0: the object goes away).
void RenumeroteMinuteriesRepetitions(TFigure& figure, const std::array<TNumeroObjet, kEntreesObjets>& nouveau);

}  // namespace trigonel
