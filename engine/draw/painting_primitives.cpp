/*
 * Turns stored strokes, pieces and points into pen moves on a device context. Coordinates are
 * first brought to the printer scale when it is active, then clipped or tested against the frame,
 * and only then drawn, because the clip rectangle is compared with scaled positions. Packed points
 * are read through a call that already gives the position to draw at, so their lines skip the
 * scaling step. The pen is the one the caller selected; nothing here creates or restores one.
 */
#include "draw/painting_primitives.h"

#include "compute/numeric_helpers.h"
#include "draw/drawing_rectangles.h"
#include "draw/drawing_state.h"
#include "platform/gdi.h"

namespace trigonel {

namespace {

bool EchelleActive() { return EtatDessin().echelleImpressionActive != 0; }

// Pieces 1, 3, 5... (or 2, 4, 6...) of a stroke.
template <typename F>
void PourChaqueMorceau(const THiddenParts& parties, bool caches, F&& dessine) {
  // The cap keeps the reads within the stored points, as piece k needs point k as well as point k
  // - 1.
  const unsigned n = std::min<unsigned>(parties.nbMorceaux, kMorceauxMax);
  // Piece k runs from point k - 1 to point k; the odd pieces are hidden when piece 1 is.
  const bool impairsCaches = parties.premierCache != 0;
  for (unsigned k = 1; k <= n; ++k) {
    // Visibility alternates from piece to piece: with three pieces and the first visible, 1 and 3
    // are visible and 2 is hidden.
    const bool cache = (k % 2 == 1) == impairsCaches;
    if (cache == caches) dessine(parties.x[k - 1], parties.y[k - 1], parties.x[k], parties.y[k]);
  }
}

}  // namespace

void DessineLigneCoupee(platform::Hdc dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  const TRectangle& r = EtatDessin().rectangleCoupure;
  // The ends are parameters held by value, so clipping can shorten them without touching the
  // caller's coordinates.
  if (DecoupeSegmentRectangle(x1, y1, x2, y2, r.gauche, r.haut, r.droite, r.bas) == kSegmentInvisible) return;
  platform::MoveTo(dc, x1, y1);
  platform::LineTo(dc, x2, y2);
}

void DessineLigneEchelle(platform::Hdc dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (EchelleActive()) {
    ConvertitPointImpression(x1, y1);
    ConvertitPointImpression(x2, y2);
  }
  DessineLigneCoupee(dc, x1, y1, x2, y2);
}

void DessinePartiesVisibles(platform::Hdc dc, const THiddenParts& parties) {
  PourChaqueMorceau(parties, false, [dc](std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    DessineLigneEchelle(dc, x1, y1, x2, y2);
  });
}

void DessinePartiesCachees(platform::Hdc dc, const THiddenParts& parties) {
  // On screen the hidden pieces are plain lines, and any dotted look comes from the selected pen.
  const bool tirets = EchelleActive();
  PourChaqueMorceau(parties, true, [dc, tirets](std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    if (tirets) PeintPartieCacheeTirets(dc, x1, y1, x2, y2);
    else DessineLigneEchelle(dc, x1, y1, x2, y2);
  });
}

// Scales its ends without testing whether the scale is active, so it is to be called only while it
// is, as the caller above does.
void PeintPartieCacheeTirets(platform::Hdc dc, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  ConvertitPointImpression(x1, y1);
  ConvertitPointImpression(x2, y2);
  const TRectangle& r = EtatDessin().rectangleCoupure;
  if (DecoupeSegmentRectangle(x1, y1, x2, y2, r.gauche, r.haut, r.droite, r.bas) == kSegmentInvisible) return;
  // Measured after the clip, so the dashes are spread over the part that remains and not over the
  // whole piece.
  const Reel6 dx = static_cast<Reel6>(x2) - x1;
  const Reel6 dy = static_cast<Reel6>(y2) - y1;
  auto n = static_cast<long>(Round(CalculeHypotenuse(dx, dy) / 4));
  // The minimum also covers a piece of zero length, where n would be 0 and the divisions below
  // would fail.
  if (n < 3) n = 3;
  // An odd count leaves a gap at both ends: a length of 40 gives 10, then 9 parts, with dashes in
  // the 2nd, 4th, 6th and 8th.
  if (n % 2 == 0) --n;
  const Reel6 px = dx / static_cast<Reel6>(n);
  const Reel6 py = dy / static_cast<Reel6>(n);
  for (long i = 1; i <= (n - 1) / 2; ++i) {
    // Positions are in parts from the first end: the dash for i = 1 runs from 1.1 to 1.8 parts,
    // and for i = 2 from 3.1 to 3.8.
    const Reel6 debut = static_cast<Reel6>(2 * i - 1) + 0.1;
    const Reel6 fin = static_cast<Reel6>(2 * i - 1) + 0.8;
    platform::MoveTo(dc, ArronditBorne(x1 + debut * px), ArronditBorne(y1 + debut * py));
    platform::LineTo(dc, ArronditBorne(x1 + fin * px), ArronditBorne(y1 + fin * py));
  }
}

void DessinePoint(platform::Hdc dc, std::int16_t x, std::int16_t y) {
  if (EchelleActive()) ConvertitPointImpression(x, y);
  if (EstHorsCadreDessin(x, y)) return;
  platform::MoveTo(dc, x, y);
  platform::LineTo(dc, x, y);
}

void DessinePointCompacte(platform::Hdc dc, const TPackedPoint& point) {
  std::int16_t x = 0, y = 0;
  LitPointCompacteImpression(point, x, y);
  if (EstHorsCadreDessin(x, y)) return;
  platform::MoveTo(dc, x, y);
  platform::LineTo(dc, x, y);
}

void DessinePointTrace(platform::Hdc dc, const TPackedPoint& point, platform::ColorRef couleur) {
  std::int16_t x = 0, y = 0;
  LitPointCompacteImpression(point, x, y);
  if (EstHorsCadreDessin(x, y)) return;
  // Only this pixel uses the given colour; the lines and squares below are drawn with the pen and
  // brush selected in the context.
  platform::SetPixel(dc, x, y, couleur);
  if (EstPointCache(point)) {
    platform::MoveTo(dc, x, y);
    platform::LineTo(dc, x, y);
    return;
  }
  platform::Rectangle(dc, x - 1, y - 1, x + 1, y + 1);
  if (EtatDessin().tailleTrait > 2) platform::Rectangle(dc, x - 2, y - 2, x + 2, y + 2);
}

void DessineListeTraits(platform::Hdc dc, std::span<const TPackedPoint> points, platform::ColorRef couleur,
                        bool filtre, bool pointille) {
  auto marque = [&](const TPackedPoint& p) {
    if (!filtre || !EstPointCache(p) || pointille) DessinePointTrace(dc, p, couleur);
  };
  // The stroke list is read in pairs. For A (start), B, C (start), D (start), E, the result is a
  // line AB, a mark on C and a line DE.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const TPackedPoint& avant = points[i - 1];
    const TPackedPoint& p = points[i];
    if (EstDebutTrait(p)) {
      // Two starts in a row mean that the earlier one has no line of its own, so it is marked
      // here.
      if (EstDebutTrait(avant)) marque(avant);
      // A start in last place has no successor to reveal that it stands alone, so it is marked at
      // once.
      if (i + 1 == points.size()) marque(p);
      continue;
    }
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LitPointCompacteImpression(avant, x1, y1);
    LitPointCompacteImpression(p, x2, y2);
    // The coordinates just read are already the ones to draw at; the scaling variant would scale
    // them a second time while printing.
    DessineLigneCoupee(dc, x1, y1, x2, y2);
  }
}

}  // namespace trigonel
