/*
 * Converts characters and strings between CP1252, Unicode and UTF-8; the string functions leave
 * the mapping to the two character functions and add only the UTF-8 packing.
 */
#include "platform/cp1252.h"

namespace platform {

char32_t Cp1252ToUnicode(unsigned char c) {
  // Outside 0x80 to 0x9F a byte equals its code point, so the table needs just these 32 entries.
  if (c >= 0x80 && c < 0xA0) return detail::kCp1252High[c - 0x80];
  return c;
}

unsigned char UnicodeToCp1252(char32_t c) { return detail::EncodeCodePoint(c); }

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (unsigned char c : text) {
    char32_t cp = Cp1252ToUnicode(c);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      // For example 0xE9 becomes 0xC3 0xA9: the top bits give 3, the low six 0x29.
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    char32_t cp = b;
    std::size_t len = 1;
    // The lead byte gives the length and the first bits: 0xC3 gives 3 and two bytes, and 0xA9
    // after it makes (3 << 6) | 0x29 = 0xE9. A stray continuation byte becomes one '?'.
    if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; len = 2; }
    else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; len = 3; }
    else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; len = 4; }
    else if (b >= 0x80) { out += '?'; ++i; continue; }
    // A sequence cut off by the end of the text gives a single '?'.
    if (i + len > text.size()) { out += '?'; break; }
    for (std::size_t k = 1; k < len; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    out += static_cast<char>(UnicodeToCp1252(cp));
  }
  return out;
}

}  // namespace platform
