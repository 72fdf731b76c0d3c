#pragma once

#include <QFont>
#include <string>
#include <unordered_map>
#include <QString>
#include <string_view>

#include "platform/gdi.h"

namespace platform::qt {

// A logical font made concrete for Qt at a device size.
struct ResolvedFont {
  QFont font;
  double scale_x = 1.0;  // horizontal stretch that gives the logical average width
  double ascent = 0;
  double descent = 0;
  bool symbol = false;  // bytes go through the Symbol table
  // The advances of the texts measured in this font (unscaled): the engine measures each
  // label before it draws it, at every frame of a drag.
  mutable std::unordered_map<std::string, double> advances;
};

// height: the logical height in device units (> 0 cell, < 0 character height, 0 default);
// width: the average character width in device units (0: the face's own).
const ResolvedFont& ResolveFont(const LogFont& font, int height, int width);

// The family drawn for a face name: the metric-compatible Liberation faces for the
// usual Windows faces, a face with the Symbol glyphs for Symbol.
QString FamilyFor(std::string_view face, std::uint8_t pitch_and_family);

QString TextFor(const ResolvedFont& font, std::string_view bytes);

}  // namespace platform::qt
