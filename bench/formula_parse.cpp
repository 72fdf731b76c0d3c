// Parsing and evaluation of a set of formulas; the rate is reported per formula.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string_view>

#include "scribano/scribano.h"

namespace {

// One benchmark builds a calculation tree for each formula and frees it; the other passes the text
// itself to EVALUATE, with no tree kept between calls. Neither checks the error results, so a
// formula that fails still counts as one item.
constexpr std::array<std::string_view, 16> kFormules = {
    "2+3*4",
    "x>=0 et sqrt(x)<2",
    "sigma(k^2,k=1,n)",
    "(x^2+1)^3-2x/(x+1)",
    "arccos(0.3)+arcsin(0.5)*arctan(1)",
    "«rayon»^2*pi",
    "exp(-x^2/2)/sqrt(2pi)",
    "f(x)+g(x);f:f,g;s:x",
    "1<2<3",
    "root(3,-8)+abs(-4)",
    "max(ln(2),min(3,cos(pi)))",
    "2vecteur(AB)+vecteur(CD)",
    "0.5^1000000000",
    "(pi^2)'",
    "integrale(f,x,0,1)",
    "123456789012345/7"};

void BM_ParseFormulas(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view f : kFormules) {
      // A new context for each formula puts its allocation and release inside the measured time.
      auto contexte = std::make_unique<scribano::TCalcContext>();
      contexte->texte = f;
      scribano::ARBREDECALCULEXT(*contexte);
      benchmark::DoNotOptimize(contexte->racine.get());
      // Ownership passes to LIBEREEXT here, so the root has to be read before this call: contexte
      // is empty after the move.
      scribano::LIBEREEXT(std::move(contexte));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFormules.size()));
}
BENCHMARK(BM_ParseFormulas);

void BM_EvaluateFormulas(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view f : kFormules) {
      double valeur = 0;
      std::uint8_t syntaxeOk = 0, calculOk = 0;
      scribano::EVALUATE(f, valeur, syntaxeOk, calculOk);
      benchmark::DoNotOptimize(valeur);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFormules.size()));
}
BENCHMARK(BM_EvaluateFormulas);

}  // namespace
