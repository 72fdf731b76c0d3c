#include <QImage>
#include <QPainter>
#include <map>
#include <memory>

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
  int users = 0;
};

std::map<std::uint32_t, Backing>& Backings() {
  static std::map<std::uint32_t, Backing> backings;
  return backings;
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
  Backing& b = Backings()[window.value];
  QSize size(std::max(1, widget->width()), std::max(1, widget->height()));
  if (b.image.size() != size && b.users == 0) {
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!b.image.isNull()) {
      QPainter copy(&grown);
      copy.drawImage(0, 0, b.image);
    }
    b.image = grown;
  }
  if (b.users++ == 0) {
    b.painter = std::make_unique<QPainter>(&b.image);
  }
  DeviceCaps caps = WindowCaps(widget);
  return CreateDeviceDC(std::make_unique<PainterDevice>(b.painter.get(), caps));
}

void Release(Hwnd window, Hdc dc, bool painting) {
  DeleteDC(dc);
  auto it = Backings().find(window.value);
  if (it == Backings().end()) return;
  if (--it->second.users == 0) it->second.painter.reset();
  // Drawing outside a repaint shows at the next frame.
  if (!painting)
    if (WindowWidget* widget = WindowWidget::FromHwnd(window)) widget->update();
}

void Show(Hwnd window, QPainter& painter, const Rect& area) {
  auto it = Backings().find(window.value);
  if (it == Backings().end() || it->second.image.isNull()) return;
  QRect r(area.left, area.top, area.right - area.left, area.bottom - area.top);
  painter.drawImage(r, it->second.image, r);
}

Rect current_area;
QPainter* current_painter = nullptr;

}  // namespace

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
