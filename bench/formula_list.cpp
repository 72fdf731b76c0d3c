// Filling the object list of a figure of 250 objects (the recall of F2: headings, one formula
// line per object, measured by the text library), and what one line costs when added alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "framework/figure_host/formula_list.h"
#include "framework/base/tutor_window.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace {

QApplication& Application() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "bench_formula_list";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);
  platform::qt::Install(*app);
  platform::qt::InstallDrawing();
  return *app;
}

// 13 predefined objects, then free points each joined to the one before by a segment, up to
// 250 objects.
trigonel::TFigure* Figure250() {
  std::string nom;
  trigonel::TFigure* f = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  for (int i = 0; f->nbObjets < 250; ++i) {
    const std::string p = "P" + std::to_string(i);
    if (trigonel::EXECUTELIGNEFIGURE(f, p + " point libre dans l'espace", 1) != 0) break;
    if (i > 0 && f->nbObjets < 250 &&
        trigonel::EXECUTELIGNEFIGURE(f, "Segment [P" + std::to_string(i - 1) + p + "]", 1) != 0)
      break;
  }
  return f;
}

// The figure and an empty recall list in its owner window, freed at the end.
struct Liste250 {
  Liste250() {
    Application();
    figure = Figure250();
    owner = new velmaris::TutorWindow(nullptr, velmaris::GenreFenetre::Popup);
    owner->resize(640, 480);
    owner->MakeWindow();
    liste = new velmaris::TRecallWindow(owner, "Rappel des objets");
    liste->MakeWindow();
  }
  ~Liste250() {
    delete owner;
    trigonel::DETRUITFIGUREVU(figure);
    QCoreApplication::processEvents();
  }
  Liste250(const Liste250&) = delete;
  Liste250& operator=(const Liste250&) = delete;
  trigonel::TFigure* figure = nullptr;
  velmaris::TutorWindow* owner = nullptr;
  velmaris::TRecallWindow* liste = nullptr;
};

void BM_FillObjectList250(benchmark::State& state) {
  Liste250 l;
  trigonel::TFigure* figure = l.figure;
  velmaris::TRecallWindow* liste = l.liste;
  liste->mode = velmaris::kListeAffichage;
  int redimensionnements = 0;
  for (auto _ : state) {
    liste->VideListe();
    const int avant = liste->redimensionnements;
    velmaris::RemplitListeObjets(figure, *liste, 77, true);
    redimensionnements = liste->redimensionnements - avant;
    benchmark::DoNotOptimize(liste->lignes.data());
  }
  state.counters["objects"] = figure->nbObjets;
  state.counters["lines"] = static_cast<double>(liste->lignes.size());
  state.counters["resizes_per_fill"] = redimensionnements;
}
BENCHMARK(BM_FillObjectList250)->Unit(benchmark::kMillisecond);

// The same lines added one by one, the window resized after each, as a list filled line by
// line would be.
void BM_AddLinesOneByOne250(benchmark::State& state) {
  Liste250 l;
  trigonel::TFigure* figure = l.figure;
  velmaris::TRecallWindow* liste = l.liste;
  for (auto _ : state) {
    liste->VideListe();
    for (int n = 1; n <= figure->nbObjets; ++n)
      liste->AjouteLigne(" " + trigonel::PHRASEOBJET(figure, static_cast<std::uint8_t>(n)));
    benchmark::DoNotOptimize(liste->lignes.data());
  }
}
BENCHMARK(BM_AddLinesOneByOne250)->Unit(benchmark::kMillisecond);

}  // namespace
