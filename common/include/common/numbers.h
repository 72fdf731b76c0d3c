#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace common {

using Reel6 = double;

// A set of bytes 0..255 (object numbers, command ids, characters).
using EnsembleOctets = std::bitset<256>;

// The shortest decimal text of x: no decimals for a whole number, else 11 decimals without
// trailing zeros; 0 is "0". Independent of the locale.
std::string ChaineDeReel(Reel6 x);

// x for display with at most d decimals (d held within 0..11); very large values, and very
// small ones at 11 decimals, in the form "1.5 x 10^(12)".
std::string ChaineDeReelExposant(Reel6 x, int d);

// The value of a decimal number (digits, one point, optional exponent). Leading blanks are
// skipped; a text that is not a number gives the value of its longest numeric start, 0 when
// there is none.
Reel6 ReelDeChaine(std::string_view text);

// When |x| <= 20, the first denominator 1..20 that makes x a fraction within 1e-5.
void ApprocheFraction(Reel6 x, bool& trouve, int& numerateur, int& denominateur);

constexpr Reel6 MaxReel(Reel6 a, Reel6 b) { return a >= b ? a : b; }
constexpr Reel6 MinReel(Reel6 a, Reel6 b) { return a < b ? a : b; }

// The smallest member of the set; 0 for an empty set.
int TrouvePremierElement(const EnsembleOctets& ensemble);

}  // namespace common
