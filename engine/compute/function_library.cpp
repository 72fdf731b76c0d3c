/*
 * Evaluates arc cosines, integer powers, factorials, arrangements and combinations, with limits on
 * the arguments or on the running product. The counting routines accept a real within 1e-6 of an
 * integer and go on with that integer. A negative exponent goes through the positive case and a
 * reciprocal, a negative arc cosine argument through symmetry. No state is kept between calls.
 */
#include "compute/function_library.h"

#include <cmath>

namespace trigonel {

namespace {

constexpr Reel6 kSeuilNul = 1e-10;
constexpr Reel6 kExposantMax = 20;
constexpr Reel6 kBorneArrangements = 7e37;

// n := Round(x) when x lies within 1e-6 of it.
bool EntierProche(Reel6 x, Reel6& n) {
  n = Round(x);
  return std::fabs(n - x) <= 1e-6;
}

}  // namespace

Reel6 CalculeArcCos(Reel6 x) {
  if (x < 0) return kPi - CalculeArcCos(-x);
  // Also catches x above 1, which would put a negative number under the roots below. From 0.7 on,
  // the last formula avoids dividing by a root close to 0: 0.8 gives atan(0.75), about 0.6435.
  if (1 - x < kSeuilNul) return 0;
  if (x < 0.7) return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
  return std::atan(std::sqrt(1 / x / x - 1));
}

void PuissanceEntiere(Reel6 x, std::int16_t n, Reel6& result, bool& failure) {
  if (n == 0) {
    failure = x == 0;
    if (!failure) result = 1;
    return;
  }
  if (n < 0) {
    Reel6 r = 0;
    // -n in a wider type: -(-32768) does not fit 16 bits.
    const int m = -static_cast<int>(n);
    if (m > 32767) {
      failure = true;
      return;
    }
    PuissanceEntiere(x, static_cast<std::int16_t>(m), r, failure);
    if (failure) return;
    failure = std::fabs(r) < kSeuilNul;
    if (!failure) result = 1 / r;
    return;
  }
  const bool negatif = x < 0 && (n % 2) == 1;
  x = std::fabs(x);
  if (x > 1e6) {
    failure = true;
    return;
  }
  Reel6 r = 1;
  if (n < 30) {
    for (int i = 0; i < n; ++i) {
      r *= x;
      if (r > 1e10) {
        failure = true;
        return;
      }
    }
  } else if (x < 1e-6) {
    r = 0;
  } else {
    // From exponent 30 on the power goes through logarithms: 2^30 gives t of about 20.8 and fails,
    // 1.5^30 about 12.2 and succeeds.
    const Reel6 t = std::log(x) * n;
    if (t < -kExposantMax) {
      r = 0;
    } else if (t > kExposantMax) {
      failure = true;
      return;
    } else {
      r = std::exp(t);
      if (r < 65000 && std::fabs(r - Round(r)) < 1e-9) r = Round(r);
    }
  }
  failure = false;
  result = negatif ? -r : r;
}

void Factorielle(Reel6 x, Reel6& result, bool& failure) {
  failure = true;
  if (!(std::fabs(x) <= 34)) return;  // a NaN must not reach the integer conversion
  const Reel6 n = Round(x);
  if (n < 0 || n > 33 || std::fabs(n - x) > 1e-6) return;
  failure = false;
  const int m = static_cast<int>(n);
  std::int32_t entier = 1;
  int i = 2;
  // 12! = 479001600 is the last factorial that fits 32 bits; the next loop continues from the same
  // i.
  for (; i <= m && i <= 12; ++i) entier *= i;
  Reel6 r = entier;
  for (; i <= m; ++i) r *= i;
  result = r;
}

void Arrangements(Reel6 x, Reel6 y, Reel6& result, bool& failure) {
  failure = true;
  if (std::fabs(x) > 30000 || std::fabs(y) > 30000) return;
  Reel6 n = 0;
  Reel6 p = 0;
  if (!EntierProche(x, n) || !EntierProche(y, p)) return;
  if (n < 0 || p < 0 || n < p) return;
  Reel6 r = 1;
  for (Reel6 i = n - p + 1; i <= n; i += 1) {
    // Tested before multiplying, so r stays within the bound; p = 0 skips the loop and gives 1.
    if (r > kBorneArrangements / i) return;
    r *= i;
  }
  failure = false;
  result = r;
}

void Combinaisons(Reel6 x, Reel6 y, Reel6& result, bool& failure) {
  failure = true;
  if (std::fabs(x) > 129 || std::fabs(y) > 129) return;
  Reel6 n = 0;
  Reel6 p = 0;
  if (!EntierProche(x, n) || !EntierProche(y, p)) return;
  if (n < 0 || p < 0 || n < p || n > 128) return;
  failure = false;
  // By symmetry C(5, 3) is computed as C(5, 2): 5 / 2 * 4 = 10.
  if (n - p < p) p = n - p;
  if (p == 0) {
    result = 1;
    return;
  }
  Reel6 r = n;
  for (Reel6 i = 2; i <= p; i += 1) r = r / i * (n - i + 1);
  result = r;
}

}  // namespace trigonel
