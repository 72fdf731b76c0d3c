/*
 * Keeps the hidden stretches of one segment as ascending breaks over the parameter 0 to 1, then
 * projects them to screen points. Initialisation comes first and may cut the segment to the
 * window; intervals passed through tDebut and tFin are then merged, measured along the origin and
 * direction it leaves.
 */
#include "solids/hidden_intervals.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace trigonel {

namespace {

// Saturates instead of wrapping: 40000 gives 32767, not a negative coordinate.
std::int16_t Borne16(std::int32_t v) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int16_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(v > kMax ? kMax : v < kMin ? kMin : v);
}

// Moves breaks from the top down so none is overwritten. The caller ensures room, and position
// must be at least 1 because the unsigned k cannot drop below 0.
void Insere(THiddenIntervals& h, unsigned position, Reel6 t) {
  for (unsigned k = h.nbRuptures; k >= position; --k) h.ruptures[k + 1] = h.ruptures[k];
  h.ruptures[position] = t;
  ++h.nbRuptures;
}

}  // namespace

void InitialiseIntervallesCaches(const TFigure& figure, const TPointModele& a, const TPointModele& b,
                                 THiddenIntervals& h) {
  h.premierCache = 0;
  h.nbRuptures = 1;
  h.ruptures[0] = 0;
  h.ruptures[1] = 1;
  h.horsFenetre = 0;
  h.origine = {static_cast<Reel6>(a.x), static_cast<Reel6>(a.y), static_cast<Reel6>(a.z)};
  h.direction = {static_cast<Reel6>(b.x) - a.x, static_cast<Reel6>(b.y) - a.y, static_cast<Reel6>(b.z) - a.z};
  const auto& r = figure.vue.lignesEcran;
  const auto& o = h.origine;
  const auto& d = h.direction;
  h.ecartEcranX = d[0] * r[0] + d[1] * r[1] + d[2] * r[2];
  const Reel6 ey = d[0] * r[3] + d[1] * r[4] + d[2] * r[5];
  const Reel6 largeur = figure.largeurLogique;
  const Reel6 hauteur = figure.hauteurLogique;
  // A segment shorter than the window both ways is never cut, even where it leaves it.
  if (std::fabs(h.ecartEcranX) < largeur && std::fabs(ey) < hauteur) return;

  h.tDebut = 0;
  h.tFin = 1;
  Reel6 e = 0, longueur = 0;
  // Cuts along the axis where the segment is longest relative to the window; its extent there is
  // at least the window's, so e is not zero in the divisions below.
  if (std::fabs(h.ecartEcranX) / largeur < std::fabs(ey) / hauteur) {
    h.debutEcran = o[0] * r[3] + o[1] * r[4] + o[2] * r[5] + figure.vue.origineY;
    e = ey;
    longueur = hauteur;
  } else {
    h.debutEcran = o[0] * r[0] + o[1] * r[1] + o[2] * r[2] + figure.vue.origineX;
    e = h.ecartEcranX;
    longueur = largeur;
  }
  const Reel6 s0 = h.debutEcran;
  // The one-unit margin also keeps tDebut below tFin for whatever passes.
  if ((e > 0 && (s0 > longueur - 1 || s0 + e < 1)) || (e < 0 && (s0 < 1 || s0 + e > longueur - 1))) {
    h.horsFenetre = 1;
    return;
  }
  // With s0 = -200, e = 1250 and longueur = 800 the borders are crossed at 0.16 and 0.8; a
  // negative e swaps start and end.
  h.parametreTravail = -s0 / e;
  if (e > 0) {
    if (h.parametreTravail > 0) h.tDebut = h.parametreTravail;
  } else if (h.parametreTravail < 1) {
    h.tFin = h.parametreTravail;
  }
  h.parametreTravail = (longueur - s0) / e;
  if (e > 0) {
    if (h.parametreTravail < 1) h.tFin = h.parametreTravail;
  } else if (h.parametreTravail > 0) {
    h.tDebut = h.parametreTravail;
  }
  if (h.tDebut == 0 && h.tFin == 1) return;
  // From here on the parameters run over the window part of the segment only.
  if (h.tDebut > 0)
    for (unsigned k = 0; k < 3; ++k) h.origine[k] += h.tDebut * h.direction[k];
  // Scaled only after the origin has moved along the full direction.
  for (unsigned k = 0; k < 3; ++k) h.direction[k] *= h.tFin - h.tDebut;
}

// Piece k runs from T[k-1] to T[k]; the pieces alternate, piece 1 hidden when premierCache.
void AjouteIntervalleCache(THiddenIntervals& h) {
  const Reel6 a = h.tDebut;
  Reel6 b = h.tFin;
  if (!(a < b)) return;
  auto& T = h.ruptures;
  if (T[h.nbRuptures] <= a || b <= T[0]) return;
  const bool p = h.premierCache != 0;
  auto visible = [p](unsigned piece) { return (piece % 2 == 1) != p; };
  // Without room for two more breaks the interval hides the rest of the segment.
  if (h.nbRuptures + 2u > kRupturesMax) b = T[h.nbRuptures];

  // j ends up as the break closing the hidden run; when b falls in a hidden piece, that piece's
  // own end serves.
  unsigned j = h.nbRuptures;
  if (b < T[h.nbRuptures]) {
    j = 1;
    while (T[j] <= b) ++j;
    if (visible(j)) Insere(h, j, b);
  }
  // i is the break opening the run. The strict comparison below joins an interval to a hidden
  // piece ending exactly at a.
  unsigned i = 0;
  if (a > T[0]) {
    i = h.nbRuptures - 1u;
    while (!(T[i] < a)) --i;
    if (visible(i + 1)) {
      if (h.nbRuptures < kRupturesMax) {
        Insere(h, i + 1, a);
        ++j;
        ++i;
      } else if (i > 0) {
        // No room for the start: the whole piece it falls in is hidden with it.
        --i;
      }
    }
  }
  // Breaks between i and j now lie inside the run, and dropping them restores the alternation:
  // adding 0.5 to 0.8 to 0, 0.3, 0.6, 1 gives 0, 0.3, 0.6, 0.8, 1, then 0, 0.3, 0.8, 1.
  if (j > i + 1) {
    const unsigned retires = j - i - 1;
    for (unsigned k = j; k <= h.nbRuptures; ++k) T[k - retires] = T[k];
    h.nbRuptures = static_cast<std::uint8_t>(h.nbRuptures - retires);
  }
  if (i == 0) h.premierCache = 1;
}

void ConvertitPartiesCachees(const TFigure& figure, THiddenParts& parties, const THiddenIntervals& h) {
  parties.nbMorceaux = h.horsFenetre ? 0 : h.nbRuptures;
  if (parties.nbMorceaux == 0) return;
  parties.premierCache = h.premierCache;
  // Pieces beyond the limit are lost from the segment's end.
  if (parties.nbMorceaux > kMorceauxMax) parties.nbMorceaux = kMorceauxMax;
  // Inclusive bound, as n pieces have n + 1 end points.
  for (unsigned k = 0; k <= parties.nbMorceaux; ++k) {
    const Reel6 t = h.ruptures[k];
    const TPointModele p{Borne16(static_cast<std::int32_t>(std::round(h.origine[0] + t * h.direction[0]))),
                         Borne16(static_cast<std::int32_t>(std::round(h.origine[1] + t * h.direction[1]))),
                         Borne16(static_cast<std::int32_t>(std::round(h.origine[2] + t * h.direction[2])))};
    parties.x[k] = Borne16(ProjettePointX(p, figure));
    parties.y[k] = Borne16(ProjettePointY(p, figure));
  }
}

}  // namespace trigonel
