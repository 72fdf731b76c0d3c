// The text library's evaluation of parsed calculation trees against muparser's evaluation of
// the same formulas, parsed once by each: 256 runs of each per iteration, timed apart, and
// the ratio of the two median times. Every run moves the variables (pi stays), as a plot
// would, the same way on both sides, so that nothing kept from the run before serves.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "evaluation.h"
#include "paired_times.h"
#include "scribano/scribano.h"

namespace {

struct Formule {
  std::string_view scribano;
  const char* muparser;
};

// Numbers only, a polynomial with a power and a quotient, trigonometric inverses, the normal
// density, nested functions, four operations on six variables, a norm.
constexpr std::array<Formule, 7> kFormules = {{
    {"2+3*4", "2+3*4"},
    {"(x^2+1)^3-2x/(x+1)", "(x^2+1)^3-2*x/(x+1)"},
    {"arccos(0.3)+arcsin(0.5)*arctan(1)", "acos(0.3)+asin(0.5)*atan(1)"},
    {"exp(-x^2/2)/sqrt(2pi)", "exp(-(x^2)/2)/sqrt(2*_pi)"},
    {"max(ln(2),min(3,cos(pi)))", "max(ln(2),min(3,cos(_pi)))"},
    {"x*y+z*w-u/v", "x*y+z*w-u/v"},
    {"sqrt(x^2+y^2+z^2)", "sqrt(x^2+y^2+z^2)"},
}};

constexpr std::array<std::pair<const char*, double>, 7> kVariables = {
    {{"x", 0.7}, {"y", 1.3}, {"z", -0.4}, {"w", 2.5}, {"u", 3.0}, {"v", 8.0}, {"~p", scribano::kPiScribano}}};

// The values of run k, the same for both sides.
void Change(const std::array<double*, 6>& variables, int k) {
  for (std::size_t j = 0; j < variables.size(); ++j) *variables[j] = kVariables[j].second + k * 1e-3;
}

void ContreMuparser(benchmark::State& state) {
  const Formule& f = kFormules[static_cast<std::size_t>(state.range(0))];
  auto contexte = std::make_unique<scribano::TCalcContext>();
  contexte->texte = f.scribano;
  scribano::ARBREDECALCULEXT(*contexte);
  if (contexte->erreur != 0 || !contexte->racine) {
    state.SkipWithError("parse");
    return;
  }
  // The variables' values, as EVALUATE gives pi to "~p".
  for (std::size_t k = 0; k < contexte->nomsVariables.size(); ++k)
    for (const auto& [nom, valeur] : kVariables)
      if (contexte->nomsVariables[k] == nom) contexte->valeursVariables[k] = valeur;
  const scribano::TCalcNode* racine = contexte->racine.get();
  // Where each side finds x, y, z, w, u and v: our slots (a spare place for a variable the
  // formula lacks), muparser's variables.
  std::array<double, 6> absentes{};
  std::array<double*, 6> nosVariables{};
  for (std::size_t j = 0; j < nosVariables.size(); ++j) {
    nosVariables[j] = &absentes[j];
    for (std::size_t k = 0; k < contexte->nomsVariables.size(); ++k)
      if (contexte->nomsVariables[k] == kVariables[j].first) nosVariables[j] = &contexte->valeursVariables[k];
  }

  double vx = 0.7, vy = 1.3, vz = -0.4, vw = 2.5, vu = 3.0, vv = 8.0;
  const std::array<double*, 6> sesVariables = {&vx, &vy, &vz, &vw, &vu, &vv};
  mu::Parser p;
  p.DefineVar("x", &vx);
  p.DefineVar("y", &vy);
  p.DefineVar("z", &vz);
  p.DefineVar("w", &vw);
  p.DefineVar("u", &vu);
  p.DefineVar("v", &vv);
  p.SetExpr(f.muparser);
  double attendu = p.Eval();

  constexpr int kRuns = 256;
  bench::PairedTimes temps;
  double valeur = 0;
  for (auto _ : state) {
    const double nous = bench::PairedTimes::Time([&] {
      for (int k = 0; k < kRuns; ++k) {
        Change(nosVariables, k);
        scribano::ErreurCalcul() = 0;
        valeur = scribano::ValeurArbre(racine, *contexte);
        benchmark::DoNotOptimize(valeur);
      }
    });
    const double muparser = bench::PairedTimes::Time([&] {
      for (int k = 0; k < kRuns; ++k) {
        Change(sesVariables, k);
        attendu = p.Eval();
        benchmark::DoNotOptimize(attendu);
      }
    });
    temps.Add(nous, muparser);
  }
  if (scribano::ErreurCalcul() != 0 || std::fabs(valeur - attendu) > 1e-9 * (1 + std::fabs(attendu)))
    state.SkipWithError("the two values differ");
  temps.Report(state, kRuns, "muparser");
  scribano::LIBEREEXT(std::move(contexte));
}
BENCHMARK(ContreMuparser)->DenseRange(0, static_cast<int>(kFormules.size()) - 1);

}  // namespace
