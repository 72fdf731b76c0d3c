// The hull builder on large records: the 80 vertices of a prism on a 40-gon (42 faces, two
// of them of 40 sides, one of which waits for the second pass) and 40 points on a sphere,
// all vertices, whose 76 triangles come near the 80 faces a record holds.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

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

void BM_EnveloppePrisme40(benchmark::State& state) { Enveloppe(state, Prisme); }
void BM_EnveloppeSphere40(benchmark::State& state) { Enveloppe(state, Sphere); }
BENCHMARK(BM_EnveloppePrisme40);
BENCHMARK(BM_EnveloppeSphere40);

}  // namespace

