// Hiding 1000 segments behind 30 filled prisms on a 40-gon (6 by 5, standing 3 units apart)
// in the figure's first view: each segment is cut to the window, cut by every occluder
// until it is decided, and turned into screen pieces. The time per segment is the time of
// one round over 1000; per occluder, over 30000. Preparing the 30 occluders for the view is
// measured apart.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "figure_lines.h"
#include "compute/construction_geometry.h"
#include "compute/vector_arithmetic.h"
#include "draw/view_computation.h"
#include "language/engine_startup.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "solids/hidden_parts.h"
#include "solids/solid_dispatch.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;
using namespace vecteurs;
using bench::Ligne;
using bench::Point;

inline constexpr unsigned kStyleRempli = 32;
inline constexpr int kPrismes = 30;
inline constexpr int kSegments = 1000;

TFigure* FigureDePrismes() {
  platform::headless::Reset();
  InitialiseMoteur();
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  for (int k = 0; k < kPrismes; ++k) {
    const Reel6 x = 3.0 * (k % 6) - 7.5, y = 3.0 * (k / 6) - 6;
    const std::string n = std::to_string(k);
    Point(f, "O" + n, x, y, 0);
    Point(f, "H" + n, x, y, 1);
    Point(f, "B" + n, x + 1, y, 0);
    Ligne(f, "P" + n + " prisme régulier d'axe (O" + n + "H" + n + "), hauteur 2, base de sommet B" + n +
                 " à 40 côtés (unité de longueur Uxyz)");
    AppliqueCodeStyle(kStyleRempli, f->EntreesObjets[DonneNumeroObjetNomme("P" + n, *f)].style);
  }
  CalculeVue(*f);
  return f;
}

// Segments 5 units long in random directions, 10 units behind the middle of the prisms
// along the depth direction, spread over their screen extent.
std::vector<std::pair<TPointModele, TPointModele>> SegmentsDerriere(const TFigure& f) {
  const auto& d = f.vue.directionsVue;
  const TVecteur3 profondeur{d[0], d[1], d[2]};
  std::mt19937 alea(1848);
  std::uniform_real_distribution<Reel6> u(-1, 1);
  auto modele = [&f](const TVecteur3& p) {
    return TPointModele{ConvertitEnModeleBorne(p.x, f), ConvertitEnModeleBorne(p.y, f), ConvertitEnModeleBorne(p.z, f)};
  };
  std::vector<std::pair<TPointModele, TPointModele>> segments;
  for (int i = 0; i < kSegments; ++i) {
    const TVecteur3 milieu = TVecteur3{10 * u(alea), 9 * u(alea), 1 + u(alea)} + (-10.0) * profondeur;
    TVecteur3 sens{u(alea), u(alea), u(alea)};
    Normalise(sens);
    segments.push_back({modele(milieu + (-2.5) * sens), modele(milieu + 2.5 * sens)});
  }
  return segments;
}

void BM_CacheSegmentsDerrierePrismes(benchmark::State& state) {
  TFigure* f = FigureDePrismes();
  PrepareSolides(*f);
  if (f->nbSolidesOccultants != kPrismes) state.SkipWithError("the prisms do not all occlude");
  const auto segments = SegmentsDerriere(*f);
  THiddenParts parties;
  long morceauxCaches = 0;
  for (auto _ : state) {
    for (const auto& [a, b] : segments) {
      DecoupeParSolides(*f, a, b, parties);
      benchmark::DoNotOptimize(parties);
    }
  }
  for (const auto& [a, b] : segments) {
    DecoupeParSolides(*f, a, b, parties);
    for (unsigned k = 1; k <= parties.nbMorceaux; ++k) morceauxCaches += (k % 2 == 1) == (parties.premierCache != 0);
  }
  state.counters["segment"] = benchmark::Counter(static_cast<double>(kSegments), benchmark::Counter::kIsIterationInvariantRate |
                                                                                      benchmark::Counter::kInvert);
  state.counters["occluder"] = benchmark::Counter(static_cast<double>(kSegments) * kPrismes,
                                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["hidden_pieces"] = static_cast<double>(morceauxCaches);
  DETRUITFIGUREVU(f);
}
BENCHMARK(BM_CacheSegmentsDerrierePrismes)->Unit(benchmark::kMicrosecond);

void BM_PreparePrismes(benchmark::State& state) {
  TFigure* f = FigureDePrismes();
  for (auto _ : state) PrepareSolides(*f);
  DETRUITFIGUREVU(f);
}
BENCHMARK(BM_PreparePrismes)->Unit(benchmark::kMicrosecond);

}  // namespace
