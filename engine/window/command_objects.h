#pragma once

// Command objects: objects bound to a key that act on the figure when they run (view turns,
// repetitions, iterative creation, drawing by block or by steps, traces, assignments of free
// objects, the piloted object, the oblique projection). ExecuteCommande and
// EXECUTECOMMANDESFIGURE are declared in language/command_execution.h.

#include "language/command_execution.h"
#include "record/figure_record.h"

namespace trigonel {

// Every listed object that is shown is hidden and every hidden one shown, then redrawn.
void DessinEnBloc(TFigure& figure, TNumeroObjet commande);
// The first hidden listed object is shown; when all are shown, all are hidden.
void DessinParEtapes(TFigure& figure, TNumeroObjet commande);

}  // namespace trigonel
