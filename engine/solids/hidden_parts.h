#pragma once

// The split of one straight stroke into pieces alternately visible and hidden behind the
// occluding solids of the view: the working record of a segment's hidden parameter
// intervals, and the screen form that drawables hold and the painter reads.

#include <array>
#include <cstdint>

#include "record/reel.h"

namespace trigonel {

inline constexpr unsigned kRupturesMax = 100;
inline constexpr unsigned kMorceauxMax = 15;

struct THiddenIntervals {
  std::array<Reel6, 3> origine{};    // model units
  std::array<Reel6, 3> direction{};  // end minus start; the segment is t in [0, 1]
  std::array<Reel6, kRupturesMax + 1> ruptures{};
  std::uint8_t nbRuptures = 1;
  Reel6 tDebut = 0;
  Reel6 tFin = 1;
  std::uint8_t premierCache = 0;
  std::uint8_t horsFenetre = 0;
  Reel6 ecartEcranX = 0;
  Reel6 debutEcran = 0;
  Reel6 parametreTravail = 0;
};

struct THiddenParts {
  std::array<std::int16_t, kMorceauxMax + 1> x{};
  std::array<std::int16_t, kMorceauxMax + 1> y{};
  std::uint8_t premierCache = 0;
  std::uint8_t nbMorceaux = 0;  // points 0..nbMorceaux are valid; 0 draws nothing
};

// Merges the hidden interval [tDebut, tFin] that an occluder wrote into the break list. An
// empty interval changes nothing; so does one that reaches outside [0, 1] only there.
void AjouteIntervalleCache(THiddenIntervals& intervalles);

}  // namespace trigonel
