#pragma once

// The image rectangle and the clip rectangles of a figure's painting, and the scaling of
// window coordinates to the logical units of a print or a metafile copy.

#include <cstdint>

#include "draw/drawing_state.h"
#include "record/figure_record.h"
#include "record/object_entries.h"

namespace trigonel {

// The drawable table's image rectangle (the image double frame while printing or copying,
// when it is active) and the image size and place in the drawing state.
void CalculeCadreImage(TFigure& figure);
// The image rectangle, then the display zone and the figure zone, converted while the
// printer scale is active; the display-zone boundary stays in window units.
void CalculeRectanglesDessin(TFigure& figure);

// Unconditional: the callers test the printer-scale flag.
void ConvertitCoordonneeImpression(std::int16_t& v);
void ConvertitPointImpression(std::int16_t& x, std::int16_t& y);
// The exact position of the point, eighths included, while the printer scale is active;
// its stored coordinates otherwise.
void LitPointCompacteImpression(const TPackedPoint& point, std::int16_t& x, std::int16_t& y);
// Only while the printer scale is active.
void ConvertitRectangleImpression(TRectangle& rectangle);

}  // namespace trigonel
