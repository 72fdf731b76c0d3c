// Recomputing every object of a full figure of 250 objects once, in ascending order: free
// points, midpoints, centroids, intersections of two lines and of a line and a plane,
// projections on a plane. The time per object is the total divided by 237.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "compute/recomputation.h"
#include "model/construction_catalogue.h"
#include "model/figure_lifecycle.h"
#include "model/figure_record.h"

namespace {

using namespace trigonel;
namespace c = constructions;

// Fills one figure with free points and objects derived from them, then times full passes that
// recompute every user object. Each object is appended as a record holding start indices and
// counts into shared pools of reals, parents and parameter slots, so creation order fixes both
// numbering and pool layout. Parents are created before their dependants, which lets one ascending
// pass suffice. Appending checks no capacity; the building loop stops at kObjetsMax.
TNumeroObjet Ajoute(TFigure& f, std::uint8_t code, std::initializer_list<Reel6> valeurs,
                    std::initializer_list<TNumeroObjet> parents, unsigned parametres) {
  const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
  TObjectEntry& e = f.EntreesObjets[n];
  e = TObjectEntry{};
  e.genre = genres::kPoint;
  e.construction = code;
  e.nbReels = static_cast<std::uint8_t>(valeurs.size());
  // Taken before the values are appended, because the pools are filled by pre-increment: with
  // dernierReel at 40, four values occupy 41 to 44 and the index is 41.
  e.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
  for (Reel6 v : valeurs) f.ValeursObjets[++f.dernierReel] = v;
  e.nbParents = static_cast<std::uint8_t>(parents.size());
  e.indiceParents = static_cast<std::uint16_t>(f.dernierParent + 1);
  for (TNumeroObjet p : parents) f.ParentsObjets[++f.dernierParent] = p;
  e.nbParametres = static_cast<std::uint8_t>(parametres);
  e.indiceParametres = static_cast<std::uint16_t>(f.dernierCreneau + 1);
  for (unsigned i = 0; i < parametres; ++i) f.CreneauxParametres[++f.dernierCreneau].constante = 1;
  f.nbObjets = n;
  return n;
}

void ConstruitFigure(TFigure& f) {
  std::vector<TNumeroObjet> plans;   // points of the plane z = 0
  std::vector<TNumeroObjet> espace;  // points off it
  for (int i = 0; i < 20; ++i) {
    // x stays within -5..5 and y within -6..6; since 11 and 13 are coprime, the 20 pairs are all
    // distinct. For i = 1 they are -1 and -5.
    const Reel6 x = (i * 37) % 11 - 5.0, y = (i * 53) % 13 - 6.0;
    plans.push_back(Ajoute(f, c::kPointLibreEspace, {x, y, 0, 0.1}, {}, 1));
    espace.push_back(Ajoute(f, c::kPointLibreEspace, {y * 0.5, x + 1, 1.0 + i % 5, 0.1}, {}, 1));
  }
  for (unsigned i = 0; f.nbObjets < kObjetsMax; ++i) {
    // Wraps around the 20 points: i = 18 with k = 7 gives index 5.
    const auto p = [&](unsigned k) { return plans[(i + k) % plans.size()]; };
    const auto q = [&](unsigned k) { return espace[(i + k) % espace.size()]; };
    switch (i % 5) {
      case 0: Ajoute(f, c::kMilieu, {0, 0, 0}, {p(0), q(1)}, 0); break;
      case 1: Ajoute(f, c::kCentreGravite, {0, 0, 0}, {p(0), p(3), q(5)}, 0); break;
      // All four points lie in z = 0, so the two lines are coplanar and meet unless parallel.
      case 2: Ajoute(f, c::kIntersectionDeuxDroites, {0, 0, 0}, {p(0), p(1), p(2), p(7)}, 0); break;
      case 3: Ajoute(f, c::kIntersectionDroitePlan, {0, 0, 0}, {q(0), p(4), p(1), p(2), q(3)}, 0); break;
      case 4: Ajoute(f, c::kProjeteOrthogonalSurPlan, {0, 0, 0}, {q(2), p(5), p(6), q(7)}, 0); break;
    }
  }
}

void RecalculeToutLaFigure(benchmark::State& state) {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*f);
  ConstruitFigure(*f);
  const unsigned objets = f->nbObjets - kObjetsPredefinis;
  for (auto _ : state) {
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) RecalculeObjet(*f, static_cast<TNumeroObjet>(n));
    benchmark::DoNotOptimize(f->ValeursObjets[f->dernierReel]);
  }
  // Counted after timing, from the flags left by the last pass.
  unsigned valides = 0;
  for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) valides += f->EntreesObjets[n].nonvalide ? 0 : 1;
  state.counters["objets"] = objets;
  state.counters["valides"] = valides;
  // Inverted rate, hence seconds per object: a pass of 23.7 µs over 237 objects reports 100 ns.
  state.counters["par_objet"] =
      benchmark::Counter(static_cast<double>(objets), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
  DetruitFigure(f);
}
BENCHMARK(RecalculeToutLaFigure);

}  // namespace
