/*
 * Exercises the plane helpers: bounded rounding, pixel distances, vector and line formulas, and
 * the cutting of a segment to a rectangle. Some of these functions write their results over their
 * arguments, so the tests pass variables and read them back. The segment cases sit in a table that
 * one loop runs against the rectangle from 0, 0 to 100, 100.
 */
#include "compute/numeric_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace trigonel {
namespace {

TEST(ArronditBorne, HalvesAwayFromZeroAndClamped) {
  // 1e300 has to be bounded before it becomes an int, since converting an out-of-range floating
  // value is undefined in C++.
  const struct {
    Reel6 x;
    int attendu;
  } cas[] = {{2.5, 3},         {-2.5, -3},         {2.4999, 2},    {-0.5, -1},   {0.49, 0},
             {30000.4, 30000}, {40000, 30000},     {-1e9, -30000}, {29999.5, 30000},
             {-30000.6, -30000}, {-29999.5, -30000}, {1e300, 30000}};
  for (const auto& c : cas) EXPECT_EQ(ArronditBorne(c.x), c.attendu) << c.x;
}

TEST(DistancesPlan, PixelsHypotenuseAndLines) {
  EXPECT_EQ(CalculeDistancePixels(0, 0, 3, 4), 5);
  // An abscissa beyond 10000 either way gives the fixed answer 10000, not 10001; exactly 10000 is
  // still measured.
  EXPECT_EQ(CalculeDistancePixels(10001, 0, 0, 0), 10000);
  EXPECT_EQ(CalculeDistancePixels(0, 20000, 0, -20000), 40000);  // ordinates are not tested
  EXPECT_EQ(CalculeDistancePixels(-10000, 0, 10000, 0), 20000);
  EXPECT_EQ(CalculeDistancePixels(0, 0, -10001, 0), 10000);
  EXPECT_EQ(CalculeHypotenuse(5, 12), 13);
  Reel6 x = 3;
  Reel6 y = -4;
  NormaliseVecteurPlan(x, y);
  EXPECT_DOUBLE_EQ(x, 0.6);
  EXPECT_DOUBLE_EQ(y, -0.8);
  Reel6 a = 0, b = 0, c = 0;
  // Point (1, 2) and direction (3, 4) give 4x - 3y + 2 = 0, which the point satisfies: 4 - 6 + 2 =
  // 0.
  CalculeDroitePlan(1, 2, 3, 4, a, b, c);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(c, 3 * 2 - 4 * 1);
  EXPECT_EQ(CalculeDistanceDroitePlan(0, 1, 0, 0, 1, 0), 1);
  // The cross product of (1, 1) and the unit direction (0.6, -0.8) is -0.8 - 0.6, so the distance
  // is 1.4.
  EXPECT_DOUBLE_EQ(CalculeDistanceDroitePlan(0, 0, 1, 1, 0.6, -0.8), 1.4);
}

struct CasDecoupe {
  int x1, y1, x2, y2;
  int resultat;
  int rx1, ry1, rx2, ry2;  // expected ends when the result is not 0
};

// When both ends lie outside, the cut ends may come back in the other order: (150, 60) to (-50,
// 40) returns its left end first.
TEST(DecoupeSegmentRectangle, EveryRowOfTheRectangleCases) {
  const CasDecoupe cas[] = {
      {10, 10, 50, 50, 1, 10, 10, 50, 50},
      {50, 50, 50, 50, 1, 50, 50, 50, 50},
      {150, 50, 150, 50, 0, 0, 0, 0, 0},
      {50, -20, 50, 200, 2, 50, 0, 50, 100},
      {-20, 50, 50, 50, 2, 0, 50, 50, 50},
      {50, 50, 150, 50, 2, 50, 50, 100, 50},
      {0, 50, -50, 80, 0, 0, 0, 0, 0},
      {50, 50, 250, 150, 2, 50, 50, 100, 75},
      {-50, 50, 150, 50, 2, 0, 50, 100, 50},
      {-50, 40, 150, 60, 2, 0, 45, 100, 55},
      {150, 60, -50, 40, 2, 0, 45, 100, 55},
      {-10, -10, 110, 110, 2, 0, 0, 100, 100},
      {-10, 120, 120, -10, 2, 10, 100, 100, 10},
      {-50, -10, -10, -50, 0, 0, 0, 0, 0},
      // Further paths: the inside end second, exits through top and bottom, vertical misses.
      {250, 150, 50, 50, 2, 100, 75, 50, 50},
      {50, 50, 70, -50, 2, 50, 50, 60, 0},
      {50, 50, 30, 150, 2, 50, 50, 40, 100},
      {50, 50, -50, -150, 2, 50, 50, 25, 0},
      {100, 50, 150, 80, 0, 0, 0, 0, 0},
      {120, -10, 120, 50, 0, 0, 0, 0, 0},
      {50, -20, 50, -5, 0, 0, 0, 0, 0},
      {50, 100, 50, 150, 0, 0, 0, 0, 0},
      {-10, 5, 5, -10, 0, 0, 0, 0, 0},  // both outside, passing by the corner
      {-20, 60, 60, -20, 2, 40, 0, 0, 40},  // top crossing first, then left
  };
  for (const CasDecoupe& c : cas) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2
                                    << ")");
    auto x1 = static_cast<std::int16_t>(c.x1), y1 = static_cast<std::int16_t>(c.y1);
    auto x2 = static_cast<std::int16_t>(c.x2), y2 = static_cast<std::int16_t>(c.y2);
    const int r = DecoupeSegmentRectangle(x1, y1, x2, y2, 0, 0, 100, 100);
    EXPECT_EQ(r, c.resultat);
    if (r != kSegmentInvisible && r == c.resultat) {
      EXPECT_EQ(x1, c.rx1);
      EXPECT_EQ(y1, c.ry1);
      EXPECT_EQ(x2, c.rx2);
      EXPECT_EQ(y2, c.ry2);
    }
  }
}

}  // namespace
}  // namespace trigonel
