#pragma once

// What the fuzz targets share: a rule check that stops the run and says what broke (so that
// the fuzzer keeps the input as a crash), a count of live GDI objects and a printable form of
// Windows-1252 texts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/gdi.h"
#include "platform/headless.h"

namespace fuzz {

// GDI objects of every kind alive now, stock objects left out.
inline std::size_t ObjetsGdiVivants() {
  std::size_t n = 0;
  for (int type : {platform::OBJ_PEN, platform::OBJ_BRUSH, platform::OBJ_FONT, platform::OBJ_BITMAP, platform::OBJ_REGION})
    n += platform::headless::LiveGdiObjectCount(type);
  return n;
}

// Control characters and bytes above 126 as \xNN; CR and LF also as \r and \n.
inline std::string Lisible(std::string_view texte) {
  std::string s;
  for (char c : texte) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r') {
      s += "\\r";
    } else if (c == '\n') {
      s += "\\n\n";
    } else if (u < 0x20 || u > 0x7E || c == '\\') {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", u);
      s += code;
    } else {
      s += c;
    }
  }
  return s;
}

// Stops the run when the rule does not hold; the detail is built only then.
template <typename Detail>
void Verifie(bool tenue, const char* regle, Detail detail) {
  if (tenue) return;
  const std::string d = detail();
  std::fprintf(stderr, "\n*** rule broken: %s\n%s\n", regle, d.c_str());
  std::abort();
}

inline void Verifie(bool tenue, const char* regle) {
  Verifie(tenue, regle, [] { return std::string(); });
}

}  // namespace fuzz
