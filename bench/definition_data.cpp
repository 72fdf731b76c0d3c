// Definition data on a full figure of 250 objects: reading a plane of three points (every
// name looked up among 250 objects), reordering after a redefinition that puts the first
// user object after a chain of 236 objects built one on another (the slowest reordering:
// every object of the chain is tried before the redefined one moves), and releasing the
// runs of the first user object (every later run moves down).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "record/construction_catalogue.h"
#include "language/creation_request.h"
#include "language/datum_reader.h"
#include "language/figure_lifecycle.h"
#include "language/object_order.h"

namespace {

using namespace trigonel;

void AjoutePoint(TFigure& f, const std::string& nom, TNumeroObjet parent) {
  const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
  TObjectEntry& e = f.EntreesObjets[n];
  e = TObjectEntry{};
  e.genre = genres::kPoint;
  e.construction = parent == 0 ? constructions::kPointLibreEspace : constructions::kMilieu;
  e.longueurNom = static_cast<std::uint8_t>(nom.size());
  e.debutNom = static_cast<std::uint16_t>(f.dernierCaractereNom + 1);
  for (char c : nom) f.NomsObjets[++f.dernierCaractereNom] = c;
  e.nbReels = 3;
  e.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
  for (int k = 0; k < 3; ++k) f.ValeursObjets[++f.dernierReel] = n + k;
  if (parent != 0) {
    e.nbParents = 2;
    e.indiceParents = static_cast<std::uint16_t>(f.dernierParent + 1);
    f.ParentsObjets[++f.dernierParent] = parent;
    f.ParentsObjets[++f.dernierParent] = parent;
  }
  f.nbObjets = n;
}

// Object 14, a free point, then a chain: 15 free, each next one the midpoint of the one before.
struct FigurePleine {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  FigurePleine() {
    InitialiseFigure(*f);
    AjoutePoint(*f, "A", 0);
    AjoutePoint(*f, "B", 0);
    for (int i = 16; i <= 250; ++i) AjoutePoint(*f, "P" + std::to_string(i), static_cast<TNumeroObjet>(i - 1));
  }
  ~FigurePleine() { DetruitFigure(f); }
};

void LitPlanDeTroisPoints(benchmark::State& state) {
  FigurePleine figure;
  auto requete = std::make_unique<TCreationRequest>();
  requete->niveauAcces = 4;
  TLectureDonnees lecture{*figure.f, *requete, nullptr};
  for (auto _ : state) {
    requete->resultat = 0;
    LitDonneeTypee(lecture, 'B', "P249 B P250", 1, 0, 0);
    benchmark::DoNotOptimize(requete->liste[3]);
  }
}

void ReordonneApresRedefinition(benchmark::State& state) {
  FigurePleine figure;
  const auto modele = std::make_unique<TFigure>(*figure.f);
  // A becomes the midpoint of the last point of the chain.
  TObjectEntry& a = modele->EntreesObjets[14];
  a.construction = constructions::kMilieu;
  a.nbParents = 2;
  a.indiceParents = static_cast<std::uint16_t>(modele->dernierParent + 1);
  modele->ParentsObjets[++modele->dernierParent] = 250;
  modele->ParentsObjets[++modele->dernierParent] = 250;
  for (auto _ : state) {
    state.PauseTiming();
    *figure.f = *modele;
    state.ResumeTiming();
    std::uint16_t resultat = 0;
    benchmark::DoNotOptimize(ReordonneObjets(*figure.f, resultat));
  }
}

void LibereLePremierObjet(benchmark::State& state) {
  FigurePleine figure;
  const auto modele = std::make_unique<TFigure>(*figure.f);
  for (auto _ : state) {
    state.PauseTiming();
    *figure.f = *modele;
    state.ResumeTiming();
    LibereDonneesObjet(*figure.f, 15);
    benchmark::DoNotOptimize(figure.f->dernierReel);
  }
}

BENCHMARK(LitPlanDeTroisPoints);
BENCHMARK(ReordonneApresRedefinition)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibereLePremierObjet)->Unit(benchmark::kMicrosecond);

}  // namespace
