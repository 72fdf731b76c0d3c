#pragma once

// What the clients of the motion code do once free objects have moved: recompute what is
// built on them, and note in a result which free objects moved and their values.

#include "motion/free_object_motion.h"
#include "motion/test_records.h"
#include "record/figure_record.h"

namespace trigonel {

// The objects of the schedule's entries.
TEnsemble ObjetsDuPlan(const TPlanMouvement& plan);

// Recomputes the moved objects and everything built on them: through the drawing, which
// repaints, when visible; otherwise in ascending order without drawing.
void RecalculeApresDeplacement(TFigure& figure, const TEnsemble& deplaces, bool visible);

// The free objects of the list become the result's responsible objects, with their present
// values; Reserve2 is cleared.
void NoteObjetsDeplaces(const TFigure& figure, const TListeAMouvoir& liste, TResultat& r);

}  // namespace trigonel
