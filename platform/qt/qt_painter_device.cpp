/*
 * Carries out GDI-style drawing calls on a QPainter, either one lent by the caller or one the
 * device opens on a selected bitmap's pixels. Shape calls first run Apply, which copies the
 * context's pen, brush, raster mode and clip to the painter, but only when the dirty flag is set.
 * Calls that leave other settings on the painter set that flag again, so the next call restores
 * the context's state. The functions at the end wrap this device in contexts and use it to play
 * metafiles into images or SVG.
 */
#include "qt_painter_device.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QSvgGenerator>
#include <QBuffer>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"
#include "qt_fonts.h"

namespace platform::qt {

namespace {

QColor ToQColor(ColorRef c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

Qt::BrushStyle HatchPattern(int hatch) {
  switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

// Dash patterns in pixels for a one-pixel pen. Wide pens keep their style (Windows 3.x drew
// them solid): dashes grow with the width and dots are squares of the width.
QList<qreal> DashPattern(int style, int width) {
  double w = width;
  if (width <= 1) {
    switch (style) {
      case PS_DASH: return {18, 6};
      case PS_DOT: return {3, 3};
      case PS_DASHDOT: return {9, 6, 3, 6};
      default: return {9, 3, 3, 3, 3, 3};
    }
  }
  // Qt counts dash lengths in pen widths, hence the division. At width 4 the dash is max(18, 12) /
  // 4 = 4.5 and the gap max(6, 8) / 4 = 2, which draw as 18 and 8 pixels.
  double dash = std::max(18.0, 3 * w) / w, gap = std::max(6.0, 2 * w) / w;
  double small_gap = std::max(3.0, w) / w;
  switch (style) {
    case PS_DASH: return {dash, gap};
    case PS_DOT: return {1, 1};
    case PS_DASHDOT: return {dash, gap, 1, gap};
    default: return {dash, small_gap, 1, small_gap, 1, small_gap};
  }
}

// A device rectangle as Qt takes it, less inset on the right and bottom; corners far outside
// any surface are brought in so that the width and height fit an int.
QRect ToQRect(const Rect& r, int inset = 0) {
  // Limits each coordinate to 2^29 either way, so a difference is at most 2^30 and cannot
  // overflow.
  auto near = [](int v) { return std::clamp(v, -(1 << 29), 1 << 29); };
  int left = near(r.left);
  int top = near(r.top);
  return QRect(left, top, std::max(0, near(r.right) - left - inset),
               std::max(0, near(r.bottom) - top - inset));
}

// GDI leaves out the right and bottom edges of a shape.
QRect GdiRect(const Rect& r) { return ToQRect(r, 1); }

double Angle(double cx, double cy, double a, double b, Point p) {
  double dx = p.x - cx, dy = cy - p.y;  // y up
  if (a <= 0 || b <= 0) return std::atan2(dy, dx);
  // With radii 20 and 10, a point 20 right of and 10 above the centre gives atan2(1, 1), or 45
  // degrees, although its true direction is flatter.
  return std::atan2(dy / b, dx / a);  // the ellipse parameter of the radial's end
}

}  // namespace

PainterDevice::PainterDevice(QPainter* painter, const DeviceCaps& caps)
    : caps_(caps), painter_(painter) {}

PainterDevice::~PainterDevice() {
  // Members are destroyed in reverse order, so image_ goes before owned_painter_. The painter must
  // be ended here, while its image still exists.
  if (owned_painter_) owned_painter_->end();
}

std::unique_ptr<Device> PainterDevice::CreateCompatible() const {
  // The copy keeps the resolution and size but reports a raster display, and it draws nothing
  // until it gets a bitmap.
  DeviceCaps caps = caps_;
  caps.technology = DT_RASDISPLAY;
  return std::make_unique<PainterDevice>(nullptr, caps);
}

bool PainterDevice::SelectBitmap(DeviceContext&, Hbitmap bitmap) {
  BitmapInfo info;
  std::uint32_t* pixels = BitmapPixels(bitmap);
  // Both checks come before the old painter is ended, so a failed call leaves the earlier
  // selection in use.
  if (!pixels || !GetObject(bitmap, &info)) return false;
  if (painter_ && !owned_painter_) return false;  // a window or printer holds no bitmap
  if (owned_painter_) owned_painter_->end();
  // The image wraps the bitmap's own pixels without copying them: drawing changes the bitmap
  // directly, and the pixels must outlive the selection. Rows are 4 bytes per pixel with no
  // padding.
  image_ = QImage(reinterpret_cast<uchar*>(pixels), info.width, info.height, info.width * 4,
                  QImage::Format_RGB32);
  owned_painter_ = std::make_unique<QPainter>(&image_);
  painter_ = owned_painter_.get();
  dirty_ = true;
  return true;
}

bool PainterDevice::Raster() const {
  return painter_ && painter_->paintEngine() &&
         painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

bool PainterDevice::Apply(DeviceContext& dc) {
  if (!painter_) return false;
  // The painter still holds the settings of the last full pass, so only the remembered R2_NOP
  // result matters.
  if (!dirty_) return !nop_;
  dirty_ = false;
  const DcState& s = dc.state;
  ResolvedPen rp = dc.Pen();
  const LogBrush* lb = LookupBrush(s.brush);
  QColor pen_color = ToQColor(rp.color);
  QColor brush_color = lb ? ToQColor(lb->color) : QColor(Qt::white);

  using M = QPainter::CompositionMode;
  M mode = QPainter::CompositionMode_SourceOver;
  nop_ = false;
  switch (s.rop2) {
    // Black and white need no raster operation: both colours are replaced and painted normally,
    // which works on any engine.
    case R2_BLACK: pen_color = brush_color = Qt::black; break;
    case R2_WHITE: pen_color = brush_color = Qt::white; break;
    case R2_NOP: nop_ = true; break;
    case R2_NOT: mode = M::RasterOp_NotDestination; break;
    case R2_XORPEN: mode = M::RasterOp_SourceXorDestination; break;
    case R2_NOTXORPEN: mode = M::RasterOp_NotSourceXorDestination; break;
    case R2_MASKPEN: mode = M::RasterOp_SourceAndDestination; break;
    case R2_MERGEPEN: mode = M::RasterOp_SourceOrDestination; break;
    case R2_NOTCOPYPEN: mode = M::RasterOp_NotSource; break;
    case R2_NOTMASKPEN: mode = M::RasterOp_NotSourceOrNotDestination; break;
    case R2_NOTMERGEPEN: mode = M::RasterOp_NotSourceAndNotDestination; break;
    case R2_MASKNOTPEN: mode = M::RasterOp_NotSourceAndDestination; break;
    case R2_MASKPENNOT: mode = M::RasterOp_SourceAndNotDestination; break;
    case R2_MERGENOTPEN: mode = M::RasterOp_NotSourceOrDestination; break;
    case R2_MERGEPENNOT: mode = M::RasterOp_SourceOrNotDestination; break;
    default: break;
  }
  // An engine without raster operations paints the plain colours instead.
  if (mode != M::CompositionMode_SourceOver && !Raster()) mode = M::CompositionMode_SourceOver;
  painter_->setCompositionMode(mode);
  painter_->setRenderHint(QPainter::Antialiasing, false);

  pen_null_ = rp.style == PS_NULL;
  pen_width_ = rp.width;
  pen_color_ = pen_color;
  if (pen_null_) {
    painter_->setPen(Qt::NoPen);
  } else {
    QPen pen(pen_color);
    pen.setWidth(rp.width);
    bool styled = rp.style >= PS_DASH && rp.style <= PS_DASHDOTDOT;
    if (styled) pen.setDashPattern(DashPattern(rp.style, rp.width));
    // Flat caps keep dashes from growing into the gaps, which round caps would do by half the pen
    // width at each end.
    if (rp.width <= 1 || styled) {
      pen.setCapStyle(Qt::FlatCap);
      pen.setJoinStyle(Qt::MiterJoin);
    } else {
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
    }
    painter_->setPen(pen);
  }

  if (!lb || lb->style == BS_NULL)
    painter_->setBrush(Qt::NoBrush);
  else if (lb->style == BS_HATCHED)
    painter_->setBrush(QBrush(brush_color, HatchPattern(lb->hatch)));
  else
    painter_->setBrush(QBrush(brush_color));
  // The background shows only in the gaps of styled pens and hatched brushes (text fills its
  // own): elsewhere the painter stays transparent, whose lines the raster engine draws a
  // tenth faster.
  const bool motif = (!pen_null_ && rp.style >= PS_DASH && rp.style <= PS_DASHDOTDOT) || (lb && lb->style == BS_HATCHED);
  const Qt::BGMode fond = s.bk_mode == OPAQUE && motif ? Qt::OpaqueMode : Qt::TransparentMode;
  if (painter_->backgroundMode() != fond) painter_->setBackgroundMode(fond);
  painter_->setBackground(ToQColor(s.bk_color));
  // The clip's right and bottom are exclusive, so no inset applies: 10 to 20 lets ten pixels
  // through.
  if (s.clipped)
    painter_->setClipRect(ToQRect(s.clip));
  else
    painter_->setClipping(false);
  // Even under R2_NOP the painter has been set up in full, because text, pixel, focus and blit
  // calls ignore this result and still depend on the clip.
  return !nop_;
}

void PainterDevice::Dot(DeviceContext&, Point p) {
  // An aliased circle a few pixels across covers fewer pixels than its width: small dots
  // are squares.
  if (pen_width_ <= 3) {
    // Width 3 at x = 10 covers pixels 9 to 11; width 2 cannot be centred and covers 10 and 11.
    const int w = std::max(pen_width_, 1);
    painter_->fillRect(QRect(p.x - (w - 1) / 2, p.y - (w - 1) / 2, w, w), pen_color_);
    return;
  }
  // The dirty flag stays clear here, so the pen and brush must be put back for the next shape.
  QBrush brush = painter_->brush();
  QPen pen = painter_->pen();
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(pen_color_);
  double r = pen_width_ / 2.0;
  // The half pixel moves the centre to the middle of pixel p: width 5 at x = 10 spans 8.0 to 13.0,
  // that is pixels 8 to 12.
  painter_->drawEllipse(QRectF(p.x - r + 0.5, p.y - r + 0.5, pen_width_, pen_width_));
  painter_->setPen(pen);
  painter_->setBrush(brush);
}

void PainterDevice::Polyline(DeviceContext& dc, const Point* points, int count) {
  // Apply must come first, since it is what updates pen_null_.
  if (!Apply(dc) || pen_null_ || count < 2) return;
  if (count == 2) {
    // A line of no length still leaves a mark the size of the pen.
    if (points[0] == points[1])
      Dot(dc, points[0]);
    else
      painter_->drawLine(QPoint(points[0].x, points[0].y), QPoint(points[1].x, points[1].y));
    return;
  }
  // The buffer is a member so that its storage is reused between calls.
  points_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) points_[static_cast<std::size_t>(i)] = {points[i].x, points[i].y};
  painter_->drawPolyline(points_.data(), count);
}

void PainterDevice::Polygon(DeviceContext& dc, const Point* points, int count) {
  // Unlike Polyline, a null pen does not stop this call, as the interior may still be filled.
  if (!Apply(dc) || count < 2) return;
  points_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) points_[static_cast<std::size_t>(i)] = {points[i].x, points[i].y};
  painter_->drawPolygon(points_.data(), count,
                        dc.state.poly_fill_mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
}

void PainterDevice::Rectangle(DeviceContext& dc, const Rect& r) {
  if (!Apply(dc) || r.right <= r.left || r.bottom <= r.top) return;
  painter_->drawRect(GdiRect(r));
}

void PainterDevice::RoundRect(DeviceContext& dc, const Rect& r, int ew, int eh) {
  if (!Apply(dc) || r.right <= r.left || r.bottom <= r.top) return;
  // The corner sizes are full ellipse diameters, while Qt takes radii.
  painter_->drawRoundedRect(GdiRect(r), ew / 2.0, eh / 2.0, Qt::AbsoluteSize);
}

void PainterDevice::Ellipse(DeviceContext& dc, const Rect& r) {
  if (!Apply(dc) || r.right <= r.left || r.bottom <= r.top) return;
  painter_->drawEllipse(GdiRect(r));
}

void PainterDevice::Arc(DeviceContext& dc, const Rect& r, Point start, Point end) {
  if (!Apply(dc) || pen_null_ || r.right <= r.left || r.bottom <= r.top) return;
  // The centre and radii come from the same inset box that Ellipse uses, so an arc lies on the
  // outline of the ellipse with the same bounds.
  QRect q = GdiRect(r);
  double a = q.width() / 2.0, b = q.height() / 2.0;
  double cx = q.left() + a, cy = q.top() + b;
  double from = Angle(cx, cy, a, b, start) * 180 / std::numbers::pi;
  double to = Angle(cx, cy, a, b, end) * 180 / std::numbers::pi;
  double span = to - from;
  while (span <= 0) span += 360;  // counter-clockwise; equal radials give the whole ellipse
  // Qt takes sixteenths of a degree, counter-clockwise from three o'clock. From 90 to 0 degrees
  // the span is -90, raised to 270 and passed as 4320.
  painter_->drawArc(q, static_cast<int>(std::lround(from * 16)),
                    static_cast<int>(std::lround(span * 16)));
}

ColorRef PainterDevice::SetPixel(DeviceContext& dc, Point p, ColorRef color) {
  if (!painter_) return 0xFFFFFFFFu;
  // The result is ignored because a pixel does not obey the raster mode; the call is needed for
  // the clip.
  Apply(dc);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->fillRect(QRect(p.x, p.y, 1, 1), ToQColor(color));
  dirty_ = true;
  // Returns the colour asked for, not one read back, even if the clip hid the pixel.
  return color;
}

void PainterDevice::Text(DeviceContext& dc, Point p, std::string_view bytes, int font_height,
                         int font_width) {
  if (!painter_) return;
  Apply(dc);
  const LogFont* lf = LookupFont(dc.state.font);
  LogFont fallback;
  const ResolvedFont& f = ResolveFont(lf ? *lf : fallback, font_height, font_width);
  QString text = TextFor(f, bytes);
  painter_->setFont(f.font);
  unsigned align = dc.state.text_align;
  // TA_CENTER contains the TA_RIGHT bit, so the whole value is compared and centring is tested
  // before right alignment. TA_BASELINE and TA_BOTTOM overlap in the same way below.
  const bool centred = (align & TA_CENTER) == TA_CENTER;
  const bool opaque = dc.state.bk_mode == OPAQUE;
  // Only a centred, right-aligned or opaque text needs its width: a label at every frame of
  // a drag is neither, and measuring shapes it a second time.
  const double advance = centred || (align & TA_RIGHT) || opaque
                             ? painter_->fontMetrics().horizontalAdvance(text) * f.scale_x
                             : 0;
  double x = p.x;
  if (centred)
    x -= advance / 2;
  else if (align & TA_RIGHT)
    x -= advance;
  // Without a vertical flag the reference point is the top of the cell, so only the other two
  // cases move it.
  double top = p.y;
  if ((align & TA_BASELINE) == TA_BASELINE)
    top -= f.ascent;
  else if (align & TA_BOTTOM)
    top -= f.ascent + f.descent;
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (opaque)
    painter_->fillRect(QRectF(x, top, advance, f.ascent + f.descent), ToQColor(dc.state.bk_color));
  painter_->setPen(ToQColor(dc.state.text_color));
  painter_->setBackgroundMode(dc.state.bk_mode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
  QTransform saved = painter_->worldTransform();
  // Text is drawn at the origin and placed by the matrix, so the horizontal stretch cannot shift
  // its start. The saved transform is multiplied on the right and thus applies after this one,
  // keeping any transform the caller had set.
  painter_->setWorldTransform(QTransform(f.scale_x, 0, 0, 1, x, top + f.ascent) * saved);
  painter_->drawText(QPointF(0, 0), text);
  painter_->setWorldTransform(saved);
  // The composition mode, pen and background mode no longer match what Apply set.
  dirty_ = true;
}

FontMeasure PainterDevice::MeasureFont(DeviceContext& dc, int font_height, int font_width) {
  const LogFont* lf = LookupFont(dc.state.font);
  const LogFont fallback;
  const ResolvedFont& f = ResolveFont(lf ? *lf : fallback, font_height, font_width);
  const QFontMetricsF m(f.font);
  FontMeasure r;
  r.ascent = static_cast<int>(std::lround(f.ascent));
  r.descent = static_cast<int>(std::lround(f.descent));
  // Adding the rounded parts keeps height equal to ascent plus descent: 14.4 and 3.4 give 14 + 3 =
  // 17, whereas rounding their sum would give 18.
  r.height = r.ascent + r.descent;
  r.internal_leading = std::max(0, r.height - f.font.pixelSize());
  r.external_leading = std::max(0, static_cast<int>(std::lround(m.leading())));
  r.ave_char_width = std::max(1, static_cast<int>(std::lround(m.averageCharWidth() * f.scale_x)));
  // The average is the lower bound, so the maximum cannot be smaller than it.
  r.max_char_width = std::max(r.ave_char_width, static_cast<int>(std::lround(m.maxWidth() * f.scale_x)));
  return r;
}

// Works without a painter, so a device with no surface can still lay out text. Advances are stored
// in the shared font entry and serve other devices using the same font.
int PainterDevice::MeasureText(DeviceContext& dc, std::string_view bytes, int font_height,
                               int font_width) {
  const LogFont* lf = LookupFont(dc.state.font);
  const LogFont fallback;
  const ResolvedFont& f = ResolveFont(lf ? *lf : fallback, font_height, font_width);
  auto it = f.advances.find(std::string(bytes));
  if (it == f.advances.end()) {
    // Labels repeat from frame to frame; a font that met many texts starts again.
    if (f.advances.size() >= 4096) f.advances.clear();
    it = f.advances.emplace(std::string(bytes), QFontMetricsF(f.font).horizontalAdvance(TextFor(f, bytes))).first;
  }
  // The stretch is applied before rounding: an advance of 50.5 at 0.75 is 37.875 and returns 38.
  return static_cast<int>(std::lround(it->second * f.scale_x));
}

void PainterDevice::PatBlt(DeviceContext& dc, const Rect& r, std::uint32_t rop, Hbrush brush) {
  if (!painter_) return;
  // Called for the clip alone; the raster mode is replaced below, so R2_NOP does not suppress a
  // fill.
  Apply(dc);
  QRect q = ToQRect(r);
  if (q.isEmpty()) return;
  using M = QPainter::CompositionMode;
  const LogBrush* lb = LookupBrush(brush);
  auto fill_brush = [&] {
    if (!lb || lb->style == BS_NULL) return;
    if (lb->style == BS_HATCHED) {
      // The background colour goes down first, so a hatched fill covers the old pixels whatever
      // the background mode.
      painter_->fillRect(q, ToQColor(dc.state.bk_color));
      painter_->fillRect(q, QBrush(ToQColor(lb->color), HatchPattern(lb->hatch)));
    } else {
      painter_->fillRect(q, ToQColor(lb->color));
    }
  };
  painter_->setCompositionMode(M::CompositionMode_SourceOver);
  switch (rop) {
    case PATCOPY: fill_brush(); break;
    case BLACKNESS: painter_->fillRect(q, Qt::black); break;
    case WHITENESS: painter_->fillRect(q, Qt::white); break;
    case DSTINVERT:
      if (Raster()) {
        painter_->setCompositionMode(M::RasterOp_NotDestination);
        // This mode inverts the destination and ignores the source, so the colour has no effect.
        // Without raster support the area is left unchanged.
        painter_->fillRect(q, Qt::black);
      }
      break;
    case PATINVERT:
      if (Raster() && lb && lb->style != BS_NULL) {
        painter_->setCompositionMode(M::RasterOp_SourceXorDestination);
        painter_->fillRect(q, ToQColor(lb->color));
      }
      break;
    // Any other operation code draws nothing.
    default: break;
  }
  dirty_ = true;
}

void PainterDevice::FocusRect(DeviceContext& dc, const Rect& r) {
  if (!painter_ || r.right <= r.left || r.bottom <= r.top) return;
  Apply(dc);
  // XOR with white inverts the pixels, so drawing the same rectangle again erases it. Where XOR is
  // unavailable, grey dots are drawn, and a repeat does not remove them.
  QPen pen(Raster() ? QColor(Qt::white) : QColor(Qt::gray));
  pen.setWidth(1);
  pen.setDashPattern({1, 1});
  pen.setCapStyle(Qt::FlatCap);
  painter_->setPen(pen);
  painter_->setBrush(Qt::NoBrush);
  if (Raster()) painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_->drawRect(GdiRect(r));
  dirty_ = true;
}

void PainterDevice::BitBlt(DeviceContext& dc, const Rect& dest, DeviceContext& source, Point src,
                           std::uint32_t rop) {
  auto* from = dynamic_cast<PainterDevice*>(&source.device());
  // Only a device of this class with a selected bitmap can be read; any other source makes the
  // call do nothing.
  const QImage* image = from ? from->image() : nullptr;
  if (!painter_ || !image) return;
  Apply(dc);
  using M = QPainter::CompositionMode;
  M mode = M::CompositionMode_SourceOver;
  switch (rop) {
    case SRCINVERT: mode = M::RasterOp_SourceXorDestination; break;
    case SRCAND: mode = M::RasterOp_SourceAndDestination; break;
    case SRCPAINT: mode = M::RasterOp_SourceOrDestination; break;
    case NOTSRCCOPY: mode = M::RasterOp_NotSource; break;
    // SRCCOPY and codes not listed are plain copies.
    default: break;
  }
  if (!Raster()) mode = M::CompositionMode_SourceOver;
  // A second view of the pixels: reading does not disturb the painter that draws them.
  QImage view(image->constBits(), image->width(), image->height(), image->bytesPerLine(),
              image->format());
  painter_->setCompositionMode(mode);
  QRect target = ToQRect(dest);
  // The source area takes its size from the target, so pixels are copied one to one without
  // stretching.
  painter_->drawImage(target, view, QRect(src.x, src.y, target.width(), target.height()));
  dirty_ = true;
}

// Public entry points.

namespace {

DeviceCaps CapsOf(const QPaintDevice* device) {
  DeviceCaps c;
  if (!device) return c;
  c.width_px = device->width();
  c.height_px = device->height();
  c.width_mm = device->widthMM();
  c.height_mm = device->heightMM();
  c.dpi_x = device->logicalDpiX();
  c.dpi_y = device->logicalDpiY();
  // A device reporting no depth is treated as 32-bit.
  c.bits_pixel = device->depth() > 0 ? device->depth() : 32;
  return c;
}

}  // namespace

// The painter is only borrowed: it must outlive the context and stays active when the context is
// deleted.
Hdc CreatePainterDC(QPainter* painter, const DeviceCaps& caps) {
  if (!painter) return Hdc();
  return CreateDeviceDC(std::make_unique<PainterDevice>(painter, caps));
}

Hdc CreatePainterDC(QPainter* painter) {
  // Tested here as well because the painter is dereferenced to reach its device.
  if (!painter) return Hdc();
  return CreatePainterDC(painter, CapsOf(painter->device()));
}

Hdc CreateMemoryDC() { return CreateDeviceDC(std::make_unique<PainterDevice>(nullptr, DeviceCaps{})); }

QImage BitmapToImage(Hbitmap bitmap) {
  BitmapInfo info;
  std::uint32_t* pixels = BitmapPixels(bitmap);
  if (!pixels || !GetObject(bitmap, &info)) return {};
  return QImage(reinterpret_cast<const uchar*>(pixels), info.width, info.height, info.width * 4,
                QImage::Format_RGB32)
      .copy();
}

bool PlayMetaFileInto(QPainter* painter, Hmetafile metafile, const QRect& target) {
  Hdc dc = CreatePainterDC(painter);
  if (!dc) return false;
  // The mode is set before the extents because GDI ignores them in fixed mapping modes. Equal
  // window and viewport extents start at one unit per pixel; a metafile that sets its own window
  // extent is then scaled to fill the target.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExt(dc, target.width(), target.height());
  SetViewportExt(dc, target.width(), target.height());
  SetViewportOrg(dc, target.left(), target.top());
  bool ok = PlayMetaFile(dc, metafile);
  DeleteDC(dc);
  return ok;
}

QImage RenderMetaFile(Hmetafile metafile, int width, int height, QColor background) {
  // A size of zero would make a null image that cannot be painted on, so each side is at least one
  // pixel.
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  // The result is not checked: if playback fails, the image keeps the background and whatever was
  // drawn before.
  PlayMetaFileInto(&painter, metafile, image.rect());
  painter.end();
  return image;
}

QByteArray RenderMetaFileSvg(Hmetafile metafile, int width, int height) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(width, height));
  // The view box equals the size, so one drawing unit is one SVG pixel.
  svg.setViewBox(QRect(0, 0, width, height));
  QPainter painter(&svg);
  PlayMetaFileInto(&painter, metafile, QRect(0, 0, width, height));
  // Ending the painter is what makes the generator write the document into the buffer, so it must
  // happen before the bytes are returned.
  painter.end();
  return out;
}

}  // namespace platform::qt
