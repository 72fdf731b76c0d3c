// Painting the report window: 60 entries whose pictures each hold a figure of 250 objects, the
// view scrolled into the middle of the report; and one such picture replayed at a scrolled
// place (clip offsets moved record by record) against a plain replay.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "figure_pictures.h"
#include "framework/pupil_work/report.h"
#include "framework/pupil_work/report_window.h"
#include "framework/base/tutor_window.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "platform/qt_gdi.h"

namespace {

using bench_pictures::ImageDeFigure;
using bench_pictures::kHauteur;
using bench_pictures::kLargeur;

QApplication& Application() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "bench_report_paint";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);
  platform::qt::Install(*app);
  platform::qt::InstallDrawing();
  return *app;
}

// A main window that owns the report.
struct Fenetres {
  Fenetres() {
    Application();
    velmaris::CreeCompteRendu(rapport);
    for (int n = 1; n <= velmaris::kEntreesMax; ++n) {
      velmaris::FixeImageEntree(*rapport, n, ImageDeFigure(static_cast<unsigned>(n)), kHauteur,
                                kLargeur);
      velmaris::FixeTexteEntree(*rapport, n, "Justifiez et redigez votre construction", 4,
                                "Les droites (IJ) et (AB) sont coplanaires.");
    }
    principale = new velmaris::TutorWindow(nullptr, velmaris::GenreFenetre::Popup);
    principale->resize(640, 480);
    principale->MakeWindow();
    compteRendu = new velmaris::TReportWindow(principale, rapport.get(), 30);
    compteRendu->MakeWindow();
    QCoreApplication::processEvents();
  }
  ~Fenetres() {
    delete compteRendu;
    delete principale;
    velmaris::LibereCompteRendu(rapport);
    QCoreApplication::processEvents();
  }

  std::unique_ptr<velmaris::TReport> rapport;
  velmaris::TutorWindow* principale = nullptr;
  velmaris::TReportWindow* compteRendu = nullptr;
};

void BM_PaintReportOf60EntriesAtAScrollOffset(benchmark::State& state) {
  Fenetres f;
  const platform::Point decalage = f.compteRendu->Defileur().Decalage();
  for (auto _ : state) f.compteRendu->repaint();
  state.counters["offset_px"] = decalage.y;
}
BENCHMARK(BM_PaintReportOf60EntriesAtAScrollOffset)->Unit(benchmark::kMillisecond);

// One picture of 250 objects into an image of the window's size, at the document's top and
// at a scrolled place.
void RejoueImage(benchmark::State& state, platform::Point decalage) {
  Application();
  const platform::Hmetafile image = ImageDeFigure(7);
  QImage cible(620, 400, QImage::Format_RGB32);
  QPainter peintre(&cible);
  const platform::Hdc dc = platform::qt::CreatePainterDC(&peintre);
  for (auto _ : state) velmaris::DessineImageDecalee(dc, image, decalage, 0, 900);
  platform::DeleteDC(dc);
  platform::DeleteMetaFile(image);
}
void BM_ReplayPictureInPlace(benchmark::State& state) { RejoueImage(state, {0, 900}); }
void BM_ReplayPictureAtAScrolledPlace(benchmark::State& state) { RejoueImage(state, {0, 960}); }
BENCHMARK(BM_ReplayPictureInPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayPictureAtAScrolledPlace)->Unit(benchmark::kMicrosecond);

}  // namespace
