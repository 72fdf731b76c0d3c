#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <memory>
#include <vector>

#include "platform/device.h"

namespace platform::qt {

// Draws a device context's calls with a QPainter, in device pixels, without anti-aliasing
// for lines and fills, the way the Windows GDI drew them.
class PainterDevice : public Device {
 public:
  // An outside painter (kept by the caller) or none (a memory device until a bitmap comes).
  PainterDevice(QPainter* painter, const DeviceCaps& caps);
  ~PainterDevice() override;

  DeviceCaps Caps() const override { return caps_; }
  std::unique_ptr<Device> CreateCompatible() const override;
  bool SelectBitmap(DeviceContext& dc, Hbitmap bitmap) override;

  void Polyline(DeviceContext& dc, const Point* points, int count) override;
  void Polygon(DeviceContext& dc, const Point* points, int count) override;
  void Rectangle(DeviceContext& dc, const Rect& r) override;
  void RoundRect(DeviceContext& dc, const Rect& r, int ew, int eh) override;
  void Ellipse(DeviceContext& dc, const Rect& r) override;
  void Arc(DeviceContext& dc, const Rect& r, Point start, Point end) override;
  ColorRef SetPixel(DeviceContext& dc, Point p, ColorRef color) override;
  void Text(DeviceContext& dc, Point p, std::string_view cp1252, int font_height,
            int font_width) override;
  void PatBlt(DeviceContext& dc, const Rect& r, std::uint32_t rop, Hbrush brush) override;
  void FocusRect(DeviceContext& dc, const Rect& r) override;
  void BitBlt(DeviceContext& dc, const Rect& dest, DeviceContext& source, Point src,
              std::uint32_t rop) override;
  void StateChanged() override { dirty_ = true; }
  FontMeasure MeasureFont(DeviceContext& dc, int font_height, int font_width) override;
  int MeasureText(DeviceContext& dc, std::string_view cp1252, int font_height,
                  int font_width) override;

  // The memory image (the selected bitmap), or null.
  const QImage* image() const { return painter_ && owned_painter_ ? &image_ : nullptr; }

 protected:
  void SetPainter(QPainter* painter) {
    painter_ = painter;
    dirty_ = true;
  }
  QPainter* painter() const { return painter_; }
  DeviceCaps caps_;

 private:
  // Puts the context's pen, brush, modes and clip on the painter; false when nothing
  // should be drawn (no painter, or the R2_NOP mode).
  bool Apply(DeviceContext& dc);
  void Dot(DeviceContext& dc, Point p);
  bool Raster() const;

  QPainter* painter_ = nullptr;
  std::unique_ptr<QPainter> owned_painter_;
  QImage image_;
  bool dirty_ = true;
  bool nop_ = false;
  bool pen_null_ = false;
  int pen_width_ = 1;
  QColor pen_color_;
  std::vector<QPoint> points_;
};

}  // namespace platform::qt
