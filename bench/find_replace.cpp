// Replace-all of a frequent token in a whole text of 60000 characters, shown in pages of 8192
// as in the figure-text editor: the search walks every page, each replacement changes the page.

#include "framework/editors/find_replace.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <string>

#include "framework/editors/figure_text_window.h"
#include "framework/editors/paged_text.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "platform/window.h"

#include <QApplication>
#include <cstdlib>

namespace {

// 60000 characters of figure text in which "A" occurs about 6000 times.
std::string Texte() {
  std::string t;
  int i = 0;
  while (t.size() < 60000) {
    t += "A" + std::to_string(i) + " point libre sur (A" + std::to_string(i + 1) + "A)\r\n";
    ++i;
  }
  t.resize(60000);
  return t;
}

void BM_ReplaceAllFrequentToken(benchmark::State& state) {
  const std::string texte = Texte();
  velmaris::TSearchSettings reglages;
  reglages.TexteCherche = "a";  // matches the capitals too
  reglages.TexteRemplace = "Q";
  reglages.RemplaceTout = true;
  reglages.EstRemplacement = true;
  std::size_t remplacements = 0;
  for (auto _ : state) {
    velmaris::TTextePagine t;
    t.Charge(texte);
    velmaris::TZonePages zone(t);
    velmaris::ExecuteRecherche(reglages, zone);
    if (!zone.Remet()) state.SkipWithError("refused");
    benchmark::DoNotOptimize(t.TexteComplet.data());
    remplacements = static_cast<std::size_t>(std::count(texte.begin(), texte.end(), 'A') +
                                             std::count(texte.begin(), texte.end(), 'a'));
  }
  state.counters["replacements"] = static_cast<double>(remplacements);
}
BENCHMARK(BM_ReplaceAllFrequentToken)->Unit(benchmark::kMillisecond);

QApplication& Application() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "bench_find_replace";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);
  platform::qt::Install(*app);
  platform::qt::InstallDrawing();
  return *app;
}

// The same through the figure-text editor: each replacement goes through its edit control,
// page after page ("&Suivant" with replace-all settings, from the top of the first page).
void BM_ReplaceAllInTheEditor(benchmark::State& state) {
  Application();
  const std::string texte = Texte();
  for (auto _ : state) {
    state.PauseTiming();
    auto* editeur = new velmaris::TFigureTextWindow(nullptr, "", texte);
    editeur->MakeWindow();
    editeur->Recherche.TexteCherche = "a";
    editeur->Recherche.TexteRemplace = "Q";
    editeur->Recherche.RemplaceTout = true;
    editeur->Recherche.EstRemplacement = true;
    editeur->SelectionneTexte(0, 0);
    state.ResumeTiming();
    editeur->Send(platform::WM_COMMAND, velmaris::kCommandeSuivant, 0);
    state.PauseTiming();
    if (editeur->DonneTexteComplet().find('A') != std::string::npos) state.SkipWithError("not replaced");
    delete editeur;
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReplaceAllInTheEditor)->Unit(benchmark::kMillisecond);

}  // namespace
