#pragma once

// What the library's drawing routines share: rounding to pixels, the platform's forms of
// the state's font and brush, and the selection that deletes what it replaces.

#include <algorithm>
#include <cmath>

#include "platform/gdi.h"
#include "text_state.h"

namespace scribano {

// Nearest pixel, halves away from zero. Values beyond any device are held at a large
// bound and a value that is not a number gives 0, so that no caller's input overflows.
inline int Arrondi(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)));
}

platform::LogFont ToLogFont(const FontDescription& police);
platform::LogBrush ToLogBrush(const BrushDescription& brosse);

// Selects object into dc and deletes the object it replaced (harmless for stock objects).
void SelectAndDeleteReplaced(platform::Hdc dc, platform::Hgdiobj object);
// Ends a text routine: the system font back in dc, the library's font deleted.
void SelectSystemFont(platform::Hdc dc);

}  // namespace scribano
