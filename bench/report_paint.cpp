// Painting the report window: 60 entries whose pictures each hold a figure of 250 objects, the
// view scrolled into the middle of the report; and one such picture replayed at a scrolled
// place (clip offsets moved record by record) against a plain replay.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "framework/report.h"
#include "framework/report_window.h"
#include "framework/tutor_window.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "platform/qt_gdi.h"
#include "scribano/scribano.h"

namespace {

constexpr int kObjets = 250;
constexpr int kLargeur = 505;
constexpr int kHauteur = 300;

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

// What the engine's painting of a figure of 250 objects records: the image clipped to its
// frame, then per object its own pen and its lines, faces, circles or point with its name.
platform::Hmetafile ImageDeFigure(unsigned graine) {
  std::mt19937 hasard(graine);
  auto x = [&] { return static_cast<int>(hasard() % (kLargeur - 20)) + 10; };
  auto y = [&] { return static_cast<int>(hasard() % (kHauteur - 20)) + 10; };
  const platform::Hdc dc = platform::CreateMetaFile();
  platform::IntersectClipRect(dc, 0, 0, kLargeur, kHauteur);
  platform::OffsetClipRgn(dc, 0, 0);
  platform::SetBkMode(dc, platform::TRANSPARENT);
  for (int i = 0; i < kObjets; ++i) {
    const platform::Hpen plume =
        platform::CreatePen(i % 3 == 0 ? platform::PS_DOT : platform::PS_SOLID, 1 + i % 2,
                            platform::Rgb(static_cast<std::uint8_t>(i * 7), 0, 128));
    const platform::Hgdiobj avant = platform::SelectObject(dc, plume);
    switch (i % 4) {
      case 0: {  // a point: a cross and its name
        const int px = x(), py = y();
        platform::MoveTo(dc, px - 2, py);
        platform::LineTo(dc, px + 3, py);
        platform::MoveTo(dc, px, py - 2);
        platform::LineTo(dc, px, py + 3);
        scribano::EMESSG(dc, "P" + std::to_string(i), px + 4, py - 14);
        break;
      }
      case 1:  // a line or segment
        platform::MoveTo(dc, x(), y());
        platform::LineTo(dc, x(), y());
        break;
      case 2: {  // a face
        const platform::Point face[4] = {{x(), y()}, {x(), y()}, {x(), y()}, {x(), y()}};
        platform::Polygon(dc, face, 4);
        break;
      }
      default: {  // a circle seen in perspective
        const int cx = x(), cy = y();
        platform::Ellipse(dc, cx - 30, cy - 12, cx + 30, cy + 12);
        break;
      }
    }
    platform::SelectObject(dc, avant);
    platform::DeleteObject(plume);
  }
  return platform::CloseMetaFile(dc);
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
