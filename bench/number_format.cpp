// Number formatting of the utility module: figure texts write every parameter and coordinate
// through these two, and display objects call the second on every redraw.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "common/numbers.h"

namespace {

// Whole numbers, short and long fractions, tiny and huge magnitudes, both signs.
constexpr std::array<double, 16> kValues = {
    0.0,    3.0,         -7.0,    2.5,       -0.125,  1.0 / 3,     0.1 + 0.2,    3.14159265359,
    -1e9,   123456.6543, 1e-5,    -2.345e-9, 4.2e10,  1.5e12,      -9.87654e15,  1e-12};

void BM_ChaineDeReel(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(common::ChaineDeReel(kValues[i]));
    i = (i + 1) % kValues.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChaineDeReel);

void BM_ChaineDeReelExposant(benchmark::State& state) {
  const int decimales = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(common::ChaineDeReelExposant(kValues[i], decimales));
    i = (i + 1) % kValues.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChaineDeReelExposant)->Arg(0)->Arg(2)->Arg(4)->Arg(11);

void BM_ReelDeChaine(benchmark::State& state) {
  std::array<std::string, kValues.size()> texts;
  for (std::size_t k = 0; k < kValues.size(); ++k) texts[k] = common::ChaineDeReel(kValues[k]);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(common::ReelDeChaine(texts[i]));
    i = (i + 1) % texts.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReelDeChaine);

// Reference for the ratio: the C library's fixed form with 11 decimals, without trimming.
void BM_ReferenceSnprintf(benchmark::State& state) {
  std::array<char, 400> buffer;
  std::size_t i = 0;
  for (auto _ : state) {
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.11f", kValues[i]);
    benchmark::DoNotOptimize(std::string(buffer.data(), static_cast<std::size_t>(n)));
    i = (i + 1) % kValues.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReferenceSnprintf);

}  // namespace
