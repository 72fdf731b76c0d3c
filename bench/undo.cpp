// One undo: writing the figure's snapshot text and putting the figure back from the ring,
// on the largest exercise script and on a figure of 237 free points with their style lines.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "language/figure_lifecycle.h"
#include "language/figure_text_writer.h"
#include "language/text_execution.h"
#include "language/undo_ring.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

void RemplitFigure(TFigure& f) {
  for (unsigned i = 1; f.nbObjets < kObjetsMax; ++i) {
    const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
    TObjectEntry& e = f.EntreesObjets[n];
    e = TObjectEntry{};
    e.genre = genres::kPoint;
    e.construction = constructions::kPointLibreEspace;
    const std::string nom = "P" + std::to_string(i);
    e.debutNom = static_cast<std::uint16_t>(f.dernierCaractereNom + 1);
    e.longueurNom = static_cast<std::uint8_t>(nom.size());
    for (char c : nom) f.NomsObjets[++f.dernierCaractereNom] = c;
    e.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
    e.nbReels = 4;
    for (Reel6 v : {0.25 * i, -0.5 * i, 1.0 / i, 0.1}) f.ValeursObjets[++f.dernierReel] = v;
    e.style.mot = 0x0414;
    f.nbObjets = n;
  }
}

// Snapshot mode text of a full figure: what every undo and redo writes first.
void BM_EcritInstantane(benchmark::State& state) {
  InitialiseMoteur();
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  RemplitFigure(*f);
  std::string texte;
  FixeModeTexteComplet(false);
  for (auto _ : state) {
    EcritTexteFigure(*f, texte);
    benchmark::DoNotOptimize(texte.data());
  }
  FixeModeTexteComplet(true);
  state.counters["caracteres"] = static_cast<double>(texte.size());
  DETRUITFIGUREVU(f);
}
BENCHMARK(BM_EcritInstantane);

// Store, undo, redo: two snapshot writes and two replays through the installed text
// execution (without one, each replay fails and the rollback stack puts the figure back).
void BM_AnnuleEtRetablit(benchmark::State& state) {
  InitialiseMoteur();
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  RemplitFigure(*f);
  METAUFRIGO(f, f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnnuleFigure(*f));
    benchmark::DoNotOptimize(AnnuleAnnulation(*f));
  }
  DETRUITFIGUREVU(f);
}
BENCHMARK(BM_AnnuleEtRetablit);

// The largest situation script of the exercise modules.
void BM_AnnuleScriptLePlusLong(benchmark::State& state) {
  InitialiseMoteur();
  std::ifstream in(std::string(BENCH_SOURCE_DIR) + "/tutor/resources/scripts/intersection_14.txt", std::ios::binary);
  std::stringstream contenu;
  contenu << in.rdbuf();
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  if (ExecuteTexteFigure(*f, contenu.str(), 1) != 0) state.SkipWithError("the script does not build");
  std::string texte;
  FixeModeTexteComplet(false);
  EcritTexteFigure(*f, texte);
  FixeModeTexteComplet(true);
  state.counters["objets"] = f->nbObjets;
  state.counters["caracteres"] = static_cast<double>(texte.size());
  METAUFRIGO(f, f);
  for (auto _ : state) {
    // Undo then redo: each writes one snapshot and replays one.
    benchmark::DoNotOptimize(AnnuleFigure(*f));
    benchmark::DoNotOptimize(AnnuleAnnulation(*f));
  }
  state.SetItemsProcessed(2 * state.iterations());
  DETRUITFIGUREVU(f);
}
BENCHMARK(BM_AnnuleScriptLePlusLong);

}  // namespace
