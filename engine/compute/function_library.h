#pragma once

#include <cstdint>

#include "compute/reel.h"

// The numeric functions and operators of the expression language, with their domains.
// A routine that can fail assigns `failure`; on failure it leaves `result` unwritten.
namespace trigonel {

// Codes 1, 3-6, 11-21; any other code writes nothing.
void AppliqueFonctionUnaire(std::uint8_t code, Reel6 x, Reel6& result, bool& failure);
// Codes 31-48; any other code writes nothing.
void AppliqueFonctionBinaire(std::uint8_t code, Reel6 x, Reel6 y, Reel6& result, bool& failure);

void PuissanceEntiere(Reel6 x, std::int16_t n, Reel6& result, bool& failure);
void Factorielle(Reel6 x, Reel6& result, bool& failure);
void Arrangements(Reel6 n, Reel6 p, Reel6& result, bool& failure);
void Combinaisons(Reel6 n, Reel6 p, Reel6& result, bool& failure);

// Arc cosine in radians; never fails: above 1 gives 0, below -1 gives pi.
Reel6 CalculeArcCos(Reel6 x);

}  // namespace trigonel
