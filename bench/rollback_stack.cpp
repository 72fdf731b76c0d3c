// A rollback backup around an edit: push and restore, push and drop, on a figure of 250
// objects. Both are linear in the record's fixed size, not in its object count.
#include <benchmark/benchmark.h>

#include <string>

#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "language/figure_lifecycle.h"
#include "record/figure_record.h"
#include "language/rollback_stack.h"

namespace {

using namespace trigonel;

TFigure* FigurePleine() {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*f);
  while (f->nbObjets < kObjetsMax) {
    TObjectEntry& e = f->EntreesObjets[++f->nbObjets];
    e.genre = genres::kPoint;
    e.construction = constructions::kPointLibreEspace;
    e.nbReels = 4;
    e.indiceReels = static_cast<std::uint16_t>(f->dernierReel + 1);
    f->dernierReel = static_cast<std::uint16_t>(f->dernierReel + 4);
  }
  f->commentaire = std::string(2000, 'c');
  return f;
}

void BM_EmpileRestaure(benchmark::State& state) {
  InitialiseMoteur();
  TFigure* f = FigurePleine();
  for (auto _ : state) {
    EmpileFigure(*f);
    f->ValeursObjets[100] += 1.0;
    RestaureFigure(*f);
    benchmark::DoNotOptimize(f->ValeursObjets[100]);
  }
  DetruitFigure(f);
}
BENCHMARK(BM_EmpileRestaure);

void BM_EmpileOublie(benchmark::State& state) {
  InitialiseMoteur();
  TFigure* f = FigurePleine();
  for (auto _ : state) {
    EmpileFigure(*f);
    OublieFigure();
    benchmark::ClobberMemory();
  }
  DetruitFigure(f);
}
BENCHMARK(BM_EmpileOublie);

}  // namespace
