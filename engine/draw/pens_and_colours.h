#pragma once

// Colours of objects and the pens the painters draw with. A pen made here is selected into
// the figure's current device context and deleted when the next one replaces it or when
// RestaurePlume puts the stock black pen back; stock pens are never deleted.

#include <cstdint>

#include "record/figure_record.h"
#include "platform/types.h"

namespace trigonel {

// On a black background black and white change places.
platform::ColorRef CouleurObjet(const TFigure& figure, std::uint8_t couleur);

// Dashed or solid and 1 or 2 wide by the style word, twice as wide with thick lines.
void ChoisitPlumeStyle(TFigure& figure, const TStyleWord& style, platform::ColorRef couleur);
// Outlines and traces of surfaces: the same rule.
void ChoisitPlumeSurface(TFigure& figure, const TStyleWord& style, platform::ColorRef couleur);
void ChoisitPlumePleine(TFigure& figure, std::int16_t largeur, platform::ColorRef couleur);
// The dotted pen of hidden pieces; while printing or copying the object's pen stays.
void ChoisitPlumePointillee(platform::ColorRef couleur, TFigure& figure);
void RestaurePlume(TFigure& figure);

}  // namespace trigonel
