// Creating and destroying figures, resetting one, and looking objects up by name on a
// figure of 250 objects (the figure-text reader resolves every name this way).
#include <benchmark/benchmark.h>

#include <string>

#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "language/figure_lifecycle.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

void BM_CreeEtDetruitFigure(benchmark::State& state) {
  InitialiseMoteur();
  for (auto _ : state) {
    std::string nom;
    TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
    benchmark::DoNotOptimize(f);
    DETRUITFIGUREVU(f);
  }
}
BENCHMARK(BM_CreeEtDetruitFigure);

void BM_ReinitialiseFigure(benchmark::State& state) {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*f);
  for (auto _ : state) {
    ReinitialiseFigure(*f);
    benchmark::DoNotOptimize(f->nbObjets);
  }
  DetruitFigure(f);
}
BENCHMARK(BM_ReinitialiseFigure);

// 237 points named P1..P237 after the built-in objects.
TFigure* FigurePleine() {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*f);
  while (f->nbObjets < kObjetsMax) {
    const auto n = static_cast<TNumeroObjet>(f->nbObjets + 1);
    const std::string nom = "P" + std::to_string(n - kObjetsPredefinis);
    TObjectEntry& e = f->EntreesObjets[n];
    e.genre = genres::kPoint;
    e.construction = constructions::kPointLibreEspace;
    e.debutNom = static_cast<std::uint16_t>(f->dernierCaractereNom + 1);
    e.longueurNom = static_cast<std::uint8_t>(nom.size());
    for (char c : nom) f->NomsObjets[++f->dernierCaractereNom] = c;
    f->nbObjets = n;
  }
  return f;
}

void BM_DonneNumeroObjetNomme(benchmark::State& state) {
  TFigure* f = FigurePleine();
  // range(0): 0 the last object, 1 the first user object, 2 a name that no object has
  const char* noms[] = {"P237", "P1", "Q9"};
  const std::string nom = noms[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(DonneNumeroObjetNomme(nom, *f));
  DetruitFigure(f);
}
BENCHMARK(BM_DonneNumeroObjetNomme)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
