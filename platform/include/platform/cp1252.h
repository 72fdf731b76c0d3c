#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Windows-1252 to Unicode: 0x80-0x9F are not Latin-1. Undefined bytes map to themselves.
PLATFORM_API char32_t Cp1252ToUnicode(unsigned char c);
// Unicode to Windows-1252; '?' for characters the code page lacks.
PLATFORM_API unsigned char UnicodeToCp1252(char32_t c);

PLATFORM_API std::string Cp1252ToUtf8(std::string_view text);
PLATFORM_API std::string Utf8ToCp1252(std::string_view text);

namespace detail {

constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

constexpr unsigned char EncodeCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

template <std::size_t N>
struct Cp1252Literal {
  std::array<char, N> bytes{};
  std::size_t size = 0;
  consteval Cp1252Literal(const char (&utf8)[N]) {
    for (std::size_t i = 0; i + 1 < N;) {
      unsigned char b = static_cast<unsigned char>(utf8[i]);
      char32_t cp = b;
      std::size_t len = 1;
      if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; len = 2; }
      else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; len = 3; }
      else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; len = 4; }
      for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
      i += len;
      bytes[size++] = static_cast<char>(EncodeCodePoint(cp));
    }
  }
  constexpr std::string_view view() const { return {bytes.data(), size}; }
};

}  // namespace detail

// A UTF-8 source literal as Windows-1252 bytes, converted at compile time:
//   std::string_view t = platform::Ansi<"Structure saturée">();
template <detail::Cp1252Literal L>
constexpr std::string_view Ansi() {
  return L.view();
}

}  // namespace platform
