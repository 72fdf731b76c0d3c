#pragma once

// Creation, reset and destruction of figure records.

#include <cstdint>

#include "record/figure_record.h"
#include "platform/types.h"
#include "trigonel/trigonel.h"

namespace trigonel {

// The figure's clock timer; a repeated command's timer has the command object's number.
inline constexpr unsigned kTimerHorloge = TIMER_HORLOGE;

// A fresh record owned by the engine, with its window; neither initialised nor registered.
TFigure* NouvelleFigure(platform::Hwnd fenetre);
// Stops the figure's timers, frees it and everything it owns, removes it from the registry
// and drops every engine-wide reference to it; sets the pointer to nil. Nothing for nil.
void DetruitFigure(TFigure*& figure);
// True while the record exists (between NouvelleFigure and DetruitFigure).
bool EstFigureVivante(const TFigure* figure);

// The first steps of every creation, ending with ReinitialiseFigure.
void InitialiseFigure(TFigure& figure);
// Empties the blocks that the record owns.
void VidePointeursFigure(TFigure& figure);
// Back to the empty figure of 13 objects, keeping the window, the path and the fields set
// once at creation.
void ReinitialiseFigure(TFigure& figure);

}  // namespace trigonel
