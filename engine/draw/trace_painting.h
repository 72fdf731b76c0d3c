#pragma once

// The painting of the recorded traces: every past position of the traced objects, drawn as
// their objects are, below the objects themselves.

#include "record/figure_record.h"

namespace trigonel {

// Nothing without a trace table.
void PeintTraces(TFigure& figure);

}  // namespace trigonel
