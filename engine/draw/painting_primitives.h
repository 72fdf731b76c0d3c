#pragma once

// The strokes every painter draws with: lines clipped to the clip rectangle of the present
// paint, scaled while a print or a copy is painted, the visible and hidden pieces of a
// stroke, dots, and the stroke lists of curves.

#include <cstdint>
#include <span>

#include "record/object_entries.h"
#include "solids/hidden_parts.h"
#include "platform/types.h"

namespace trigonel {

// Clipped to the clip rectangle; nothing when nothing is left.
void DessineLigneCoupee(platform::Hdc dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
// The ends scaled first while the printer scale is active.
void DessineLigneEchelle(platform::Hdc dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void DessinePartiesVisibles(platform::Hdc dc, const THiddenParts& parties);
// On paper and in a copy each hidden piece is dashed with the present pen, since the dotted
// pen is not used there.
void DessinePartiesCachees(platform::Hdc dc, const THiddenParts& parties);
// One hidden piece as short dashes: an odd number of parts of about 4 device units, at least
// 3, of which every other one, from the second, holds a dash from 10 % to 80 % of it.
void PeintPartieCacheeTirets(platform::Hdc dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);

// A zero-length line: the pen's width makes the dot.
void DessinePoint(platform::Hdc dc, std::int16_t x, std::int16_t y);
// A packed point as a dot, from its exact position while printing.
void DessinePointCompacte(platform::Hdc dc, const TPackedPoint& point);
// A lone point of a stroke list: a pixel, then a zero-length line when it is hidden, a small
// square when it is visible (a larger one when the dot size passes 2).
void DessinePointTrace(platform::Hdc dc, const TPackedPoint& point, platform::ColorRef couleur);

// The strokes of a list of packed points, a line between two points of one stroke and a mark
// on a point that stands alone. In filtered form a hidden lone point is marked only when
// hidden parts are dotted.
void DessineListeTraits(platform::Hdc dc, std::span<const TPackedPoint> points, platform::ColorRef couleur,
                        bool filtre, bool pointille);

}  // namespace trigonel
