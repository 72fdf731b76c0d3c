/*
 * Implements GDI-style drawing on device contexts, each pairing a Device that renders with a
 * DcState that holds the selected objects, colours, mapping and clip. A call finds its context
 * through a shared handle table and gives a failure value when the handle is unknown. Drawing
 * calls take logical coordinates: without a recorder these are mapped to device units and passed
 * to the Device, and with one they are mostly written to the metafile unmapped. The clip is stored
 * in device units but the current position in logical units, so a later change of mapping moves
 * the position on the surface and leaves the clip where it was.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "gdi_internal.h"
#include "metafile_recorder.h"
#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/metafile.h"

namespace platform {

Device::~Device() = default;

// Estimates metrics from the height alone, for devices that do not override it. A height of zero
// or less counts as 16, which gives ascent (64 + 2) / 5 = 13, descent 3, internal leading 3,
// average width (32 + 2) / 5 = 6 and maximum width 9.
FontMeasure Device::MeasureFont(DeviceContext&, int font_height, int font_width) {
  FontMeasure m;
  m.height = font_height > 0 ? font_height : 16;
  m.ascent = (m.height * 4 + 2) / 5;
  // Taken as the remainder, so ascent and descent add up to the height whatever the rounding did.
  m.descent = m.height - m.ascent;
  m.internal_leading = m.height / 5;
  // The lower bound matters for tiny fonts: height 1 gives (2 + 2) / 5 = 0, which would make text
  // take no room.
  m.ave_char_width = font_width > 0 ? font_width : std::max(1, (m.height * 2 + 2) / 5);
  m.max_char_width = m.ave_char_width + m.ave_char_width / 2;
  return m;
}

// Adds up widths from MeasureFont, with A to Z at the maximum width: "Ab" at the default height is
// 9 + 6 = 15. It counts bytes, so a multi-byte character is as wide as several.
int Device::MeasureText(DeviceContext& dc, std::string_view text, int font_height, int font_width) {
  const FontMeasure m = MeasureFont(dc, font_height, font_width);
  int width = 0;
  for (char c : text) width += c >= 'A' && c <= 'Z' ? m.max_char_width : m.ave_char_width;
  return width;
}

// Starts with stock objects selected, so drawing works before the first SelectObject.
// GetStockObject creates them on first use.
DeviceContext::DeviceContext(std::unique_ptr<Device> device) : device_(std::move(device)) {
  state.pen = GetStockObject(BLACK_PEN);
  state.brush = GetStockObject(WHITE_BRUSH);
  state.font = GetStockObject(SYSTEM_FONT);
}

DeviceContext::~DeviceContext() = default;

namespace {

// Coordinates that metafile records keep pushing saturate instead of wrapping.
int Saturate(long long v) { return static_cast<int>(std::clamp(v, -2147483647LL, 2147483647LL)); }

// The parameters are wider than int, so the sum of two int coordinates is exact before it is cut
// to range.
int Add(long long a, long long b) { return Saturate(a + b); }

// a * b / c rounded to the nearest, halves away from zero, as MulDiv does.
int MulDiv(long long a, long long b, long long c) {
  // A zero extent collapses the axis to 0 instead of dividing by zero.
  if (c == 0) return 0;
  // Cutting both factors to the int range first keeps the product below 2^63, so it cannot
  // overflow.
  long long n = Saturate(a) * static_cast<long long>(Saturate(b));
  bool negative = (n < 0) != (c < 0);
  long long magnitude = std::llabs(n), divisor = std::llabs(c);
  // Adds one when the remainder is at least half the divisor, compared without doubling it. For 7
  // / 2 this is 3 + (1 >= 1) = 4, and since the sign is put back afterwards, -7 / 2 gives -4.
  long long q = magnitude / divisor + (magnitude % divisor >= divisor - magnitude % divisor);
  return Saturate(negative ? -q : q);
}

}  // namespace

// Subtracts the window origin, scales by viewport extent over window extent, then adds the
// viewport origin. With window origin 10 and extent 100, viewport origin 5 and extent 200, x = 30
// becomes 20 * 200 / 100 + 5 = 45.
Point DeviceContext::ToDevice(Point p) const {
  const DcState& s = state;
  // Widened before subtracting, because the difference of two ints may not fit an int.
  long long dx = static_cast<long long>(p.x) - s.window_org.x;
  long long dy = static_cast<long long>(p.y) - s.window_org.y;
  // Equal extents mean a scale of one, so the offset alone is enough, as in MM_TEXT.
  if (s.window_ext.x == s.viewport_ext.x && s.window_ext.y == s.viewport_ext.y)
    return {Add(dx, s.viewport_org.x), Add(dy, s.viewport_org.y)};
  return {Add(MulDiv(dx, s.viewport_ext.x, s.window_ext.x), s.viewport_org.x),
          Add(MulDiv(dy, s.viewport_ext.y, s.window_ext.y), s.viewport_org.y)};
}

// Inverse of ToDevice: with the same numbers, 45 goes back to 40 * 100 / 200 + 10 = 30. Both
// directions round, so a round trip can be off where several logical units share a pixel.
Point DeviceContext::ToLogical(Point p) const {
  const DcState& s = state;
  // A surface without extent has no inverse mapping, so the answer is the window origin.
  if (s.viewport_ext.x == 0 || s.viewport_ext.y == 0) return s.window_org;
  long long dx = static_cast<long long>(p.x) - s.viewport_org.x;
  long long dy = static_cast<long long>(p.y) - s.viewport_org.y;
  return {Add(MulDiv(dx, s.window_ext.x, s.viewport_ext.x), s.window_org.x),
          Add(MulDiv(dy, s.window_ext.y, s.viewport_ext.y), s.window_org.y)};
}

// Scales a length rather than a position: origins play no part, and the result is not negative
// even when the axis is flipped.
int DeviceContext::ScaleX(int length) const {
  return std::abs(MulDiv(length, state.viewport_ext.x, state.window_ext.x));
}

int DeviceContext::ScaleY(int length) const {
  return std::abs(MulDiv(length, state.viewport_ext.y, state.window_ext.y));
}

// An axis is mirrored when exactly one of its two extents is negative. The metric modes set a
// negative viewport height, so there y is flipped.
bool DeviceContext::flips_x() const { return (state.viewport_ext.x < 0) != (state.window_ext.x < 0); }
bool DeviceContext::flips_y() const { return (state.viewport_ext.y < 0) != (state.window_ext.y < 0); }

// Resolves the selected pen to device units. If the handle no longer names a pen, the defaults of
// ResolvedPen stand.
ResolvedPen DeviceContext::Pen() const {
  ResolvedPen out;
  if (const LogPen* p = LookupPen(state.pen)) {
    out.style = p->style;
    out.color = p->color;
    // Width 0 is a one-pixel pen at any scale, and wider pens never shrink below one pixel. The
    // horizontal scale alone decides, so width 3 at half scale is 1.5, rounded to 2.
    out.width = p->width <= 0 ? 1 : std::max(1, ScaleX(p->width));
  }
  return out;
}

namespace {

// Draws nothing but reports the given caps and success, so mapping, state and text measuring work
// without a surface. Fonts are measured by the estimates in Device.
class NullDevice final : public Device {
 public:
  explicit NullDevice(DeviceCaps caps) : caps_(caps) {}
  DeviceCaps Caps() const override { return caps_; }
  std::unique_ptr<Device> CreateCompatible() const override {
    return std::make_unique<NullDevice>(caps_);
  }
  bool SelectBitmap(DeviceContext&, Hbitmap) override { return true; }
  void Polyline(DeviceContext&, const Point*, int) override {}
  void Polygon(DeviceContext&, const Point*, int) override {}
  void Rectangle(DeviceContext&, const Rect&) override {}
  void RoundRect(DeviceContext&, const Rect&, int, int) override {}
  void Ellipse(DeviceContext&, const Rect&) override {}
  void Arc(DeviceContext&, const Rect&, Point, Point) override {}
  ColorRef SetPixel(DeviceContext&, Point, ColorRef color) override { return color; }
  void Text(DeviceContext&, Point, std::string_view, int, int) override {}
  void PatBlt(DeviceContext&, const Rect&, std::uint32_t, Hbrush) override {}
  void FocusRect(DeviceContext&, const Rect&) override {}
  void BitBlt(DeviceContext&, const Rect&, DeviceContext&, Point, std::uint32_t) override {}

 private:
  DeviceCaps caps_;
};

// Built on first use, so contexts can be created during static initialisation of other sources.
detail::SlotTable<DeviceContext>& Contexts() {
  static detail::SlotTable<DeviceContext> table;
  return table;
}

// Rectangle from two logical corners, in device units, normalised.
Rect DeviceRect(const DeviceContext& dc, int l, int t, int r, int b) {
  // Mapping comes before ordering, because a flipped axis can swap which corner is the smaller
  // one.
  Point a = dc.ToDevice({l, t});
  Point c = dc.ToDevice({r, b});
  return {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

// Lets the device know that what it may have derived from the state is out of date.
void Changed(DeviceContext& dc) { dc.device().StateChanged(); }

// Keeps the isotropic mapping's unit square: the viewport extent shrinks on its larger axis.
void AdjustIsotropic(DcState& s) {
  // Zero window extents would make the scale undefined, and modes other than isotropic may scale
  // their axes differently.
  if (s.map_mode != MM_ISOTROPIC || s.window_ext.x == 0 || s.window_ext.y == 0) return;
  // Compares the scales |viewport| / |window| of the two axes by cross-multiplying, which needs no
  // division. A window of 100 by 100 on a viewport of 640 by -480 gives 64000 against 48000, so x
  // has the larger scale and its viewport extent drops to 480.
  long long sx = std::llabs(static_cast<long long>(s.viewport_ext.x)) * std::llabs(s.window_ext.y);
  long long sy = std::llabs(static_cast<long long>(s.viewport_ext.y)) * std::llabs(s.window_ext.x);
  int sign_x = (s.viewport_ext.x < 0) != (s.window_ext.x < 0) ? -1 : 1;
  int sign_y = (s.viewport_ext.y < 0) != (s.window_ext.y < 0) ? -1 : 1;
  if (sx > sy) {
    int v = MulDiv(std::abs(s.window_ext.x), std::abs(s.viewport_ext.y), std::abs(s.window_ext.y));
    // The two sign factors together give back the sign the viewport extent had, so shrinking does
    // not flip the axis.
    s.viewport_ext.x = sign_x * (s.window_ext.x < 0 ? -v : v);
  } else if (sy > sx) {
    int v = MulDiv(std::abs(s.window_ext.y), std::abs(s.viewport_ext.x), std::abs(s.window_ext.x));
    s.viewport_ext.y = sign_y * (s.window_ext.y < 0 ? -v : v);
  }
}

// The modes whose extents callers may change; elsewhere the mode itself fixes them.
bool Scalable(const DcState& s) {
  return s.map_mode == MM_ANISOTROPIC || s.map_mode == MM_ISOTROPIC;
}

}  // namespace

std::unique_ptr<Device> MakeNullDevice(DeviceCaps caps) {
  return std::make_unique<NullDevice>(caps);
}

// The table owns the context, and the pointer stays good until DeleteDC, even when the table
// grows, since slots hold the context by pointer.
DeviceContext* LookupDC(Hdc dc) { return Contexts().Find(dc.value); }

// Takes ownership of the device. The handle is null when there is no device or the table is full,
// and in the latter case context and device are destroyed here.
Hdc CreateDeviceDC(std::unique_ptr<Device> device) {
  if (!device) return Hdc();
  return Hdc(Contexts().Add(std::make_unique<DeviceContext>(std::move(device))));
}

Hdc CreateNullDC() { return CreateDeviceDC(MakeNullDevice()); }

namespace detail {

// Guards DeleteObject. It looks at the current state of the contexts and not at levels stored by
// SaveDC.
bool IsSelectedAnywhere(Hgdiobj object) {
  bool found = false;
  Contexts().ForEach([&](const DeviceContext& dc) {
    const DcState& s = dc.state;
    if (s.pen == object || s.brush == object || s.font == object || s.bitmap == object)
      found = true;
  });
  return found;
}

}  // namespace detail

namespace {
// Null until SetScreenDeviceFactory is called; until then the null device stands in for the
// screen.
DeviceFactory screen_factory = nullptr;
}  // namespace

void SetScreenDeviceFactory(DeviceFactory factory) { screen_factory = factory; }

std::unique_ptr<Device> MakeScreenDevice() {
  return screen_factory ? screen_factory() : MakeNullDevice();
}

// A null handle asks for a context compatible with the screen, but a handle that is not null and
// not found fails. The screen device made here is temporary and is gone once its compatible device
// exists.
Hdc CreateCompatibleDC(Hdc dc) {
  if (!dc) return CreateDeviceDC(MakeScreenDevice()->CreateCompatible());
  DeviceContext* c = LookupDC(dc);
  if (!c) return Hdc();
  return CreateDeviceDC(c->device().CreateCompatible());
}

// The removed context is destroyed at the end of this expression, and its selections no longer
// keep objects from being deleted.
bool DeleteDC(Hdc dc) { return Contexts().Remove(dc.value) != nullptr; }

// Puts the object in the slot for its type and returns what was there, so the caller can select
// that back later. Stale handles have type 0 and change nothing.
Hgdiobj SelectObject(Hdc hdc, Hgdiobj object) {
  DeviceContext* dc = LookupDC(hdc);
  int type = GetObjectType(object);
  if (!dc || type == 0) return Hgdiobj();
  DcState& s = dc->state;
  Hgdiobj old;
  switch (type) {
    case OBJ_PEN: old = std::exchange(s.pen, object); break;
    case OBJ_BRUSH: old = std::exchange(s.brush, object); break;
    case OBJ_FONT: old = std::exchange(s.font, object); break;
    case OBJ_BITMAP:
      // The device must accept the bitmap before the state names it, and a recording context takes
      // no bitmaps.
      if (dc->recorder || !dc->device().SelectBitmap(*dc, object)) return Hgdiobj();
      old = std::exchange(s.bitmap, object);
      break;
    case OBJ_REGION:
      // Regions have no previous object to return, so the handle carries the region code of
      // SelectClipRgn instead.
      return Hgdiobj(static_cast<std::uint32_t>(SelectClipRgn(hdc, object)));
    default: return Hgdiobj();
  }
  if (dc->recorder) dc->recorder->RecordSelect(object);
  Changed(*dc);
  return old;
}

Hgdiobj GetCurrentObject(Hdc hdc, int type) {
  DeviceContext* dc = LookupDC(hdc);
  if (!dc) return Hgdiobj();
  switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->state.bitmap;
    default: return Hgdiobj();
  }
}

// Pushes a copy of the whole state and returns its level, counted from 1, for use with RestoreDC.
int SaveDC(Hdc hdc) {
  DeviceContext* dc = LookupDC(hdc);
  if (!dc) return 0;
  if (dc->recorder) dc->recorder->Record(META_SAVEDC, {});
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

// Goes back to a saved level and drops it along with the levels above it. A positive level is
// absolute, a negative one counts from the top.
bool RestoreDC(Hdc hdc, int level) {
  DeviceContext* dc = LookupDC(hdc);
  if (!dc) return false;
  int depth = static_cast<int>(dc->saved.size());
  // With three levels saved, -1 gives 3 + -1 + 1 = 3, the newest, and -3 gives 1, the oldest.
  int target = level < 0 ? depth + level + 1 : level;
  if (level == 0 || target < 1 || target > depth) return false;
  DcState restored = dc->saved[static_cast<std::size_t>(target - 1)];
  // A memory context keeps drawing into the bitmap it can hold.
  if (restored.bitmap != dc->state.bitmap && !dc->recorder) {
    // If the device refuses the saved bitmap, the current one stays in the state, so that state
    // and device still agree.
    if (restored.bitmap && !dc->device().SelectBitmap(*dc, restored.bitmap))
      restored.bitmap = dc->state.bitmap;
  }
  dc->saved.resize(static_cast<std::size_t>(target - 1));
  dc->state = restored;
  // Recorded relative to the top, so playback does not depend on how many levels the playing
  // context already had. Restoring level 1 of 3 writes 1 - 3 - 1 = -3.
  if (dc->recorder) dc->recorder->Record(META_RESTOREDC, {target - depth - 1});
  Changed(*dc);
  return true;
}

int GetDeviceCaps(Hdc hdc, int index) {
  DeviceContext* dc = LookupDC(hdc);
  if (!dc) return 0;
  DeviceCaps c = dc->device().Caps();
  switch (index) {
    case DRIVERVERSION: return 0x0300;
    // A recording context answers as a metafile, although its sizes and resolution still come from
    // the device behind it.
    case TECHNOLOGY: return dc->recorder ? DT_METAFILE : c.technology;
    case HORZSIZE: return c.width_mm;
    case VERTSIZE: return c.height_mm;
    case HORZRES: return c.width_px;
    case VERTRES: return c.height_px;
    case BITSPIXEL: return c.bits_pixel;
    case PLANES: return 1;
    // Eight bits give 256; from 16 bits on the answer is -1, as the count is no longer meaningful
    // as a palette size.
    case NUMCOLORS: return c.bits_pixel >= 16 ? -1 : (1 << c.bits_pixel);
    case LOGPIXELSX: return c.dpi_x;
    case LOGPIXELSY: return c.dpi_y;
    default: return 0;
  }
}

// Attributes.

#define PLATFORM_DC_OR(value)   \
  DeviceContext* dc = LookupDC(hdc); \
  if (!dc) return value

// PLATFORM_DC_OR declares dc and returns the given value if the handle is unknown. That value is 0
// here, which is also black, so the result alone does not show failure.
ColorRef SetTextColor(Hdc hdc, ColorRef color) {
  PLATFORM_DC_OR(0);
  if (dc->recorder) dc->recorder->RecordColor(META_SETTEXTCOLOR, color);
  Changed(*dc);
  // Only the low 24 bits hold the colour, so the top byte is dropped from the state.
  return std::exchange(dc->state.text_color, color & 0xFFFFFF);
}

ColorRef GetTextColor(Hdc hdc) {
  PLATFORM_DC_OR(0);
  return dc->state.text_color;
}

ColorRef SetBkColor(Hdc hdc, ColorRef color) {
  PLATFORM_DC_OR(0);
  if (dc->recorder) dc->recorder->RecordColor(META_SETBKCOLOR, color);
  Changed(*dc);
  return std::exchange(dc->state.bk_color, color & 0xFFFFFF);
}

ColorRef GetBkColor(Hdc hdc) {
  PLATFORM_DC_OR(0);
  return dc->state.bk_color;
}

int SetBkMode(Hdc hdc, int mode) {
  PLATFORM_DC_OR(0);
  // Checked before recording, so an invalid mode reaches neither the metafile nor the state.
  // SetROP2 and SetPolyFillMode keep the same order.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  if (dc->recorder) dc->recorder->Record(META_SETBKMODE, {mode});
  Changed(*dc);
  return std::exchange(dc->state.bk_mode, mode);
}

int GetBkMode(Hdc hdc) {
  PLATFORM_DC_OR(0);
  return dc->state.bk_mode;
}

int SetROP2(Hdc hdc, int mode) {
  PLATFORM_DC_OR(0);
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  if (dc->recorder) dc->recorder->Record(META_SETROP2, {mode});
  Changed(*dc);
  return std::exchange(dc->state.rop2, mode);
}

int GetROP2(Hdc hdc) {
  PLATFORM_DC_OR(0);
  return dc->state.rop2;
}

// The device gets no StateChanged call for this setting, so it has to read the mode from the state
// when it fills. The same holds for SetTextAlign.
int SetPolyFillMode(Hdc hdc, int mode) {
  PLATFORM_DC_OR(0);
  if (mode != ALTERNATE && mode != WINDING) return 0;
  if (dc->recorder) dc->recorder->Record(META_SETPOLYFILLMODE, {mode});
  return std::exchange(dc->state.poly_fill_mode, mode);
}

unsigned SetTextAlign(Hdc hdc, unsigned align) {
  PLATFORM_DC_OR(0);
  // The record keeps the low 16 bits, while the state holds the full value.
  if (dc->recorder) dc->recorder->RecordRaw(META_SETTEXTALIGN, {static_cast<std::uint16_t>(align)});
  return std::exchange(dc->state.text_align, align);
}

unsigned GetTextAlign(Hdc hdc) {
  PLATFORM_DC_OR(0);
  return dc->state.text_align;
}

// Mapping.

int SetMapMode(Hdc hdc, int mode) {
  PLATFORM_DC_OR(0);
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  if (dc->recorder) dc->recorder->Record(META_SETMAPMODE, {mode});
  DcState& s = dc->state;
  int old = std::exchange(s.map_mode, mode);
  DeviceCaps c = dc->device().Caps();
  // Metric modes: window units per device surface, y going up.
  auto metric = [&](long long per_mm_num, long long per_mm_den) {
    // Multiplies before dividing to keep precision. In MM_LOENGLISH, a surface 254 mm wide is 254
    // * 1000 / 254 = 1000 units of a hundredth of an inch.
    s.window_ext = {static_cast<int>(c.width_mm * per_mm_num / per_mm_den),
                    static_cast<int>(c.height_mm * per_mm_num / per_mm_den)};
    s.viewport_ext = {c.width_px, -c.height_px};
  };
  switch (mode) {
    case MM_TEXT: s.window_ext = s.viewport_ext = {1, 1}; break;
    case MM_LOMETRIC: metric(10, 1); break;
    case MM_HIMETRIC: metric(100, 1); break;
    case MM_LOENGLISH: metric(1000, 254); break;
    case MM_HIENGLISH: metric(10000, 254); break;
    case MM_TWIPS: metric(14400, 254); break;
    case MM_ISOTROPIC:
      // Coming from a fixed mode there are no caller-chosen extents, so tenths of a millimetre
      // serve as the start. From a scalable mode the current extents stay and are then made
      // square.
      if (old != MM_ANISOTROPIC && old != MM_ISOTROPIC) metric(10, 1);
      AdjustIsotropic(s);
      break;
    default:
      break;  // anisotropic keeps the extents it had
  }
  Changed(*dc);
  return old;
}

int GetMapMode(Hdc hdc) {
  PLATFORM_DC_OR(0);
  return dc->state.map_mode;
}

Point SetWindowOrg(Hdc hdc, int x, int y) {
  PLATFORM_DC_OR({});
  // Metafile records store parameters in reverse order, so y comes before x here and in the
  // records below.
  if (dc->recorder) dc->recorder->Record(META_SETWINDOWORG, {y, x});
  Changed(*dc);
  return std::exchange(dc->state.window_org, Point{x, y});
}

Point SetViewportOrg(Hdc hdc, int x, int y) {
  PLATFORM_DC_OR({});
  if (dc->recorder) dc->recorder->Record(META_SETVIEWPORTORG, {y, x});
  Changed(*dc);
  return std::exchange(dc->state.viewport_org, Point{x, y});
}

// Returns the old extent whether or not the new one is taken, so the result does not tell success.
// The record is written before the checks, so a metafile gets it even when this context keeps its
// extent.
Point SetWindowExt(Hdc hdc, int x, int y) {
  PLATFORM_DC_OR({});
  if (dc->recorder) dc->recorder->Record(META_SETWINDOWEXT, {y, x});
  Point old = dc->state.window_ext;
  if (x == 0 || y == 0 || !Scalable(dc->state)) return old;
  dc->state.window_ext = {x, y};
  // A new window extent changes the scale, so in isotropic mode the viewport extent may shrink as
  // well. Setting the window extent before the viewport extent therefore gives the viewport its
  // final fit.
  AdjustIsotropic(dc->state);
  Changed(*dc);
  return old;
}

Point SetViewportExt(Hdc hdc, int x, int y) {
  PLATFORM_DC_OR({});
  if (dc->recorder) dc->recorder->Record(META_SETVIEWPORTEXT, {y, x});
  Point old = dc->state.viewport_ext;
  if (x == 0 || y == 0 || !Scalable(dc->state)) return old;
  dc->state.viewport_ext = {x, y};
  AdjustIsotropic(dc->state);
  Changed(*dc);
  return old;
}

Point OffsetWindowOrg(Hdc hdc, int dx, int dy) {
  PLATFORM_DC_OR({});
  if (dc->recorder) dc->recorder->Record(META_OFFSETWINDOWORG, {dy, dx});
  Point old = dc->state.window_org;
  // Add saturates, so repeated offsets stop at the int limits instead of wrapping round.
  dc->state.window_org = {Add(old.x, dx), Add(old.y, dy)};
  Changed(*dc);
  return old;
}

Point OffsetViewportOrg(Hdc hdc, int dx, int dy) {
  PLATFORM_DC_OR({});
  if (dc->recorder) dc->recorder->Record(META_OFFSETVIEWPORTORG, {dy, dx});
  Point old = dc->state.viewport_org;
  dc->state.viewport_org = {Add(old.x, dx), Add(old.y, dy)};
  Changed(*dc);
  return old;
}

// Multiplies the extent by num / denom on each axis: 100 with 3 / 2 becomes 150.
Point ScaleWindowExt(Hdc hdc, int xnum, int xdenom, int ynum, int ydenom) {
  PLATFORM_DC_OR({});
  if (dc->recorder) dc->recorder->Record(META_SCALEWINDOWEXT, {ydenom, ynum, xdenom, xnum});
  Point old = dc->state.window_ext;
  if (!Scalable(dc->state) || xdenom == 0 || ydenom == 0) return old;
  Point e{MulDiv(old.x, xnum, xdenom), MulDiv(old.y, ynum, ydenom)};
  // Rounding can reach zero, as 1 * 1 / 3 does. Such a result is refused for both axes, since a
  // zero extent would break the mapping.
  if (e.x == 0 || e.y == 0) return old;
  dc->state.window_ext = e;
  AdjustIsotropic(dc->state);
  Changed(*dc);
  return old;
}

Point ScaleViewportExt(Hdc hdc, int xnum, int xdenom, int ynum, int ydenom) {
  PLATFORM_DC_OR({});
  if (dc->recorder) dc->recorder->Record(META_SCALEVIEWPORTEXT, {ydenom, ynum, xdenom, xnum});
  Point old = dc->state.viewport_ext;
  if (!Scalable(dc->state) || xdenom == 0 || ydenom == 0) return old;
  Point e{MulDiv(old.x, xnum, xdenom), MulDiv(old.y, ynum, ydenom)};
  if (e.x == 0 || e.y == 0) return old;
  dc->state.viewport_ext = e;
  AdjustIsotropic(dc->state);
  Changed(*dc);
  return old;
}

Point GetWindowOrg(Hdc hdc) {
  PLATFORM_DC_OR({});
  return dc->state.window_org;
}
Point GetWindowExt(Hdc hdc) {
  PLATFORM_DC_OR({});
  return dc->state.window_ext;
}
Point GetViewportOrg(Hdc hdc) {
  PLATFORM_DC_OR({});
  return dc->state.viewport_org;
}
Point GetViewportExt(Hdc hdc) {
  PLATFORM_DC_OR({});
  return dc->state.viewport_ext;
}

// Converts in place. A count of 0 succeeds, provided the pointer is not null.
bool DPtoLP(Hdc hdc, Point* points, int count) {
  PLATFORM_DC_OR(false);
  if (!points || count < 0) return false;
  for (int i = 0; i < count; ++i) points[i] = dc->ToLogical(points[i]);
  return true;
}

bool LPtoDP(Hdc hdc, Point* points, int count) {
  PLATFORM_DC_OR(false);
  if (!points || count < 0) return false;
  for (int i = 0; i < count; ++i) points[i] = dc->ToDevice(points[i]);
  return true;
}

// Clipping.

namespace {

// Right and bottom edges are exclusive, so equal edges already mean an empty clip.
int ClipResult(const DcState& s) {
  return s.clip.left < s.clip.right && s.clip.top < s.clip.bottom ? SIMPLEREGION : NULLREGION;
}

}  // namespace

// Maps the rectangle now and intersects it with the clip in device units, so repeated calls can
// narrow the clip but not widen it.
int IntersectClipRect(Hdc hdc, int left, int top, int right, int bottom) {
  PLATFORM_DC_OR(RGN_ERROR);
  if (dc->recorder) dc->recorder->Record(META_INTERSECTCLIPRECT, {bottom, right, top, left});
  DcState& s = dc->state;
  Rect r = DeviceRect(*dc, left, top, right, bottom);
  if (s.clipped) {
    r = {std::max(r.left, s.clip.left), std::max(r.top, s.clip.top),
         std::min(r.right, s.clip.right), std::min(r.bottom, s.clip.bottom)};
    // Rectangles that do not meet would come out inverted. Clip 0 to 10 against 20 to 30 gives
    // left 20 and right 10, which is closed to 20 and 20: an empty clip, not a missing one.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
  }
  s.clip = r;
  s.clipped = true;
  Changed(*dc);
  return ClipResult(s);
}

int OffsetClipRgn(Hdc hdc, int dx, int dy) {
  PLATFORM_DC_OR(RGN_ERROR);
  if (dc->recorder) dc->recorder->Record(META_OFFSETCLIPRGN, {dy, dx});
  DcState& s = dc->state;
  if (!s.clipped) return SIMPLEREGION;
  // A distance is mapped as the difference of two mapped points, which cancels the origins and
  // keeps the sign of a flipped axis. At double scale, dx = 5 gives a shift of 10.
  Point o = dc->ToDevice({0, 0});
  Point d = dc->ToDevice({dx, dy});
  long long sx = static_cast<long long>(d.x) - o.x, sy = static_cast<long long>(d.y) - o.y;
  s.clip = {Add(s.clip.left, sx), Add(s.clip.top, sy), Add(s.clip.right, sx),
            Add(s.clip.bottom, sy)};
  Changed(*dc);
  return ClipResult(s);
}

// A null region removes the clip. Otherwise the region is read as device units, without mapping,
// and replaces the old clip.
int SelectClipRgn(Hdc hdc, Hgdiobj region) {
  PLATFORM_DC_OR(RGN_ERROR);
  DcState& s = dc->state;
  if (!region) {
    s.clipped = false;
    Changed(*dc);
    return SIMPLEREGION;
  }
  const Rect* r = LookupRegion(region);
  if (!r) return RGN_ERROR;
  // The rectangle is copied, so the context does not depend on the region object afterwards.
  s.clip = *r;
  s.clipped = true;
  Changed(*dc);
  return ClipResult(s);
}

// Returns the clip in logical units, or the whole device surface when there is no clip. The
// corners are ordered again after mapping, because a flipped axis swaps them.
int GetClipBox(Hdc hdc, Rect* box) {
  PLATFORM_DC_OR(RGN_ERROR);
  if (!box) return RGN_ERROR;
  DeviceCaps c = dc->device().Caps();
  Rect d = dc->state.clipped ? dc->state.clip : Rect{0, 0, c.width_px, c.height_px};
  Point a = dc->ToLogical({d.left, d.top});
  Point b = dc->ToLogical({d.right, d.bottom});
  *box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return dc->state.clipped ? ClipResult(dc->state) : SIMPLEREGION;
}

// Drawing.

Point detail::MoveToDC(DeviceContext& dc, int x, int y) {
  if (dc.recorder) dc.recorder->Record(META_MOVETO, {y, x});
  return std::exchange(dc.state.position, Point{x, y});
}

Point MoveTo(Hdc hdc, int x, int y) {
  PLATFORM_DC_OR({});
  return detail::MoveToDC(*dc, x, y);
}

Point GetCurrentPosition(Hdc hdc) {
  PLATFORM_DC_OR({});
  return dc->state.position;
}

// Draws from the current position, mapped only now, so a mapping change since MoveTo moves the
// start point too. The position advances when recording as well, so later calls see the same
// state.
void detail::LineToDC(DeviceContext& dc, int x, int y) {
  if (dc.recorder) {
    dc.recorder->Record(META_LINETO, {y, x});
  } else {
    Point pts[2] = {dc.ToDevice(dc.state.position), dc.ToDevice({x, y})};
    dc.device().Polyline(dc, pts, 2);
  }
  dc.state.position = {x, y};
}

bool LineTo(Hdc hdc, int x, int y) {
  PLATFORM_DC_OR(false);
  detail::LineToDC(*dc, x, y);
  return true;
}

namespace {

// Reused between calls to save allocations. The pointer from MapPoints holds until the next
// MapPoints call on the same thread.
thread_local std::vector<Point> scratch;

const Point* MapPoints(const DeviceContext& dc, const Point* points, int count) {
  scratch.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = dc.ToDevice(points[i]);
  return scratch.data();
}

// Records hold 16-bit counts.
constexpr int kMaxRecordedPoints = 0x7FFF;

}  // namespace

bool Polyline(Hdc hdc, const Point* points, int count) {
  PLATFORM_DC_OR(false);
  if (!points || count < 2) return false;
  if (dc->recorder) {
    // A long polyline goes into several records that share their end points.
    for (int start = 0; start < count - 1; start += kMaxRecordedPoints - 1)
      dc->recorder->RecordPoints(META_POLYLINE, points + start,
                                 std::min(kMaxRecordedPoints, count - start));
    return true;
  }
  dc->device().Polyline(*dc, MapPoints(*dc, points, count), count);
  return true;
}

bool Polygon(Hdc hdc, const Point* points, int count) {
  PLATFORM_DC_OR(false);
  if (!points || count < 2) return false;
  if (dc->recorder) {
    // Unlike a polyline, a filled outline cannot be split into records without changing its shape,
    // so too many points fail.
    if (count > kMaxRecordedPoints) return false;
    dc->recorder->RecordPoints(META_POLYGON, points, count);
    return true;
  }
  dc->device().Polygon(*dc, MapPoints(*dc, points, count), count);
  return true;
}

bool Rectangle(Hdc hdc, int left, int top, int right, int bottom) {
  PLATFORM_DC_OR(false);
  if (dc->recorder) {
    dc->recorder->Record(META_RECTANGLE, {bottom, right, top, left});
    return true;
  }
  dc->device().Rectangle(*dc, DeviceRect(*dc, left, top, right, bottom));
  return true;
}

bool RoundRect(Hdc hdc, int left, int top, int right, int bottom, int ew, int eh) {
  PLATFORM_DC_OR(false);
  if (dc->recorder) {
    dc->recorder->Record(META_ROUNDRECT, {eh, ew, bottom, right, top, left});
    return true;
  }
  // The corner sizes are lengths, so they are scaled without origins, while the rectangle is
  // mapped as two points.
  dc->device().RoundRect(*dc, DeviceRect(*dc, left, top, right, bottom), dc->ScaleX(ew),
                         dc->ScaleY(eh));
  return true;
}

bool Ellipse(Hdc hdc, int left, int top, int right, int bottom) {
  PLATFORM_DC_OR(false);
  if (dc->recorder) {
    dc->recorder->Record(META_ELLIPSE, {bottom, right, top, left});
    return true;
  }
  dc->device().Ellipse(*dc, DeviceRect(*dc, left, top, right, bottom));
  return true;
}

bool Arc(Hdc hdc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  PLATFORM_DC_OR(false);
  if (dc->recorder) {
    dc->recorder->Record(META_ARC, {ye, xe, ys, xs, bottom, right, top, left});
    return true;
  }
  dc->device().Arc(*dc, DeviceRect(*dc, left, top, right, bottom), dc->ToDevice({xs, ys}),
                   dc->ToDevice({xe, ye}));
  return true;
}

// Returns the colour the device reports, or 0xFFFFFFFF for an unknown context, which is not a
// 24-bit colour.
ColorRef SetPixel(Hdc hdc, int x, int y, ColorRef color) {
  PLATFORM_DC_OR(0xFFFFFFFFu);
  if (dc->recorder) {
    // The colour takes two words, low word first: 0x123456 becomes 0x3456 and 0x12. Coordinates
    // are clamped to the signed 16-bit range so that large ones do not wrap to the other side.
    dc->recorder->RecordRaw(META_SETPIXEL,
                            {static_cast<std::uint16_t>(color & 0xFFFF),
                             static_cast<std::uint16_t>((color >> 16) & 0xFF),
                             static_cast<std::uint16_t>(std::clamp(y, -32768, 32767)),
                             static_cast<std::uint16_t>(std::clamp(x, -32768, 32767))});
    return color;
  }
  return dc->device().SetPixel(*dc, dc->ToDevice({x, y}), color & 0xFFFFFF);
}

namespace {

struct DeviceFont {
  int height;
  int width;
};

// Scales the selected font to device pixels. A missing font gives 0 by 0, which leaves the size to
// the device.
DeviceFont DeviceFontOf(const DeviceContext& dc) {
  const LogFont* f = LookupFont(dc.state.font);
  const int height = f ? f->height : 0;
  const int h = dc.ScaleY(height);
  // ScaleY drops the sign, yet GDI reads a negative height as character height rather than cell
  // height, so it is put back.
  return {height < 0 ? -h : h, dc.ScaleX(f ? f->width : 0)};
}

// A device length back in logical units.
int LogicalX(const DeviceContext& dc, int length) {
  // Reverses ScaleX, and gives 0 when the viewport extent is 0.
  return std::abs(MulDiv(length, dc.state.window_ext.x, dc.state.viewport_ext.x));
}
int LogicalY(const DeviceContext& dc, int length) {
  return std::abs(MulDiv(length, dc.state.window_ext.y, dc.state.viewport_ext.y));
}

}  // namespace

bool TextOut(Hdc hdc, int x, int y, std::string_view text) {
  PLATFORM_DC_OR(false);
  if (text.size() > 0x7FFF) return false;
  if (dc->recorder) {
    dc->recorder->RecordText(x, y, text);
    return true;
  }
  // Empty text draws nothing, but when recording it has already been written as a record.
  if (text.empty()) return true;
  const DeviceFont f = DeviceFontOf(*dc);
  dc->device().Text(*dc, dc->ToDevice({x, y}), text, f.height, f.width);
  return true;
}

// Measures in device pixels and converts back. It fails while recording.
bool GetTextMetrics(Hdc hdc, TextMetric* metric) {
  PLATFORM_DC_OR(false);
  if (dc->recorder || !metric) return false;
  const DeviceFont f = DeviceFontOf(*dc);
  const FontMeasure m = dc->device().MeasureFont(*dc, f.height, f.width);
  // The values are rounded one by one, so they need not add up: at two pixels per unit, ascent 13
  // and descent 3 become 7 and 2, but height 16 becomes 8.
  metric->tmHeight = LogicalY(*dc, m.height);
  metric->tmAscent = LogicalY(*dc, m.ascent);
  metric->tmDescent = LogicalY(*dc, m.descent);
  metric->tmInternalLeading = LogicalY(*dc, m.internal_leading);
  metric->tmExternalLeading = LogicalY(*dc, m.external_leading);
  metric->tmAveCharWidth = LogicalX(*dc, m.ave_char_width);
  metric->tmMaxCharWidth = LogicalX(*dc, m.max_char_width);
  return true;
}

Point GetTextExtent(Hdc hdc, std::string_view text) {
  PLATFORM_DC_OR(Point{});
  if (dc->recorder) return {};
  const DeviceFont f = DeviceFontOf(*dc);
  const FontMeasure m = dc->device().MeasureFont(*dc, f.height, f.width);
  // The height comes from the font, so empty text still has one. A recording context answers 0 by
  // 0.
  return {LogicalX(*dc, dc->device().MeasureText(*dc, text, f.height, f.width)), LogicalY(*dc, m.height)};
}

bool PatBlt(Hdc hdc, int x, int y, int width, int height, std::uint32_t rop) {
  PLATFORM_DC_OR(false);
  if (dc->recorder) {
    dc->recorder->RecordPatBlt(x, y, width, height, rop);
    return true;
  }
  // Negative widths and heights work, because DeviceRect orders the corners.
  dc->device().PatBlt(*dc, DeviceRect(*dc, x, y, x + width, y + height), rop, dc->state.brush);
  return true;
}

bool FillRect(Hdc hdc, const Rect& rect, Hbrush brush) {
  PLATFORM_DC_OR(false);
  // Tested before anything is recorded, so a bad brush leaves no partial sequence in the metafile.
  if (!LookupBrush(brush)) return false;
  if (dc->recorder) {
    // As the system records it: the brush selected around a pattern copy.
    dc->recorder->RecordSelect(brush);
    dc->recorder->RecordPatBlt(rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, PATCOPY);
    // Puts the context's own brush back for playback; the state itself was never changed.
    dc->recorder->RecordSelect(dc->state.brush);
    return true;
  }
  dc->device().PatBlt(*dc, DeviceRect(*dc, rect.left, rect.top, rect.right, rect.bottom), PATCOPY,
                      brush);
  return true;
}

// Goes through PatBlt, so it is recorded like other pattern operations.
bool InvertRect(Hdc hdc, const Rect& rect) {
  return PatBlt(hdc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                DSTINVERT);
}

bool DrawFocusRect(Hdc hdc, const Rect& rect) {
  PLATFORM_DC_OR(false);
  // Focus rectangles are screen feedback; a metafile does not keep them.
  if (dc->recorder) return true;
  dc->device().FocusRect(*dc, DeviceRect(*dc, rect.left, rect.top, rect.right, rect.bottom));
  return true;
}

// Copies from another context, or falls back to PatBlt when the raster operation ignores the
// source.
bool BitBlt(Hdc hdest, int x, int y, int width, int height, Hdc hsource, int xs, int ys,
            std::uint32_t rop) {
  DeviceContext* dest = LookupDC(hdest);
  if (!dest) return false;
  // The truth table depends on the source when flipping its bit changes the result.
  std::uint32_t table = (rop >> 16) & 0xFF;
  // Bits of the table are indexed by pattern * 4 + source * 2 + destination, so the shift by 2
  // lines up entries that differ in the source alone. SRCCOPY, 0xCC, leaves 0x33 and needs a
  // source; PATCOPY, 0xF0, leaves 0 and does not.
  bool needs_source = (((table >> 2) ^ table) & 0x33) != 0;
  // Handled before the source lookup, so such operations accept a null source and can also be
  // recorded.
  if (!needs_source) return PatBlt(hdest, x, y, width, height, rop);
  DeviceContext* source = LookupDC(hsource);
  if (!source) return false;
  if (dest->recorder) return false;
  // The source point goes through the source context's own mapping. Width and height are given for
  // the destination only.
  dest->device().BitBlt(*dest, DeviceRect(*dest, x, y, x + width, y + height), *source,
                        source->ToDevice({xs, ys}), rop);
  return true;
}

}  // namespace platform
