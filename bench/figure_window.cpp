// The figure window's timed paths: one tick of the figure clock on the heaviest situation
// script shown in a window (the time object and its dependants updated, the window
// repainted, the tick exported), and the export of a movement to the 63 other figures the
// registry can hold, each importing it into a free real and a real computed from it.

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "compute/construction_geometry.h"
#include "language/engine_startup.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

// intersection_14 has the most lines of the situation scripts.
constexpr const char* kScriptLeplusLourd = "intersection_14";

void LitScript(benchmark::State& state, TFigure* f, const std::string& script) {
  std::ifstream in(std::string(BENCH_SOURCE_DIR) + "/tutor/resources/scripts/" + script + ".txt", std::ios::binary);
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (EXECUTELIGNEFIGURE(f, ligne, 1) != 0) state.SkipWithError(("script line refused: " + ligne).c_str());
  }
}

void TopHorlogeScriptLourd(benchmark::State& state) {
  platform::headless::Reset();
  InitialiseMoteur();
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  LitScript(state, f, kScriptLeplusLourd);
  const platform::Hwnd fenetre = platform::CreateWindow(nullptr, platform::CreateParams{.bounds = {0, 0, 800, 600}});
  f->fenetre = fenetre;
  PREPAREDESSIN(f);
  TMessageFenetre tick{fenetre, static_cast<std::uint16_t>(platform::WM_TIMER), TIMER_HORLOGE, 0, 0};
  for (auto _ : state) {
    TRAITEMESSAGEVU(f, tick);
    platform::headless::AdvanceClock(10);
  }
  f->fenetre = platform::Hwnd();
  DETRUITFIGUREVU(f);
  platform::headless::Reset();
}
BENCHMARK(TopHorlogeScriptLourd)->Unit(benchmark::kMicrosecond);

void ExportVers63Figures(benchmark::State& state) {
  platform::headless::Reset();
  InitialiseMoteur();
  std::string nom;
  TFigure* source = CREEFIGUREVUSANSFENETRE(nom);
  for (const char* l : {"r réel libre", "Objet libre r, paramètre: 0.5", "q réel libre", "Objet libre q, paramètre: 2"})
    EXECUTELIGNEFIGURE(source, platform::Utf8ToCp1252(l), 1);
  std::vector<TFigure*> importatrices;
  for (int i = 0; i < 63; ++i) {
    TFigure* g = CREEFIGUREVUSANSFENETRE(nom);
    for (const char* l : {"Importation active", "r réel libre", "q réel libre", "s = 3*r+q", "A point libre dans l'espace",
                          "B milieu du segment [Ao]"})
      if (EXECUTELIGNEFIGURE(g, platform::Utf8ToCp1252(l), 1) != 0) state.SkipWithError(l);
    importatrices.push_back(g);
  }
  std::array<TFigure*, 64> ouvertes{};
  if (NOMBREDEFIGURES(ouvertes) != 64) state.SkipWithError("the registry is not full");
  const TNumeroObjet r = DonneNumeroObjetNomme("r", *source);
  for (auto _ : state) {
    EcritReelObjet(*source, r, 1, LitReelObjet(1, r, *source) + 0.001);
    EXPORTEMOUVEMENT(source, mouvement::kClavier);
  }
  for (TFigure*& g : importatrices) DETRUITFIGUREVU(g);
  DETRUITFIGUREVU(source);
  platform::headless::Reset();
}
BENCHMARK(ExportVers63Figures)->Unit(benchmark::kMicrosecond);

}  // namespace
