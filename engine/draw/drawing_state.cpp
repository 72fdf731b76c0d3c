/*
 * Holds the one drawing state that all painters share by reference, so a value set for one paint
 * lasts until something changes it.
 */
#include "draw/drawing_state.h"

namespace trigonel {

namespace {

constinit TEtatDessin etatDessin;

}  // namespace

TEtatDessin& EtatDessin() { return etatDessin; }

void InitialiseUniteDessin() {
  TEtatDessin& e = etatDessin;
  e.echelleImpressionActive = 0;
  e.echelleImpression = 1.0;
  e.curseurGarde = platform::Hcursor{};
  e.sablierActif = 0;
  e.tailleTrait = 1;
  e.grosTexte = 0;
}

bool EstHorsCadreDessin(std::int32_t x, std::int32_t y) {
  const TRectangle& r = etatDessin.rectangleCoupure;
  // Edges count as inside: with droite 100, x = 100 is inside and 101 outside.
  return x < r.gauche || x > r.droite || y < r.haut || y > r.bas;
}

}  // namespace trigonel
