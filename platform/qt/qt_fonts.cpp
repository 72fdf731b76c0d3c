/*
 * Turns a logical font into a QFont with its metrics, and single-byte text into the QString drawn
 * with it. ResolveFont picks a family through FamilyFor, converts the requested height to an em
 * size with CellRatio and keeps the result in a cache for the life of the process. TextFor then
 * relies on the symbol flag of that result to choose the character table.
 */
#include "qt_fonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/cp1252.h"
#include "platform/symbol_font.h"

namespace platform::qt {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Cell height over em size of a family, measured once.
double CellRatio(const QString& family) {
  static std::unordered_map<std::string, double> ratios;
  std::string key = family.toStdString();
  auto it = ratios.find(key);
  if (it != ratios.end()) return it->second;
  QFont f(family);
  f.setPixelSize(200);
  QFontMetricsF m(f);
  double cell = m.ascent() + m.descent();
  // A 200 pixel em whose cell is 230 pixels high gives 1.15, which is also the fallback when the
  // metrics are empty.
  double ratio = cell > 0 ? cell / 200.0 : 1.15;
  ratios.emplace(key, ratio);
  return ratio;
}

}  // namespace

QString FamilyFor(std::string_view face, std::uint8_t pitch_and_family) {
  std::string f = Lower(face);
  if (IsSymbolFace(face)) return QStringLiteral("DejaVu Sans");
  if (f == "courier new" || f == "courier" || f == "fixedsys" || f == "terminal")
    return QStringLiteral("Liberation Mono");
  if (f == "arial" || f == "helvetica" || f == "ms sans serif" || f == "system" ||
      f == "small fonts")
    return QStringLiteral("Liberation Sans");
  if (f == "times new roman" || f == "times" || f == "ms serif" || f == "tms rmn")
    return QStringLiteral("Liberation Serif");
  if (f.empty())
    return (pitch_and_family & 0x3) == FIXED_PITCH ? QStringLiteral("Liberation Mono")
                                                   : QStringLiteral("Liberation Sans");
  // An unlisted face passes through by name, leaving the substitution to Qt.
  return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
}

const ResolvedFont& ResolveFont(const LogFont& lf, int height, int width) {
  static std::unordered_map<std::string, ResolvedFont> cache;
  // The key joins the raw bytes of each field that affects the result. The face name comes last
  // because it alone varies in length; strnlen stops at the array's end when no terminator is
  // present. A new field that changes the font must be added here too, or different fonts would
  // share an entry.
  std::string key(reinterpret_cast<const char*>(&lf.weight), sizeof lf.weight);
  key.append(reinterpret_cast<const char*>(&height), sizeof height);
  key.append(reinterpret_cast<const char*>(&width), sizeof width);
  key.push_back(static_cast<char>(lf.italic));
  key.push_back(static_cast<char>(lf.underline));
  key.push_back(static_cast<char>(lf.strike_out));
  key.push_back(static_cast<char>(lf.pitch_and_family));
  key.append(lf.face_name, strnlen(lf.face_name, LF_FACESIZE));
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;

  std::string_view face(lf.face_name, strnlen(lf.face_name, LF_FACESIZE));
  ResolvedFont r;
  r.symbol = IsSymbolFace(face);
  QString family = FamilyFor(face, lf.pitch_and_family);
  // With a ratio of 1.15, a cell height of 23 gives an em of 20, a height of -20 gives 20
  // directly, and 0 gives 16 / 1.15, rounded to 14.
  double em = height > 0 ? height / CellRatio(family) : height < 0 ? -height : 16 / CellRatio(family);
  QFont font(family);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight > 0 ? lf.weight : 400, 100, 900)));
  font.setItalic(lf.italic != 0);
  font.setUnderline(lf.underline != 0);
  font.setStrikeOut(lf.strike_out != 0);
  font.setKerning(false);
  QFontMetricsF m(font);
  r.ascent = m.ascent();
  r.descent = m.descent();
  if (width > 0) {
    double average = m.averageCharWidth();
    // A requested width of 6 against an average of 8 gives 0.75; a width of 0 leaves the scale at
    // 1.
    if (average > 0) r.scale_x = width / average;
  }
  r.font = font;
  // Entries are not erased and unordered_map does not move its elements, so callers may keep the
  // returned reference.
  return cache.emplace(key, r).first->second;
}

QString TextFor(const ResolvedFont& font, std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (unsigned char c : bytes) {
    char32_t u = font.symbol ? SymbolToUnicode(c) : Cp1252ToUnicode(c);
    // Each byte becomes exactly one UTF-16 unit; a code point that would need a surrogate pair is
    // replaced by a question mark.
    if (u > 0xFFFF) u = U'?';
    out.append(QChar(static_cast<char16_t>(u)));
  }
  return out;
}

}  // namespace platform::qt
