#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/cursor.h"
#include "platform/types.h"

namespace velmaris {

// Returns when more than n whole seconds have passed on the clock's time of day (the
// hundredths are not counted, so the wait lasts between n and n + 1 seconds), also across a
// change of hour or of day. It sleeps from one whole second to the next: no message is handled
// meanwhile and the processor is not held.
void AttendSecondes(std::uint16_t n);

// Breaks a one-line object phrase (at most 255 characters) into lines of about 60 columns, in
// place: at the last blank outside parentheses before the column passes 60, a carriage return
// and a blank are inserted, so the next line starts with two blanks. A ';' up to the next
// backslash and the backslashes themselves take no column; the last character is never
// looked at. A phrase with no such blank stays whole.
void CoupeLignesTexte(std::string& texte);

// Halves away from zero.
inline int Arrondi(double v) { return static_cast<int>(std::lround(v)); }

// Whether the two rectangles share some area.
constexpr bool RectanglesSeCoupent(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

constexpr std::int16_t MaxEntier(std::int16_t a, std::int16_t b) { return b < a ? a : b; }

// The hourglass while long work runs; the arrow once it is over.
class Sablier {
 public:
  Sablier() { platform::SetCursor(platform::LoadCursor(platform::IDC_WAIT)); }
  ~Sablier() { platform::SetCursor(platform::LoadCursor(platform::IDC_ARROW)); }
  Sablier(const Sablier&) = delete;
  Sablier& operator=(const Sablier&) = delete;
};

}  // namespace velmaris
