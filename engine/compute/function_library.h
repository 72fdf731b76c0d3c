#pragma once

#include <cmath>
#include <cstdint>

#include "record/reel.h"

// The numeric functions and operators of the expression language, with their domains.
// A routine that can fail assigns `failure`; on failure it leaves `result` unwritten.
namespace trigonel {

void PuissanceEntiere(Reel6 x, std::int16_t n, Reel6& result, bool& failure);
void Factorielle(Reel6 x, Reel6& result, bool& failure);
void Arrangements(Reel6 n, Reel6 p, Reel6& result, bool& failure);
void Combinaisons(Reel6 n, Reel6 p, Reel6& result, bool& failure);

// Arc cosine in radians; never fails: above 1 gives 0, below -1 gives pi.
Reel6 CalculeArcCos(Reel6 x);

// Inline: the interpreters run them for every operation of every stored expression.
namespace detail_fonctions {

inline constexpr Reel6 kBorneSomme = 1e36;
inline constexpr Reel6 kBorneProduit = 1e18;
inline constexpr Reel6 kBorneCube = 1e12;
inline constexpr Reel6 kSeuilQuotient = 1e-12;
inline constexpr Reel6 kSeuilNul = 1e-10;
inline constexpr Reel6 kExposantMax = 20;

// The integer part of x, towards zero, taken up when x lies within 1e-6 below the next integer.
inline Reel6 PartieEntiere(Reel6 x) {
  const Reel6 t = std::trunc(x);
  const Reel6 plancher = (x > 0 || x == t) ? t : t - 1;
  return x - plancher > 0.999999 ? plancher + 1 : plancher;
}

}  // namespace detail_fonctions

// Codes 1, 3-6, 11-21; any other code writes nothing.
[[gnu::always_inline]] inline void AppliqueFonctionUnaire(std::uint8_t code, Reel6 x, Reel6& result, bool& failure) {
  using namespace detail_fonctions;
  switch (code) {
    case 1:
      result = x == 0 ? 0 : -x;
      break;
    case 3:
      failure = std::fabs(x) > kBorneProduit;
      if (!failure) result = x * x;
      break;
    case 4:
      failure = std::fabs(x) > kBorneCube;
      if (!failure) result = x * x * x;
      break;
    case 5:
      Factorielle(x, result, failure);
      break;
    case 6:
      result = 1 - x;
      break;
    case 11:
      failure = x < 0;
      if (!failure) result = std::sqrt(x);
      break;
    case 12:
      result = std::cos(x);
      break;
    case 13:
      result = std::sin(x);
      break;
    case 14: {
      const Reel6 c = std::cos(x);
      failure = std::fabs(c) < kSeuilNul;
      if (!failure) result = std::sin(x) / c;
      break;
    }
    case 15:
      failure = std::fabs(x) > 1;
      if (!failure) result = CalculeArcCos(x);
      break;
    case 16:
      failure = std::fabs(x) > 1;
      if (!failure) result = kPi / 2 - CalculeArcCos(x);
      break;
    case 17:
      result = std::atan(x);
      break;
    case 18:
      failure = x > kExposantMax;
      if (!failure) result = x <= -kExposantMax ? 0 : std::exp(x);
      break;
    case 19:
      failure = x < kSeuilNul;
      if (!failure) result = std::log(x);
      break;
    case 20:
      result = PartieEntiere(x);
      break;
    case 21:
      result = std::fabs(x);
      break;
    default:
      break;
  }
}

// Codes 31-48; any other code writes nothing.
[[gnu::always_inline]] inline void AppliqueFonctionBinaire(std::uint8_t code, Reel6 x, Reel6 y, Reel6& result, bool& failure) {
  using namespace detail_fonctions;
  switch (code) {
    case 31:
      failure = std::fabs(x) > kBorneSomme || std::fabs(y) > kBorneSomme;
      if (!failure) result = x + y;
      break;
    case 32:
      failure = std::fabs(x) > kBorneSomme || std::fabs(y) > kBorneSomme;
      if (!failure) result = x + (-y);
      break;
    case 33:
      failure = std::fabs(x) > kBorneProduit || std::fabs(y) > kBorneProduit;
      if (!failure) result = x * y;
      break;
    case 34: {
      failure = std::fabs(y) < kSeuilQuotient;
      if (failure) break;
      const Reel6 inverse = 1 / y;
      failure = std::fabs(x) > kBorneProduit || std::fabs(inverse) > kBorneProduit;
      if (!failure) result = x * inverse;
      break;
    }
    case 35:
      result = x == y ? 1 : 0;
      break;
    case 36:
      result = x != y ? 1 : 0;
      break;
    case 37:
      result = x > y ? 1 : 0;
      break;
    case 38:
      result = x < y ? 1 : 0;
      break;
    case 39:
      result = x >= y ? 1 : 0;
      break;
    case 40:
      result = x <= y ? 1 : 0;
      break;
    case 41: {
      const Reel6 n = Round(y);
      // The exponent is a 16-bit integer; beyond it no power is computable anyway.
      if (!(std::fabs(n) <= 32767)) {
        failure = true;
        break;
      }
      PuissanceEntiere(x, static_cast<std::int16_t>(n), result, failure);
      break;
    }
    case 42: {
      if (std::fabs(y) < 30000 && std::fabs(y - Round(y)) < 1e-9) {
        PuissanceEntiere(x, static_cast<std::int16_t>(Round(y)), result, failure);
        break;
      }
      failure = x < kSeuilNul;
      if (failure) break;
      const Reel6 t = std::log(x) * y;
      failure = t > kExposantMax;
      if (!failure) result = std::exp(t);
      break;
    }
    case 43:
      result = x < y ? x : y;
      break;
    case 44:
      result = x > y ? x : y;
      break;
    case 45:
      Arrangements(x, y, result, failure);
      break;
    case 46:
      Combinaisons(x, y, result, failure);
      break;
    case 47:
      result = (x == 1 && y == 1) ? 1 : 0;
      break;
    case 48:
      result = (x == 1 || y == 1) ? 1 : 0;
      break;
    default:
      break;
  }
}

}  // namespace trigonel
