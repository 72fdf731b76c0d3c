#pragma once

// The objects that must be recomputed and redrawn with a set: every user object built on it.

#include "record/figure_record.h"

namespace trigonel {

// Adds to the set every user object built on it, in one ascending pass, without any
// protection check.
void AjouteDependants(const TFigure& figure, TEnsemble& objets);

}  // namespace trigonel
