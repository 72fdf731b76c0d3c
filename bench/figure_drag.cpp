// One drag frame of the heaviest exercise script (intersection_14, A' moved): the moved free
// point and what depends on it recomputed, their models and drawables rebuilt, and the figure
// painted through a memory bitmap into a Qt raster image, against drawing the frame's final
// strokes straight with QPainter. Both run in every iteration, so that the ratio of their
// medians comes from one run. Beside it, one step of a view rotation of the same figure.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "draw/moved_objects_update.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "figure_lines.h"
#include "paired_times.h"
#include "language/engine_startup.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "record/figure_record.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/metafile.h"
#include "platform/paint.h"
#include "platform/qt_drawing.h"
#include "platform/qt_gdi.h"
#include "platform/window.h"
#include "trigonel/trigonel.h"

using namespace trigonel;

namespace {

// The heaviest script, and the free point whose drag repaints the most.
constexpr const char* kScript = "intersection_14";
constexpr const char* kPointDeplace = "A'";

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "bench_figure_drag";
  static char* argv[] = {name, nullptr};
  static auto app = std::make_unique<QGuiApplication>(argc, argv);
}

// The window's contexts draw into this image, as the figure window's backing image.
QImage& WindowImage() {
  static QImage image(800, 600, QImage::Format_RGB32);
  return image;
}
std::unique_ptr<QPainter> windowPainter;

// One primitive of the final frame, as the device received it.
struct Stroke {
  enum Kind { Line, Pixel, Rect, Text } kind = Line;
  QPen pen;
  QBrush brush;
  QFont font;
  QColor colour;
  QPoint a, b;
  QString text;
};

std::vector<Stroke> FinalStrokes(TFigure* figure) {
  const platform::Hdc meta = platform::CreateMetaFile();
  REPEINTFIGUREVU(figure, meta);
  const platform::Hmetafile mf = platform::CloseMetaFile(meta);
  struct Object {
    int kind = 0;  // 1 pen, 2 brush, 3 font
    QPen pen;
    QBrush brush;
    QFont font;
  };
  std::vector<Object> table;
  QPen pen(Qt::black);
  QBrush brush;
  QFont font;
  QColor textColour(Qt::black);
  QPoint position;
  std::vector<Stroke> strokes;
  auto colour = [](std::uint16_t lo, std::uint16_t hi) {
    const platform::ColorRef c = lo | (static_cast<platform::ColorRef>(hi) << 16);
    return QColor(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c));
  };
  auto add = [&](Object o) {
    for (auto& slot : table)
      if (slot.kind == 0) { slot = o; return; }
    table.push_back(o);
  };
  const platform::Hdc null = platform::CreateNullDC();
  platform::EnumMetaFile(null, mf, [&](platform::Hdc, platform::HandleTable&, platform::MetaRecord& r, int) {
    auto at = [&](std::size_t i) -> std::uint16_t { return i < r.params.size() ? r.params[i] : 0; };
    auto s = [&](std::size_t i) { return static_cast<std::int16_t>(at(i)); };
    switch (r.function) {
      case platform::META_CREATEPENINDIRECT: {
        Object o;
        o.kind = 1;
        o.pen = at(0) == platform::PS_NULL ? QPen(Qt::NoPen) : QPen(colour(at(3), at(4)), std::max<int>(1, s(1)));
        if (at(0) == platform::PS_DOT) o.pen.setStyle(Qt::DotLine);
        if (at(0) == platform::PS_DASH) o.pen.setStyle(Qt::DashLine);
        add(o);
        break;
      }
      case platform::META_CREATEBRUSHINDIRECT: {
        Object o;
        o.kind = 2;
        o.brush = at(0) == platform::BS_NULL ? QBrush() : QBrush(colour(at(1), at(2)));
        add(o);
        break;
      }
      case platform::META_CREATEFONTINDIRECT: {
        Object o;
        o.kind = 3;
        std::string face;
        for (std::size_t i = 9; i < r.params.size(); ++i) {
          const char lo = static_cast<char>(at(i) & 0xFF), hi = static_cast<char>(at(i) >> 8);
          if (!lo) break;
          face += lo;
          if (!hi) break;
          face += hi;
        }
        o.font = QFont(QString::fromLatin1(face.c_str()));
        o.font.setPixelSize(std::max(1, std::abs(s(0))));
        add(o);
        break;
      }
      case platform::META_DELETEOBJECT:
        if (at(0) < table.size()) table[at(0)].kind = 0;
        break;
      case platform::META_SELECTOBJECT:
        if (at(0) < table.size()) {
          const Object& o = table[at(0)];
          if (o.kind == 1) pen = o.pen;
          if (o.kind == 2) brush = o.brush;
          if (o.kind == 3) font = o.font;
        }
        break;
      case platform::META_SETTEXTCOLOR: textColour = colour(at(0), at(1)); break;
      case platform::META_MOVETO: position = QPoint(s(1), s(0)); break;
      case platform::META_LINETO: {
        Stroke k;
        k.pen = pen;
        k.a = position;
        k.b = QPoint(s(1), s(0));
        position = k.b;
        strokes.push_back(k);
        break;
      }
      case platform::META_SETPIXEL: {
        Stroke k;
        k.kind = Stroke::Pixel;
        k.colour = colour(at(0), at(1));
        k.a = QPoint(s(3), s(2));
        strokes.push_back(k);
        break;
      }
      case platform::META_RECTANGLE: {
        Stroke k;
        k.kind = Stroke::Rect;
        k.pen = pen;
        k.brush = brush;
        k.a = QPoint(s(3), s(2));
        k.b = QPoint(s(1), s(0));
        strokes.push_back(k);
        break;
      }
      case platform::META_TEXTOUT: {
        Stroke k;
        k.kind = Stroke::Text;
        const std::size_t n = at(0);
        std::string t;
        for (std::size_t i = 0; i < n; ++i) t += static_cast<char>(i % 2 ? at(1 + i / 2) >> 8 : at(1 + i / 2) & 0xFF);
        const std::size_t after = 1 + (n + 1) / 2;
        k.a = QPoint(s(after + 1), s(after));
        k.text = QString::fromLatin1(t.c_str());
        k.font = font;
        k.colour = textColour;
        strokes.push_back(k);
        break;
      }
      default: break;
    }
    return 1;
  });
  platform::DeleteDC(null);
  platform::DeleteMetaFile(mf);
  return strokes;
}

double Straight(QImage& image, const std::vector<Stroke>& strokes) {
  const auto t0 = std::chrono::steady_clock::now();
  QPainter p(&image);
  p.fillRect(image.rect(), Qt::white);
  for (const Stroke& k : strokes) {
    switch (k.kind) {
      case Stroke::Line:
        p.setPen(k.pen);
        p.drawLine(k.a, k.b);
        break;
      case Stroke::Pixel:
        p.setPen(k.colour);
        p.drawPoint(k.a);
        break;
      case Stroke::Rect:
        p.setPen(k.pen);
        p.setBrush(k.brush);
        p.drawRect(QRect(k.a, k.b));
        break;
      case Stroke::Text:
        p.setPen(k.colour);
        p.setFont(k.font);
        p.drawText(k.a.x(), k.a.y() + k.font.pixelSize(), k.text);
        break;
    }
  }
  p.end();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The heaviest script in a figure window painted into WindowImage(), with the first free point
// in space of the script to drag.
struct DraggedFigure {
  TFigure* figure = nullptr;
  TEnsemble set;
  Reel6* x = nullptr;

  DraggedFigure() {
    EnsureApplication();
    platform::headless::Reset();
    InitialiseMoteur();
    // The memory bitmap of the double-buffered paint must be a Qt image, as in the program.
    platform::qt::InstallDrawing();
    WindowImage().fill(Qt::white);
    windowPainter = std::make_unique<QPainter>(&WindowImage());
    platform::SetWindowDcBackend(
        {[](platform::Hwnd, bool) { return platform::qt::CreatePainterDC(windowPainter.get()); },
         [](platform::Hwnd, platform::Hdc dc, bool) { platform::DeleteDC(dc); }});
    platform::CreateParams params;
    params.bounds = {0, 0, 800, 600};
    const platform::Hwnd window = platform::CreateWindow(nullptr, params);
    std::string name;
    figure = CREEFIGUREVU(window, name);
    figure->fondBlanc = 1;
    for (const std::string& line : trigonel::bench::LignesScript(kScript)) EXECUTELIGNEFIGURE(figure, line, 1);
    REDESSINEBRUTAL(figure);
    TNumeroObjet moved = DonneNumeroObjetNomme(kPointDeplace, *figure);
    for (unsigned n = kPremierObjetUtilisateur; n <= figure->nbObjets && moved == 0; ++n)
      if (figure->EntreesObjets[n].construction == constructions::kPointLibreEspace)
        moved = static_cast<TNumeroObjet>(n);
    set.set(moved);
    x = &figure->ValeursObjets[figure->EntreesObjets[moved].indiceReels];
    MetAJourApresDeplacement(*figure, set);
  }
  ~DraggedFigure() {
    DETRUITFIGUREVU(figure);
    windowPainter.reset();
    platform::SetWindowDcBackend({});
  }
  DraggedFigure(const DraggedFigure&) = delete;
  DraggedFigure& operator=(const DraggedFigure&) = delete;

  // One frame of the point dragged to and fro: its seconds.
  double Frame(int step) {
    *x += (step % 2 == 0) ? 0.05 : -0.05;
    const auto t0 = std::chrono::steady_clock::now();
    MetAJourApresDeplacement(*figure, set);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
};

void BM_DragFrameOfTheHeaviestScriptAgainstQPainter(benchmark::State& state) {
  DraggedFigure dragged;
  const std::vector<Stroke> strokes = FinalStrokes(dragged.figure);
  QImage straight(800, 600, QImage::Format_RGB32);

  ::bench::PairedTimes times;
  int step = 0;
  for (auto _ : state) {
    const double ours = dragged.Frame(step++);
    times.Add(ours, Straight(straight, strokes));
  }
  times.Report(state, 1, "qpainter", true);
  state.counters["strokes"] = static_cast<double>(strokes.size());
}
BENCHMARK(BM_DragFrameOfTheHeaviestScriptAgainstQPainter)->Unit(benchmark::kMillisecond);

// One step of a view rotation on the same figure (the turn, which keeps the models and rebuilds
// occluders and drawables, then the double-buffered repaint) beside one drag frame, both in
// every iteration, so that the ratio comes from one run.
void BM_RotationStepOfTheHeaviestScriptBesideADragFrame(benchmark::State& state) {
  DraggedFigure dragged;
  double turn = 0, frame = 0;
  int step = 0;
  for (auto _ : state) {
    const Reel6 angle = (step % 2 == 0) ? 0.05 : -0.05;
    const auto t0 = std::chrono::steady_clock::now();
    TourneVue(*dragged.figure, 0, 0, 1, angle);
    PeintFigureDoubleTampon(*dragged.figure);
    turn += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    frame += dragged.Frame(step++);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rotation_ms"] = 1000 * turn / n;
  state.counters["frame_ms"] = 1000 * frame / n;
  state.counters["rotation_over_frame"] = turn / frame;
}
BENCHMARK(BM_RotationStepOfTheHeaviestScriptBesideADragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
