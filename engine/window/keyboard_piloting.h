#pragma once

// The active free object of a figure (the pilot) and the objects that move with it.

#include "language/pilot_marks.h"
#include "record/figure_record.h"

namespace trigonel {

// The object becomes the active free object, its followers are marked and the direction
// bytes reset; an invalid or unknown object is refused and nothing changes.
void ChoisitObjetPilote(TFigure& figure, TNumeroObjet objet);

// Recomputes the marked objects from the pilot on, in ascending order, curves last: a curve
// is recomputed when it is marked or when its limiting convex is.
void RecalculeObjetsLiesAuPilote(TFigure& figure);

}  // namespace trigonel
