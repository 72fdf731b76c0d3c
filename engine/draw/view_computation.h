#pragma once

#include <cstdint>

#include "record/figure_record.h"
#include "record/object_entries.h"

namespace trigonel {

// Recomputes every derived field of the view from its settings and the client size. A view
// whose extent or Uxyz ratio is not positive cannot be drawn: the previous one is kept.
void CalculeVue(TFigure& figure);

// The screen position of a model point, computed wide and held within +-30000, so that a
// far point of a zoomed view never wraps round in 16 bits.
void ProjettePointEcran(const TPointModele& point, const TFigure& figure, std::int16_t& x, std::int16_t& y);

}  // namespace trigonel
