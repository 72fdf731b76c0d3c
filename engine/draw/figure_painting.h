#pragma once

// The painting of a whole figure into its current device context (a memory bitmap, a window,
// a printer page or a metafile) in a fixed order, the millimetre mapping of a print, and the
// check of the displays before a print.

#include <cstdint>

#include "draw/drawing_state.h"
#include "record/figure_record.h"
#include "platform/types.h"

namespace trigonel {

// Background, display zone and its displays, traces, objects, points, frame and separator;
// nothing without a current device context. While the printing flag is set the print's
// mapping is set first and the flag is cleared at the end.
void PeintFigure(TFigure& figure);
// Some object 7..count is a display drawn by its style.
bool ExisteAffichageDessine(const TFigure& figure);
// One logical unit is 3 device pixels and a screen pixel s logical units, so that the image
// (or the unit Uxyz) is as many millimetres wide as the print parameters say; a margin of 5 %
// of the page.
void PrepareImpression(TFigure& figure);
// The printer scale that PBAVECAFFICHAGES checks with; 1.0 for a device without a size.
void CalculeEchelleImpression(platform::Hdc imprimante, TFigure& figure);
// The rectangle of one display line: its left x scaled by the printer scale.
void RectangleAffichage(TRectangle& rectangle, std::int16_t x, std::int16_t y, std::int16_t largeur);

// The answers of PBAVECAFFICHAGES.
inline constexpr std::uint8_t kAffichagesCorrects = 0;
inline constexpr std::uint8_t kAffichagesTropSerres = 1;
inline constexpr std::uint8_t kZoneAffichagesTropBasse = 2;

}  // namespace trigonel
