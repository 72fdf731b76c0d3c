#include "common/random.h"

#include "platform/backend.h"
#include "platform/clock.h"

namespace common {
namespace {

// splitmix64 seeding a xoshiro256** state: small, fast, and the same sequence everywhere.
struct Generateur {
  std::uint64_t s[4];

  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void Graine(std::uint64_t graine) {
    for (auto& word : s) word = SplitMix(graine);
  }
  std::uint64_t Suivant() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generateur& Etat() {
  static Generateur generateur = [] {
    Generateur g{};
    g.Graine(0);
    return g;
  }();
  return generateur;
}

void GraineHorloge() { Etat().Graine(platform::TimeOfDayHundredths()); }

}  // namespace

// A library starts while the headless backend still runs, whose clock shows the same time at
// every start: the seed is taken again once the program's backend runs.
void InitialiseUniteUtilitaires() {
  GraineHorloge();
  platform::WhenBackendInstalled(&GraineHorloge);
}

void FixeGraineAleatoire(std::uint64_t graine) { Etat().Graine(graine); }

Reel6 ReelAleatoire() {
  return static_cast<Reel6>(Etat().Suivant() >> 11) * 0x1.0p-53;
}

int EntierAleatoire(int n) {
  if (n <= 0) return 0;
  // Rejection keeps every value equally likely.
  const std::uint64_t borne = static_cast<std::uint64_t>(n);
  const std::uint64_t limite = UINT64_MAX - UINT64_MAX % borne;
  std::uint64_t x;
  do x = Etat().Suivant();
  while (x >= limite);
  return static_cast<int>(x % borne);
}

}  // namespace common
