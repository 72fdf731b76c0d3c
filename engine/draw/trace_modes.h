#pragma once

// The two trace modes: "Mode trace" keeps every past position of the selected objects on the
// picture, "Mode Trace à la demande" one position each time it is asked for. The trace table
// exists exactly while a mode is on.

#include "record/figure_record.h"

namespace trigonel {

// Each needs a trace selection; a new empty trace table replaces the present one.
void DemarreModeTrace(TFigure& figure);
void DemarreModeTraceALaDemande(TFigure& figure);
// Both modes off, the traced bits of the user objects cleared, the figure repainted.
void QuitteModesTrace(TFigure& figure);
void MarqueObjetsTraces(TFigure& figure);
// The trace selection becomes the object's parents.
void SelectionTraceParParents(TFigure& figure, TNumeroObjet objet);

}  // namespace trigonel
