#pragma once

// The figure window's messages, handled one at a time for the host that forwards them, and
// the figure's clock.

#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace trigonel {

// One tick of the figure clock: the time object takes the time of day in seconds, what
// depends on it is updated, the tick is exported as a movement of origin 5.
void TopHorloge(TFigure& figure);

// WM_TIMER with that identifier: nothing while the figure is busy or past the clock's id;
// a running repetition takes its own tick, any other is a clock tick.
void TraiteTimer(TFigure& figure, unsigned identifiant);

// WM_REMPLACEFIGURE: the figure text replaces the figure, or the figure stays as it was;
// the failing line (0 for none) goes into wParam.
void TraiteRemplacementFigure(TFigure& figure, TMessageFenetre& message);

}  // namespace trigonel
