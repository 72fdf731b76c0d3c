#pragma once

// The drawing module's state, one for all figures: the printer scaling of the present paint,
// its image rectangle and clip rectangle, the hourglass, the dot size and the big-text font.

#include <cstdint>

#include "record/reel.h"
#include "platform/types.h"

namespace trigonel {

struct TRectangle {
  std::int16_t gauche = 0;
  std::int16_t haut = 0;
  std::int16_t droite = 0;
  std::int16_t bas = 0;
  friend constexpr bool operator==(const TRectangle&, const TRectangle&) = default;
};

struct TEtatDessin {
  // Set while a print or a copy is painted: painters then scale every coordinate.
  std::uint8_t echelleImpressionActive = 0;
  // Screen pixels to logical units of the print or metafile; 1.0 after a screen paint.
  Reel6 echelleImpression = 1.0;
  // The image rectangle in screen pixels.
  std::int32_t largeurImage = 0;
  std::int32_t hauteurImage = 0;
  std::int32_t gaucheImage = 0;
  std::int32_t hautImage = 0;
  TRectangle rectangleCoupure;
  platform::Hcursor curseurGarde;
  std::uint8_t sablierActif = 0;
  // Line width + 1 of the curve, sphere or cylinder being painted.
  std::int16_t tailleTrait = 1;
  std::uint8_t grosTexte = 0;
};

TEtatDessin& EtatDessin();
void InitialiseUniteDessin();

// The point lies outside the clip rectangle of the present paint.
bool EstHorsCadreDessin(std::int32_t x, std::int32_t y);

}  // namespace trigonel
