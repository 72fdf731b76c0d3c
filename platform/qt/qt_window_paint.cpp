#include <QImage>
#include <QPainter>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "platform/qt_backend.h"
#include "platform/qt_window_widget.h"
#include "qt_painter_device.h"
#include "qt_window_paint.h"

namespace platform::qt {

namespace {

// What a window shows: its contexts draw here, and its widget copies it to the screen, also
// while the program waits inside a message and cannot repaint.
struct Backing {
  QImage image;
  std::unique_ptr<QPainter> painter;
  std::vector<std::uint32_t> dcs;  // the contexts open on the image
};

std::map<std::uint32_t, std::unique_ptr<Backing>>& Backings() {
  static std::map<std::uint32_t, std::unique_ptr<Backing>> backings;
  return backings;
}

// Backings of destroyed windows that still have open contexts; each goes with its last one.
std::vector<std::unique_ptr<Backing>>& Orphans() {
  static std::vector<std::unique_ptr<Backing>> orphans;
  return orphans;
}

// Takes dc off the backing; false when it was not one of its contexts.
bool Forget(Backing& b, Hdc dc) {
  auto it = std::find(b.dcs.begin(), b.dcs.end(), dc.value);
  if (it == b.dcs.end()) return false;
  b.dcs.erase(it);
  if (b.dcs.empty()) b.painter.reset();
  return true;
}

DeviceCaps WindowCaps(const QWidget* w) {
  DeviceCaps c;
  c.width_px = w->width();
  c.height_px = w->height();
  c.width_mm = w->widthMM();
  c.height_mm = w->heightMM();
  c.dpi_x = w->logicalDpiX();
  c.dpi_y = w->logicalDpiY();
  return c;
}

Hdc Make(Hwnd window, bool) {
  WindowWidget* widget = WindowWidget::FromHwnd(window);
  if (!widget) return Hdc();
  std::unique_ptr<Backing>& slot = Backings()[window.value];
  if (!slot) slot = std::make_unique<Backing>();
  Backing& b = *slot;
  QSize size(std::max(1, widget->width()), std::max(1, widget->height()));
  if (b.image.size() != size && b.dcs.empty()) {
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!b.image.isNull()) {
      QPainter copy(&grown);
      copy.drawImage(0, 0, b.image);
    }
    b.image = grown;
  }
  if (b.dcs.empty()) b.painter = std::make_unique<QPainter>(&b.image);
  Hdc dc = CreateDeviceDC(std::make_unique<PainterDevice>(b.painter.get(), WindowCaps(widget)));
  if (dc)
    b.dcs.push_back(dc.value);
  else if (b.dcs.empty())
    b.painter.reset();
  return dc;
}

void Release(Hwnd window, Hdc dc, bool painting) {
  DeleteDC(dc);
  auto it = Backings().find(window.value);
  if (it != Backings().end() && Forget(*it->second, dc)) {
    // Drawing outside a repaint shows at the next frame.
    if (!painting)
      if (WindowWidget* widget = WindowWidget::FromHwnd(window)) widget->update();
    return;
  }
  auto& orphans = Orphans();
  for (auto o = orphans.begin(); o != orphans.end(); ++o) {
    if (!Forget(**o, dc)) continue;
    if ((*o)->dcs.empty()) orphans.erase(o);
    return;
  }
}

void Show(Hwnd window, QPainter& painter, const Rect& area) {
  auto it = Backings().find(window.value);
  if (it == Backings().end() || it->second->image.isNull()) return;
  QRect r(area.left, area.top, area.right - area.left, area.bottom - area.top);
  painter.drawImage(r, it->second->image, r);
}

Rect current_area;
QPainter* current_painter = nullptr;

}  // namespace

void ForgetWindowBacking(Hwnd window) {
  auto it = Backings().find(window.value);
  if (it == Backings().end()) return;
  // A context still open draws on into the image until it is released.
  if (!it->second->dcs.empty()) Orphans().push_back(std::move(it->second));
  Backings().erase(it);
}

void InstallWindowPainting() {
  SetWindowDcBackend({&Make, &Release});
  PaintHook hook;
  hook.begin = [](Hwnd, QPainter& painter, const Rect& area) {
    current_painter = &painter;
    current_area = area;
  };
  hook.end = [](Hwnd window) {
    if (current_painter) Show(window, *current_painter, current_area);
    current_painter = nullptr;
  };
  hook.whileBusy = [](Hwnd window, QPainter& painter, const Rect& area) {
    Show(window, painter, area);
  };
  SetPaintHook(std::move(hook));
}

}  // namespace platform::qt
