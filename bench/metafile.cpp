// Recording and replaying segments, the Qt context against QPainter for the same segments,
// and a metafile recorded and replayed into an image against QPainter drawing the same.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"

using namespace platform;

namespace {

// Every benchmark draws the same segment list, built once by Segments, through DrawSegments or
// plain QPainter calls. The first one records and replays against a null context and relies on the
// library's own timing. The other two go through ContreQPainter, which runs the plain QPainter
// version and one alternative in each iteration and compares the times that these functions
// return.
constexpr int kSegments = 10000;

struct Segment {
  Point a, b;
};

const std::vector<Segment>& Segments() {
  static const std::vector<Segment> segments = [] {
    // The fixed seed gives the same segments on every run, which keeps results comparable.
    std::mt19937 random(4);
    std::vector<Segment> s;
    for (int i = 0; i < kSegments; ++i) {
      // Starts lie in 0..759 by 0..559 and ends at most 39 further, so the largest end is (798,
      // 598), inside the 800 by 600 image. Larger offsets would bring clipping into the measure.
      int x = static_cast<int>(random() % 760), y = static_cast<int>(random() % 560);
      s.push_back({{x, y}, {x + static_cast<int>(random() % 40), y + static_cast<int>(random() % 40)}});
    }
    return s;
  }();
  return segments;
}

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  // The application object keeps a reference to argc and uses argv for as long as it lives, so
  // these must be static, not locals of this call.
  static int argc = 1;
  static char name[] = "bench_metafile";
  static char* argv[] = {name, nullptr};
  static auto app = std::make_unique<QGuiApplication>(argc, argv);
}

void DrawSegments(Hdc dc) {
  for (const Segment& s : Segments()) {
    MoveTo(dc, s.a.x, s.a.y);
    LineTo(dc, s.b.x, s.b.y);
  }
}

void BM_RecordAndReplay10000Segments(benchmark::State& state) {
  Hdc target = CreateNullDC();
  // The pen is made once, outside the loop, and deleted only after the last metafile that used it
  // is gone.
  Hpen pen = CreatePen(PS_SOLID, 1, Rgb(0, 0, 128));
  for (auto _ : state) {
    Hdc meta = CreateMetaFile();
    SelectObject(meta, pen);
    DrawSegments(meta);
    Hmetafile m = CloseMetaFile(meta);
    PlayMetaFile(target, m);
    DeleteMetaFile(m);
  }
  state.SetItemsProcessed(state.iterations() * kSegments);
  DeleteObject(pen);
  DeleteDC(target);
}
BENCHMARK(BM_RecordAndReplay10000Segments)->Unit(benchmark::kMillisecond);

double RawQPainter(QImage& image) {
  auto t0 = std::chrono::steady_clock::now();
  QPainter p(&image);
  p.setPen(QPen(QColor(0, 0, 128), 1, Qt::SolidLine, Qt::FlatCap));
  for (const Segment& s : Segments()) p.drawLine(QPoint(s.a.x, s.a.y), QPoint(s.b.x, s.b.y));
  // The painter is ended before the clock is read, so that its setup and finishing both count, as
  // they do in the functions compared with it.
  p.end();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double OurContext(QImage& image, Hpen pen) {
  auto t0 = std::chrono::steady_clock::now();
  QPainter p(&image);
  Hdc dc = qt::CreatePainterDC(&p);
  SelectObject(dc, pen);
  DrawSegments(dc);
  // The stock pen replaces ours so that the caller's pen is not left selected in a context about
  // to go; the caller uses it again in the next iteration. The context is deleted before its
  // painter ends.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteDC(dc);
  p.end();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A way of drawing the segments into the image, against QPainter drawing them, both in every
// iteration, so that the ratio comes from one run on one machine state.
void ContreQPainter(benchmark::State& state, double (*nous)(QImage&, Hpen), const char* compteur) {
  EnsureApplication();
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  Hpen pen = CreatePen(PS_SOLID, 1, Rgb(0, 0, 128));
  double raw = 0, ours = 0;
  for (auto _ : state) {
    raw += RawQPainter(image);
    ours += nous(image, pen);
  }
  state.counters["qpainter_ms"] = 1000 * raw / static_cast<double>(state.iterations());
  state.counters[compteur] = 1000 * ours / static_cast<double>(state.iterations());
  // Above 1 means slower than QPainter: sums of 0.020 s raw and 0.030 s ours over 10 iterations
  // give 2 ms, 3 ms and a ratio of 1.5.
  state.counters["ratio"] = ours / raw;
  DeleteObject(pen);
}

void BM_QtContextAgainstQPainter10000Segments(benchmark::State& state) {
  ContreQPainter(state, OurContext, "context_ms");
}
BENCHMARK(BM_QtContextAgainstQPainter10000Segments)->Unit(benchmark::kMillisecond);

// The segments recorded into a metafile and replayed into the image through the Qt context.
double RecordAndReplay(QImage& image, Hpen pen) {
  auto t0 = std::chrono::steady_clock::now();
  Hdc meta = CreateMetaFile();
  SelectObject(meta, pen);
  DrawSegments(meta);
  Hmetafile m = CloseMetaFile(meta);
  QPainter p(&image);
  Hdc dc = qt::CreatePainterDC(&p);
  PlayMetaFile(dc, m);
  DeleteDC(dc);
  p.end();
  // Deleting the metafile comes before the final clock reading, so its cost belongs to the
  // measured time.
  DeleteMetaFile(m);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_RecordAndReplayIntoImageAgainstQPainter10000Segments(benchmark::State& state) {
  ContreQPainter(state, RecordAndReplay, "metafile_ms");
}
BENCHMARK(BM_RecordAndReplayIntoImageAgainstQPainter10000Segments)->Unit(benchmark::kMillisecond);

}  // namespace
