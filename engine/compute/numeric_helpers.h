#pragma once

#include <cstdint>

#include "record/reel.h"

// Rounding to bounded integer coordinates, pixel distances, lines of the drawing plane
// and clipping of segments to a rectangle.
namespace trigonel {

// x rounded (halves away from zero) and held within [-30000, 30000].
std::int16_t ArronditBorne(Reel6 x);

// 10000 when either abscissa passes 10000 in absolute value.
Reel6 CalculeDistancePixels(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
Reel6 CalculeHypotenuse(Reel6 a, Reel6 b);
void NormaliseVecteurPlan(Reel6& x, Reel6& y);
// a x + b y + c = 0 through (px, py) with direction (dx, dy).
void CalculeDroitePlan(Reel6 px, Reel6 py, Reel6 dx, Reel6 dy, Reel6& a, Reel6& b, Reel6& c);
Reel6 CalculeDistanceDroitePlan(Reel6 x, Reel6 y, Reel6 px, Reel6 py, Reel6 dx, Reel6 dy);

// Results of DecoupeSegmentRectangle.
inline constexpr int kSegmentInvisible = 0;
inline constexpr int kSegmentInchange = 1;
inline constexpr int kSegmentDecoupe = 2;

// Clips the segment to the rectangle (border inside, left <= right, top <= bottom).
// On kSegmentInvisible the coordinates are not to be used.
int DecoupeSegmentRectangle(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2, std::int16_t& y2,
                            std::int16_t left, std::int16_t top, std::int16_t right,
                            std::int16_t bottom);

}  // namespace trigonel
