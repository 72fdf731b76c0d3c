/*
 * Converts between Qt strings and CP1252 bytes one unit at a time, so the length stays the same in
 * both directions.
 */
#include "platform/qt_text.h"

#include "platform/cp1252.h"

namespace platform {

QString ToQString(std::string_view cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char c : cp1252) out.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(c))));
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // A character stored as a surrogate pair is converted half by half and gives two bytes.
  for (QChar c : text) out += static_cast<char>(UnicodeToCp1252(c.unicode()));
  return out;
}

}  // namespace platform
