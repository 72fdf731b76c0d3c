#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trigonel {

// A length-prefixed text of at most N Windows-1252 characters, stored in place so that
// the records that hold it stay fixed-size.
template <std::size_t N>
struct TChaine {
  static_assert(N <= 255, "the length is one byte");
  std::uint8_t longueur = 0;
  std::array<char, N> caracteres{};

  static constexpr std::size_t kMax = N;

  constexpr std::string_view texte() const { return {caracteres.data(), longueur}; }
  constexpr bool vide() const { return longueur == 0; }
  // Longer texts are cut to N characters.
  constexpr void affecte(std::string_view t) {
    longueur = static_cast<std::uint8_t>(t.size() < N ? t.size() : N);
    // The tail is cleared too, so that equal texts compare equal whole.
    std::copy_n(t.data(), longueur, caracteres.begin());
    std::fill(caracteres.begin() + longueur, caracteres.end(), '\0');
  }
  constexpr void efface() { affecte({}); }
  friend constexpr bool operator==(const TChaine&, const TChaine&) = default;
};

}  // namespace trigonel
