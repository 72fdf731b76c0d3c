// The hull builder on large records: the 80 vertices of a prism on a 40-gon (42 faces, two
// of them of 40 sides, one of which waits for the second pass), 40 points on a sphere, all
// vertices, whose 76 triangles come near the 80 faces a record holds, and 160 random points
// in a cube, as given and sorted by x. The *ContreQhull benchmarks build the same points
// with qhull (libqhull_r) in the same iterations and report the ratio of the two times.

#include <benchmark/benchmark.h>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "solids/convex_hull.h"

namespace {

using namespace trigonel;

std::unique_ptr<TConvexSolid> Prisme() {
  auto s = std::make_unique<TConvexSolid>();
  const unsigned n = 40;
  for (unsigned k = 0; k < n; ++k) {
    const double t = -2.0 * kPi * k / n;
    s->sommets[k + 1] = {std::cos(t), std::sin(t), 0};
    s->sommets[k + 1 + n] = {std::cos(t), std::sin(t), 2};
  }
  s->nbSommets = 2 * n;
  return s;
}

// Points of a Fibonacci spiral on the unit sphere, all in convex position.
std::unique_ptr<TConvexSolid> Sphere() {
  auto s = std::make_unique<TConvexSolid>();
  const unsigned n = 40;
  for (unsigned k = 0; k < n; ++k) {
    const double z = 1 - (2.0 * k + 1) / n;
    const double r = std::sqrt(1 - z * z);
    const double t = k * 2.399963229728653;
    s->sommets[k + 1] = {r * std::cos(t), r * std::sin(t), z};
  }
  s->nbSommets = n;
  return s;
}

// 160 points drawn in the cube [-1, 1]^3 by a fixed generator; their hull has 68 faces and 36
// vertices.
std::unique_ptr<TConvexSolid> Cube() {
  auto s = std::make_unique<TConvexSolid>();
  std::uint64_t etat = 2 * 0x9E3779B97F4A7C15ull;
  auto tirage = [&] {
    etat = etat * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(etat >> 11) / 9007199254740992.0 * 2 - 1;
  };
  for (unsigned k = 1; k <= kSommetsConvexeMax; ++k) {
    const double x = tirage(), y = tirage();
    s->sommets[k] = {x, y, tirage()};
  }
  s->nbSommets = kSommetsConvexeMax;
  return s;
}

std::unique_ptr<TConvexSolid> CubeTrie() {
  auto s = Cube();
  std::sort(s->sommets.begin() + 1, s->sommets.begin() + 1 + s->nbSommets,
            [](const TPointSolide& a, const TPointSolide& b) { return a.x < b.x; });
  return s;
}

void Enveloppe(benchmark::State& state, std::unique_ptr<TConvexSolid> (*fabrique)()) {
  const auto modele = fabrique();
  auto travail = std::make_unique<TConvexSolid>();
  for (auto _ : state) {
    *travail = *modele;
    bool echec = false;
    std::uint16_t motif = 0;
    EnveloppeConvexe(echec, motif, *travail);
    if (echec) state.SkipWithError("hull failed");
    benchmark::DoNotOptimize(travail->nbFaces);
  }
}

// One hull by qhull with its default options, from start to the release of its memory.
int HullQhull(std::vector<coordT>& points) {
  qhT qh_qh;
  qhT* qh = &qh_qh;
  QHULL_LIB_CHECK
  qh_zero(qh, stderr);
  const int n = static_cast<int>(points.size() / 3);
  const int erreur = qh_new_qhull(qh, 3, n, points.data(), False, const_cast<char*>("qhull"), nullptr, stderr);
  const int faces = erreur == 0 ? qh->num_facets : -1;
  qh_freeqhull(qh, !qh_ALL);
  int courant = 0, total = 0;
  qh_memfreeshort(qh, &courant, &total);
  return faces;
}

// Both builders in every iteration, so that the ratio comes from one run on one machine state.
void ContreQhull(benchmark::State& state, std::unique_ptr<TConvexSolid> (*fabrique)()) {
  const auto modele = fabrique();
  auto travail = std::make_unique<TConvexSolid>();
  std::vector<coordT> points;
  for (unsigned v = 1; v <= modele->nbSommets; ++v) {
    const TPointSolide& p = modele->sommets[v];
    points.insert(points.end(), {p.x, p.y, p.z});
  }
  using Horloge = std::chrono::steady_clock;
  double nous = 0, qhull = 0;
  for (auto _ : state) {
    *travail = *modele;
    bool echec = false;
    std::uint16_t motif = 0;
    const auto t0 = Horloge::now();
    EnveloppeConvexe(echec, motif, *travail);
    const auto t1 = Horloge::now();
    const int faces = HullQhull(points);
    const auto t2 = Horloge::now();
    if (echec || faces <= 0) {
      state.SkipWithError("hull failed");
      break;
    }
    benchmark::DoNotOptimize(travail->nbFaces);
    nous += std::chrono::duration<double>(t1 - t0).count();
    qhull += std::chrono::duration<double>(t2 - t1).count();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["faces"] = travail->nbFaces;
  state.counters["ours_us"] = 1e6 * nous / iterations;
  state.counters["qhull_us"] = 1e6 * qhull / iterations;
  state.counters["ratio"] = qhull > 0 ? nous / qhull : 0;
}

void BM_EnveloppePrisme40(benchmark::State& state) { Enveloppe(state, Prisme); }
void BM_EnveloppeSphere40(benchmark::State& state) { Enveloppe(state, Sphere); }
void BM_Enveloppe160PointsCubeContreQhull(benchmark::State& state) { ContreQhull(state, Cube); }
void BM_Enveloppe160PointsTriesContreQhull(benchmark::State& state) { ContreQhull(state, CubeTrie); }
void BM_EnveloppePrisme40ContreQhull(benchmark::State& state) { ContreQhull(state, Prisme); }
BENCHMARK(BM_EnveloppePrisme40);
BENCHMARK(BM_EnveloppeSphere40);
BENCHMARK(BM_Enveloppe160PointsCubeContreQhull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Enveloppe160PointsTriesContreQhull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnveloppePrisme40ContreQhull)->Unit(benchmark::kMicrosecond);

}  // namespace
