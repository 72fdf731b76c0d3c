#pragma once

// The backend side of a device context: the state a context holds and the interface that
// a drawing backend (null, Qt painter) implements. Callers use gdi.h; backends use this.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/export.h"
#include "platform/gdi.h"
#include "platform/types.h"

namespace platform {

struct DcState {
  Hpen pen;
  Hbrush brush;
  Hfont font;
  Hbitmap bitmap;
  ColorRef text_color = Rgb(0, 0, 0);
  ColorRef bk_color = Rgb(255, 255, 255);
  int bk_mode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int poly_fill_mode = ALTERNATE;
  unsigned text_align = 0;
  int map_mode = MM_TEXT;
  Point window_org{0, 0};
  Point window_ext{1, 1};
  Point viewport_org{0, 0};
  Point viewport_ext{1, 1};
  Point position{0, 0};  // logical
  bool clipped = false;
  Rect clip{};  // device units, valid when clipped
};

// Device capabilities a backend answers for GetDeviceCaps.
struct DeviceCaps {
  int technology = DT_RASDISPLAY;
  int width_px = 1024;
  int height_px = 768;
  int width_mm = 271;
  int height_mm = 203;
  int dpi_x = 96;
  int dpi_y = 96;
  int bits_pixel = 32;
};

class DeviceContext;

// What a device measures of a font, in device units.
struct FontMeasure {
  int height = 0;  // the cell: ascent + descent
  int ascent = 0;
  int descent = 0;
  int internal_leading = 0;
  int external_leading = 0;
  int ave_char_width = 0;
  int max_char_width = 0;
};

// Pens, brushes and fonts resolved for drawing, in device units.
struct ResolvedPen {
  int style = PS_SOLID;
  int width = 1;  // device pixels, at least 1
  ColorRef color = 0;
};

class PLATFORM_API Device {
 public:
  virtual ~Device();
  virtual DeviceCaps Caps() const = 0;
  // A memory device compatible with this one (CreateCompatibleDC).
  virtual std::unique_ptr<Device> CreateCompatible() const = 0;
  // Memory devices draw into the selected bitmap; false when the device cannot.
  virtual bool SelectBitmap(DeviceContext& dc, Hbitmap bitmap) = 0;

  // Primitives, in device coordinates, with the context's current state.
  virtual void Polyline(DeviceContext& dc, const Point* points, int count) = 0;
  virtual void Polygon(DeviceContext& dc, const Point* points, int count) = 0;
  // Rectangles are left/top inclusive, right/bottom exclusive, normalised.
  virtual void Rectangle(DeviceContext& dc, const Rect& r) = 0;
  virtual void RoundRect(DeviceContext& dc, const Rect& r, int ew, int eh) = 0;
  virtual void Ellipse(DeviceContext& dc, const Rect& r) = 0;
  virtual void Arc(DeviceContext& dc, const Rect& r, Point start, Point end) = 0;
  virtual ColorRef SetPixel(DeviceContext& dc, Point p, ColorRef color) = 0;
  // font_height and font_width are the logical font's sizes in device units.
  virtual void Text(DeviceContext& dc, Point p, std::string_view cp1252, int font_height,
                    int font_width) = 0;
  virtual void PatBlt(DeviceContext& dc, const Rect& r, std::uint32_t rop, Hbrush brush) = 0;
  virtual void FocusRect(DeviceContext& dc, const Rect& r) = 0;
  virtual void BitBlt(DeviceContext& dc, const Rect& dest, DeviceContext& source, Point src,
                      std::uint32_t rop) = 0;
  // Called when the state changed in a way that painting caches depend on.
  virtual void StateChanged() {}
  // The selected font's sizes and a text's advance, in device units, font sizes as for Text.
  // The default is a fixed model with no glyph data: the cell is the font height (16 when 0),
  // every glyph is the average width (the font's, else two fifths of the cell) and capitals
  // half as wide again, which is the widest.
  virtual FontMeasure MeasureFont(DeviceContext& dc, int font_height, int font_width);
  virtual int MeasureText(DeviceContext& dc, std::string_view cp1252, int font_height,
                          int font_width);
};

class MetaRecorder;

class PLATFORM_API DeviceContext {
 public:
  explicit DeviceContext(std::unique_ptr<Device> device);
  ~DeviceContext();

  Device& device() { return *device_; }
  const Device& device() const { return *device_; }
  DcState state;

  // Mapping of the current state.
  Point ToDevice(Point logical) const;
  Point ToLogical(Point device) const;
  int ScaleX(int length) const;  // a logical length along x in device units (absolute)
  int ScaleY(int length) const;
  ResolvedPen Pen() const;
  bool flips_x() const;
  bool flips_y() const;

  MetaRecorder* recorder = nullptr;  // set for a metafile context
  std::unique_ptr<MetaRecorder> owned_recorder;
  std::vector<DcState> saved;  // SaveDC stack

 private:
  std::unique_ptr<Device> device_;
};

// The context behind a handle; nullptr for an unknown one.
PLATFORM_API DeviceContext* LookupDC(Hdc dc);
// A new context around a backend device.
PLATFORM_API Hdc CreateDeviceDC(std::unique_ptr<Device> device);
// The null backend: draws nothing, answers a 96 dpi screen.
PLATFORM_API std::unique_ptr<Device> MakeNullDevice(DeviceCaps caps = {});

// The device behind memory contexts compatible with the screen (CreateCompatibleDC(0)):
// the null device unless a backend installs its own.
using DeviceFactory = std::unique_ptr<Device> (*)();
PLATFORM_API void SetScreenDeviceFactory(DeviceFactory factory);
PLATFORM_API std::unique_ptr<Device> MakeScreenDevice();

// Logical descriptions behind object handles, for backends; nullptr when the handle is not one.
PLATFORM_API const LogPen* LookupPen(Hgdiobj object);
PLATFORM_API const LogBrush* LookupBrush(Hgdiobj object);
PLATFORM_API const LogFont* LookupFont(Hgdiobj object);
PLATFORM_API const Rect* LookupRegion(Hgdiobj object);

}  // namespace platform
