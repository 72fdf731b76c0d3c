#pragma once

#include "record/figure_record.h"

namespace trigonel {

// Recomputes every derived field of the view from its settings and the client size. A view
// whose extent or Uxyz ratio is not positive cannot be drawn: the previous one is kept.
void CalculeVue(TFigure& figure);

}  // namespace trigonel
