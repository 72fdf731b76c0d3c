// One object line through the creation request on figures of growing size: a new midpoint
// (reading, bound check, storage, first computation, the name check of the whole figure and
// the line's backup), and the redefinition of the first point, which recomputes every
// object. Each run is undone by a rollback backup so the figure keeps its size.
#include <benchmark/benchmark.h>

#include <string>

#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "language/figure_lifecycle.h"
#include "record/figure_record.h"
#include "language/object_creation.h"
#include "language/rollback_stack.h"

namespace {

using namespace trigonel;

// Points P1, P2 and midpoints of the last two up to n objects.
TFigure* Figure(unsigned n) {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*f);
  std::string nom;
  PrepareDemandeCreation(*f, "P1", 1, constructions::kPointLibreEspace, nom);
  PrepareDemandeCreation(*f, "P2", 1, constructions::kPointLibreEspace, nom);
  for (unsigned k = 3; f->nbObjets < n; ++k) {
    const std::string donnees = "P" + std::to_string(k - 2) + "P" + std::to_string(k - 1) + ";P" + std::to_string(k);
    PrepareDemandeCreation(*f, donnees, 1, constructions::kMilieu, nom);
  }
  return f;
}

void BM_NouvelObjet(benchmark::State& state) {
  InitialiseMoteur();
  TFigure* f = Figure(static_cast<unsigned>(state.range(0)));
  std::string nom;
  for (auto _ : state) {
    EmpileFigure(*f);
    benchmark::DoNotOptimize(PrepareDemandeCreation(*f, "P1P2;X", 1, constructions::kMilieu, nom));
    RestaureFigure(*f);
  }
  DetruitFigure(f);
}
BENCHMARK(BM_NouvelObjet)->Arg(20)->Arg(120)->Arg(240);

void BM_RedefinitionPremierPoint(benchmark::State& state) {
  InitialiseMoteur();
  TFigure* f = Figure(static_cast<unsigned>(state.range(0)));
  std::string nom;
  for (auto _ : state) {
    EmpileFigure(*f);
    benchmark::DoNotOptimize(PrepareDemandeCreation(*f, "Rxyz;1;2;3;P1", 1, constructions::kPointCoordonnees, nom));
    RestaureFigure(*f);
  }
  DetruitFigure(f);
}
BENCHMARK(BM_RedefinitionPremierPoint)->Arg(20)->Arg(120)->Arg(240);

}  // namespace
