/*
 * Supplies bounded rounding, plane distances and lines, and the clipping of a segment to a
 * rectangle. Clipping works on an int copy of the segment, sorts out the simple positions first,
 * then computes border crossings through ArronditBorne, so each crossing is a whole coordinate
 * within its limits. The caller's coordinates change only when that copy is written back at the
 * end.
 */
#include "compute/numeric_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace trigonel {

std::int16_t ArronditBorne(Reel6 x) {
  // Both limits fit in 16 bits. Testing them before the cast matters, since converting an
  // out-of-range real to an integer is undefined.
  if (x > 30000) return 30000;
  if (x < -30000) return -30000;
  // A NaN fails both tests; it must not reach the conversion.
  if (!(x == x)) return 0;
  return static_cast<std::int16_t>(Round(x));
}

Reel6 CalculeDistancePixels(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (std::abs(x1) > 10000 || std::abs(x2) > 10000) return 10000.0;
  const Reel6 dx = static_cast<Reel6>(x2) - x1;
  const Reel6 dy = static_cast<Reel6>(y2) - y1;
  return std::sqrt(dx * dx + dy * dy);
}

Reel6 CalculeHypotenuse(Reel6 a, Reel6 b) { return std::sqrt(a * a + b * b); }

// The vector must not be null, as both components are divided by its length.
void NormaliseVecteurPlan(Reel6& x, Reel6& y) {
  const Reel6 h = CalculeHypotenuse(x, y);
  x /= h;
  y /= h;
}

void CalculeDroitePlan(Reel6 px, Reel6 py, Reel6 dx, Reel6 dy, Reel6& a, Reel6& b, Reel6& c) {
  a = dy;
  b = -dx;
  // Chosen so that (px, py) satisfies the equation: dy px - dx py + c = 0.
  c = dx * py - dy * px;
}

Reel6 CalculeDistanceDroitePlan(Reel6 x, Reel6 y, Reel6 px, Reel6 py, Reel6 dx, Reel6 dy) {
  Reel6 a = 0;
  Reel6 b = 0;
  Reel6 c = 0;
  CalculeDroitePlan(px, py, dx, dy, a, b, c);
  // There is no division by the length of (a, b), so (dx, dy) must be a unit vector; a direction
  // of length 2 would double the result.
  return std::fabs(a * x + b * y + c);
}

namespace {

struct Segment {
  int x1, y1, x2, y2;
  // Abscissa of the segment's line at ordinate y, and ordinate at abscissa x.
  int XEn(int y) const {
    // Needs y1 != y2, just as YEn needs x1 != x2. The clipping below handles vertical and
    // horizontal segments before calling either.
    return ArronditBorne(x1 + static_cast<Reel6>(y - y1) * (x2 - x1) / (y2 - y1));
  }
  int YEn(int x) const {
    return ArronditBorne(y1 + static_cast<Reel6>(x - x1) * (y2 - y1) / (x2 - x1));
  }
};

}  // namespace

int DecoupeSegmentRectangle(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2, std::int16_t& y2,
                            std::int16_t left, std::int16_t top, std::int16_t right,
                            std::int16_t bottom) {
  auto dedans = [&](int x, int y) { return left <= x && x <= right && top <= y && y <= bottom; };
  Segment s{x1, y1, x2, y2};
  // Copies the working segment back to the caller. Returns that bypass it leave the caller's
  // coordinates untouched.
  auto rend = [&](int resultat) {
    x1 = static_cast<std::int16_t>(s.x1);
    y1 = static_cast<std::int16_t>(s.y1);
    x2 = static_cast<std::int16_t>(s.x2);
    y2 = static_cast<std::int16_t>(s.y2);
    return resultat;
  };
  const bool p1Dedans = dedans(s.x1, s.y1);
  if (s.x1 == s.x2 && s.y1 == s.y2) return p1Dedans ? kSegmentInchange : kSegmentInvisible;
  const bool p2Dedans = dedans(s.x2, s.y2);
  if (p1Dedans && p2Dedans) return kSegmentInchange;

  if (s.x1 == s.x2) {
    if (s.x1 < left || s.x1 > right) return kSegmentInvisible;
    // A segment wholly above or below has both ends clamped to the same ordinate and so counts as
    // invisible.
    s.y1 = std::clamp<int>(s.y1, top, bottom);
    s.y2 = std::clamp<int>(s.y2, top, bottom);
    return rend(s.y1 == s.y2 ? kSegmentInvisible : kSegmentDecoupe);
  }
  if (s.y1 == s.y2) {
    if (s.y1 < top || s.y1 > bottom) return kSegmentInvisible;
    s.x1 = std::clamp<int>(s.x1, left, right);
    s.x2 = std::clamp<int>(s.x2, left, right);
    return rend(s.x1 == s.x2 ? kSegmentInvisible : kSegmentDecoupe);
  }

  if (p1Dedans || p2Dedans) {
    // Both ends inside was settled above, so exactly one is inside here. The swap makes it end 1,
    // and only end 2 is moved.
    const bool echange = p2Dedans;
    if (echange) {
      std::swap(s.x1, s.x2);
      std::swap(s.y1, s.y2);
    }
    auto versBordVertical = [&](int bord) {
      // The inside end already lies on the border that the other end is beyond, so they share one
      // point and nothing is left to draw.
      if (s.x1 == bord) return false;
      const int y = s.YEn(bord);
      if (y < top) {
        // x2 must be set before y2, because XEn still reads the old end. In a 0-100 square, from
        // (50, 50) to (150, 250), the right side is met at y = 150, past the bottom, so the end
        // becomes (75, 100).
        s.x2 = s.XEn(top);
        s.y2 = top;
      } else if (y > bottom) {
        s.x2 = s.XEn(bottom);
        s.y2 = bottom;
      } else {
        s.x2 = bord;
        s.y2 = y;
      }
      return true;
    };
    if (s.x2 < left) {
      if (!versBordVertical(left)) return kSegmentInvisible;
    } else if (s.x2 > right) {
      if (!versBordVertical(right)) return kSegmentInvisible;
    } else if (s.y2 > bottom) {
      s.x2 = s.XEn(bottom);
      s.y2 = bottom;
    } else {
      s.x2 = s.XEn(top);
      s.y2 = top;
    }
    // Gives the ends back in the caller's order.
    if (echange) {
      std::swap(s.x1, s.x2);
      std::swap(s.y1, s.y2);
    }
    return rend(kSegmentDecoupe);
  }

  // Both ends are outside. Beyond the same side, the segment cannot meet the rectangle; otherwise
  // it may still cross it or pass by a corner.
  if ((s.y1 < top && s.y2 < top) || (s.y1 > bottom && s.y2 > bottom) ||
      (s.x1 < left && s.x2 < left) || (s.x1 > right && s.x2 > right))
    return kSegmentInvisible;
  int nb = 0;
  int cx[2] = {0, 0};
  int cy[2] = {0, 0};
  auto ajoute = [&](int x, int y) {
    if (nb < 2) {
      cx[nb] = x;
      cy[nb] = y;
      ++nb;
    }
  };
  // Top and bottom accept the corners while left and right exclude them, so a corner is not
  // counted twice. Crossings are kept in the order the sides are tested, not in that of the
  // segment's ends.
  if (const int x = s.XEn(top); left <= x && x <= right) ajoute(x, top);
  if (const int x = s.XEn(bottom); nb < 2 && left <= x && x <= right) ajoute(x, bottom);
  if (nb < 2) {
    if (const int y = s.YEn(left); top < y && y < bottom) ajoute(left, y);
  }
  if (nb == 0) return kSegmentInvisible;
  if (nb < 2) {
    if (const int y = s.YEn(right); top < y && y < bottom) ajoute(right, y);
  }
  // A single crossing is a corner touched in passing. In a 0-100 square, (-50, 50) to (50, 150)
  // meets only (0, 100) and is invisible.
  if (nb < 2) return kSegmentInvisible;
  s.x1 = cx[0];
  s.y1 = cy[0];
  s.x2 = cx[1];
  s.y2 = cy[1];
  return rend(kSegmentDecoupe);
}

}  // namespace trigonel
