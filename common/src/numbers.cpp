/*
 * Converts reals to display text and back, and finds small fractions close to a real. Formatting
 * goes through a fixed or scientific form in a local buffer, after which trailing zeros are
 * removed. Parsing accepts a decimal prefix and yields 0 when there is none. The conversions use
 * to_chars and from_chars, so the decimal sign is a point whatever the locale.
 */
#include "common/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include "common/text_editing.h"

namespace common {
namespace {

// Room for any double in fixed notation (up to 309 integer digits) with 11 decimals.
using NumberBuffer = std::array<char, 400>;

std::string Fixed(Reel6 x, int decimals) {
  NumberBuffer buffer;
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                 std::chars_format::fixed, decimals);
  if (ec != std::errc()) return {};
  return std::string(buffer.data(), end);
}

// Trailing zeros after a decimal point, then the point itself.
void OteZerosFinaux(std::string& text) {
  // Without a point the zeros are significant: "100" must stay as it is, while "2.500" becomes
  // "2.5" and "3.000" becomes "3".
  if (text.find('.') == std::string::npos) return;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

// A value whose fixed form does not fit a text: the shortest form that reads back exactly.
std::string Shortest(Reel6 x) {
  NumberBuffer buffer;
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
  if (ec != std::errc()) return {};
  return std::string(buffer.data(), end);
}

}  // namespace

std::string ChaineDeReel(Reel6 x) {
  if (!std::isfinite(x)) return Shortest(x);
  const bool entier = std::trunc(x) == x;
  std::string text = Fixed(x, entier ? 0 : 11);
  OteZerosFinaux(text);
  // A tiny negative value such as -1e-12 is written as "-0.00000000000" and stripped to "-0".
  if (text == "-0") text = "0";
  // Cutting digits off would change the size of the number, so the text switches form instead.
  if (text.size() > kLongueurTexte) text = Shortest(x);
  return text;
}

// Works on the absolute value and puts the sign back at the end. The number of decimals is held
// within 0 to 11.
std::string ChaineDeReelExposant(Reel6 x, int d) {
  if (d < 0) d = 0;
  if (d > 11) d = 11;
  const Reel6 a = std::fabs(x);
  std::string text;
  if (!std::isfinite(a)) {
    text = Shortest(a);
  } else if (a >= 1e11 || (a <= 1e-11 && d == 11)) {
    NumberBuffer buffer;
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a,
                                   std::chars_format::scientific, 10);
    if (ec != std::errc()) return {};
    const std::string scientific(buffer.data(), end);
    const std::size_t e = scientific.find('e');
    std::string mantisse = scientific.substr(0, e);
    OteZerosFinaux(mantisse);
    int exposant = 0;
    const char* first = scientific.data() + e + 1;
    // from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    std::from_chars(first, scientific.data() + scientific.size(), exposant);
    text = mantisse;
    // 1.5e12 gives the mantissa "1.5" and the exponent 12, hence "1.5 x 10^(12)". Zero with 11
    // decimals also comes this way, has exponent 0 and stays "0".
    if (exposant != 0) {
      text += " x 10^(";
      text += std::to_string(exposant);
      text += ')';
    }
  } else {
    const Reel6 echelle = std::pow(10.0, d);
    const Reel6 produit = a * echelle;
    Reel6 arrondi = std::floor(produit);
    // Halves round away from zero, since the sign is set aside: 0.125 with 2 decimals gives 12.5,
    // then 13, then "0.13".
    if (produit - arrondi >= 0.5) arrondi += 1;
    text = Fixed(arrondi / echelle, d == 0 ? 1 : d);
    OteZerosFinaux(text);
  }
  // A negative value that rounds to zero gets no minus sign: -0.001 with 2 decimals shows "0".
  if (x < 0 && text != "0") text.insert(text.begin(), '-');
  return text;
}

// Skips leading blanks and takes one optional sign itself, since from_chars refuses a plus. Text
// after the number is ignored, so "12abc" gives 12.
Reel6 ReelDeChaine(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negatif = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negatif = text[i] == '-';
    ++i;
  }
  // Only the decimal syntax: no "inf", "nan" or hexadecimal forms.
  if (i >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
    return 0.0;
  Reel6 value = 0.0;
  auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value,
                                   std::chars_format::general);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves value untouched then; decide between overflow and underflow.
    std::size_t e = text.find_first_of("eE", i);
    // "1e-400" becomes 0 and "1e400" becomes infinity; the sign is applied afterwards.
    const bool petit = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
    value = petit ? 0.0 : HUGE_VAL;
  } else if (ec != std::errc()) {
    return 0.0;
  }
  return negatif ? -value : value;
}

void ApprocheFraction(Reel6 x, bool& trouve, int& numerateur, int& denominateur) {
  trouve = false;
  // Written as a negated test so that a NaN is refused too. The numerator and denominator stay
  // untouched when nothing is found.
  if (!(std::fabs(x) <= 20)) return;
  // Denominators are tried upwards, so the smallest that fits wins: 0.75 fails for 1, 2 and 3,
  // then gives 3 / 4. The numerator carries the sign.
  for (int q = 1; q <= 20; ++q) {
    const Reel6 produit = x * q;
    const Reel6 arrondi = std::round(produit);
    if (std::fabs(produit - arrondi) < 1e-5) {
      trouve = true;
      numerateur = static_cast<int>(arrondi);
      denominateur = q;
      return;
    }
  }
}

// The result 0 means either that element 0 is present or that the set is empty.
int TrouvePremierElement(const EnsembleOctets& ensemble) {
  for (std::size_t i = 0; i < ensemble.size(); ++i)
    if (ensemble.test(i)) return static_cast<int>(i);
  return 0;
}

}  // namespace common
