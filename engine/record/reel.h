#pragma once

#include <cmath>

// The engine's real number and its pi.
namespace trigonel {

using Reel6 = double;

// The engine's pi everywhere: the pi token, arc functions, degree conversion.
inline constexpr Reel6 kPi = 3.14159265359;

// Nearest integer, a half going away from zero.
inline Reel6 Round(Reel6 x) { return std::round(x); }

}  // namespace trigonel
