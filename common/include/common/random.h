#pragma once

#include <cstdint>

#include "common/numbers.h"

namespace common {

// The pseudo-random generator of this deliverable: each deliverable links its own copy of the
// utility module, so each has its own sequence.

// Seeds the generator from the time of day; the utility module's start-up. The generator is
// seeded again from the clock each time a platform backend is installed.
void InitialiseUniteUtilitaires();

// Fixes the sequence (tests, reproducible runs).
void FixeGraineAleatoire(std::uint64_t graine);

// A uniform real in [0, 1).
Reel6 ReelAleatoire();
// A uniform integer in [0, n); 0 when n <= 0.
int EntierAleatoire(int n);

}  // namespace common
