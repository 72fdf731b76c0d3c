// The break list of a segment's hidden parameter intervals against a plain union of the
// intervals, its bound, and the cut to the window and the projection of the pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "record/figure_record.h"
#include "solids/hidden_intervals.h"

namespace trigonel {
namespace {

using Intervalle = std::pair<Reel6, Reel6>;

THiddenIntervals SegmentEntier() {
  THiddenIntervals h;
  h.ruptures[0] = 0;
  h.ruptures[1] = 1;
  h.nbRuptures = 1;
  return h;
}

void Ajoute(THiddenIntervals& h, Reel6 a, Reel6 b) {
  h.tDebut = a;
  h.tFin = b;
  AjouteIntervalleCache(h);
}

// The closed intervals clipped to [0, 1], those of no length dropped, merged where they
// overlap or touch.
std::vector<Intervalle> Union(std::vector<Intervalle> v) {
  std::vector<Intervalle> coupes;
  for (auto [a, b] : v) {
    a = std::max(a, 0.0);
    b = std::min(b, 1.0);
    if (a < b) coupes.push_back({a, b});
  }
  std::sort(coupes.begin(), coupes.end());
  std::vector<Intervalle> u;
  for (const Intervalle& i : coupes) {
    if (!u.empty() && i.first <= u.back().second)
      u.back().second = std::max(u.back().second, i.second);
    else
      u.push_back(i);
  }
  return u;
}

// The hidden pieces that the break list describes.
std::vector<Intervalle> PiecesCachees(const THiddenIntervals& h) {
  std::vector<Intervalle> v;
  for (unsigned k = 1; k <= h.nbRuptures; ++k)
    if ((k % 2 == 1) == (h.premierCache != 0)) v.push_back({h.ruptures[k - 1], h.ruptures[k]});
  return v;
}

TEST(IntervallesCaches, MergingAgreesWithAPlainUnion) {
  std::mt19937 aleatoire(20240611);
  // Ends on a coarse grid meet each other, 0 and 1 exactly; the others fall anywhere.
  std::uniform_int_distribution<int> grille(-4, 24);
  std::uniform_real_distribution<Reel6> libre(-0.3, 1.3);
  std::uniform_int_distribution<int> nombre(1, 40);
  for (int essai = 0; essai < 2000; ++essai) {
    const bool surGrille = essai % 2 == 0;
    std::vector<Intervalle> intervalles;
    THiddenIntervals h = SegmentEntier();
    for (int k = nombre(aleatoire); k > 0; --k) {
      Reel6 a = surGrille ? grille(aleatoire) / 20.0 : libre(aleatoire);
      Reel6 b = surGrille ? grille(aleatoire) / 20.0 : libre(aleatoire);
      if (b < a) std::swap(a, b);
      intervalles.push_back({a, b});
      Ajoute(h, a, b);
    }
    const auto attendu = Union(intervalles);
    ASSERT_EQ(PiecesCachees(h), attendu) << "trial " << essai;
    // No piece of no length: the breaks strictly increase from 0 to 1.
    EXPECT_EQ(h.ruptures[0], 0);
    EXPECT_EQ(h.ruptures[h.nbRuptures], 1);
    for (unsigned k = 1; k <= h.nbRuptures; ++k) ASSERT_LT(h.ruptures[k - 1], h.ruptures[k]) << "trial " << essai;
  }
}

TEST(IntervallesCaches, AFullBreakListHidesMoreNeverLess) {
  // 60 separate intervals would need 120 pieces; the list holds 100.
  THiddenIntervals h = SegmentEntier();
  std::vector<Intervalle> intervalles;
  for (int k = 0; k < 60; ++k) {
    const Reel6 a = (2 * k + 1) / 122.0;
    intervalles.push_back({a, a + 0.5 / 122});
    Ajoute(h, intervalles.back().first, intervalles.back().second);
    ASSERT_LE(h.nbRuptures, kRupturesMax);
  }
  // The first intervals are kept as they are; every interval stays hidden.
  const auto pieces = PiecesCachees(h);
  ASSERT_GE(pieces.size(), 40u);
  for (unsigned k = 0; k < 40; ++k) EXPECT_EQ(pieces[k], intervalles[k]);
  for (const auto& [a, b] : intervalles) {
    const Reel6 milieu = (a + b) / 2;
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                            [milieu](const Intervalle& p) { return p.first <= milieu && milieu <= p.second; }))
        << milieu;
  }
  EXPECT_EQ(pieces.back().second, 1);
}

// A view without depth: screen x = X / 10 + 400, screen y = 300 - Y / 10, on an 800 x 600 client.
std::unique_ptr<TFigure> FigureVueDeFace() {
  auto f = std::make_unique<TFigure>();
  f->largeurLogique = 800;
  f->hauteurLogique = 600;
  f->vue.lignesEcran = {0.1, 0, 0, 0, -0.1, 0};
  f->vue.origineX = 400;
  f->vue.origineY = 300;
  return f;
}

struct CasDecoupe {
  const char* nom;
  TPointModele a, b;
  std::vector<Intervalle> caches;
  unsigned morceaux;
  bool premierCache;
  std::int16_t xPremier, yPremier, xDernier, yDernier;
};

class DecoupeFenetre : public ::testing::TestWithParam<CasDecoupe> {};

TEST_P(DecoupeFenetre, PiecesOnTheScreen) {
  const CasDecoupe& c = GetParam();
  const auto f = FigureVueDeFace();
  THiddenIntervals h;
  InitialiseIntervallesCaches(*f, c.a, c.b, h);
  for (const auto& [a, b] : c.caches) Ajoute(h, a, b);
  THiddenParts p;
  ConvertitPartiesCachees(*f, p, h);
  ASSERT_EQ(p.nbMorceaux, c.morceaux);
  if (c.morceaux == 0) return;
  EXPECT_EQ(p.premierCache != 0, c.premierCache);
  EXPECT_EQ(p.x[0], c.xPremier);
  EXPECT_EQ(p.y[0], c.yPremier);
  EXPECT_EQ(p.x[c.morceaux], c.xDernier);
  EXPECT_EQ(p.y[c.morceaux], c.yDernier);
}

std::vector<Intervalle> DixHuitTrous() {
  std::vector<Intervalle> v;
  for (int k = 1; k <= 18; ++k) v.push_back({0.05 * k, 0.05 * k + 0.02});
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecoupeFenetre,
    ::testing::Values(
        // Screen x from -600 to 1400: parameters 0.3 to 0.7 are in the window.
        CasDecoupe{"long_segment_cut_to_the_borders", {-10000, 0, 0}, {10000, 0, 0}, {}, 1, false, 0, 300, 800, 300},
        // The cut re-parameterises the segment: the second half of the window part is hidden.
        CasDecoupe{"hidden_parameters_after_the_cut", {-10000, 0, 0}, {10000, 0, 0}, {{0.5, 2}}, 2, false, 0, 300,
                   800, 300},
        // Vertical, from y = 900 past the top to y = -100: cut at y = 600 and y = 0.
        CasDecoupe{"vertical_segment_cut", {0, -6000, 0}, {0, 4000, 0}, {}, 1, false, 400, 600, 400, 0},
        // Shorter than the window: screen x 700 to 1000 is kept whole.
        CasDecoupe{"short_segment_partly_outside", {3000, 0, 0}, {6000, 0, 0}, {}, 1, false, 700, 300, 1000, 300},
        // Screen y from -100 up to -900, above the window.
        CasDecoupe{"segment_above_the_window", {0, 4000, 0}, {0, 12000, 0}, {}, 0, false, 0, 0, 0, 0},
        CasDecoupe{"whole_segment_hidden", {-3000, 0, 0}, {3000, 0, 0}, {{-1, 2}}, 1, true, 100, 300, 700, 300},
        // 37 pieces; the sixteenth point, at parameter 0.4, ends the stroke.
        CasDecoupe{"stroke_of_more_than_15_pieces", {-3000, 0, 0}, {3000, 0, 0}, DixHuitTrous(), 15, false, 100,
                   300, 340, 300}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace trigonel
