#pragma once

// What follows an accepted creation dialog, and the style changes the host's palette asks
// for on marked objects.

#include "record/figure_record.h"

namespace trigonel {

// Finishes the pending command once its dialog was accepted and carried out.
void ActualiseApresSaisie(TFigure& figure);
// A new dialog record for the object that the modification dialog named, its answers
// holding the object's data, and its construction as the pending command.
void PrepareModificationObjet(TFigure& figure);
// The figure's current style code on the object; a redraw only when something changed.
void ModifieStyleObjet(TFigure& figure, TNumeroObjet n);

}  // namespace trigonel
