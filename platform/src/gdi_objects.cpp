/*
 * Creates, stores and deletes the GDI objects that contexts select: pens, brushes, fonts, regions
 * and bitmaps. The objects live in one handle table, and the typed lookups check an object's type
 * before handing out a pointer into it. Stock objects are created on first request and then stay
 * for good. Bitmaps are held as 32-bit pixels, top row first, whatever depth they were loaded
 * from, and the DIB reader checks its sizes against the buffer before it allocates or decodes.
 */
#include <algorithm>
#include <array>
#include <cstring>

#include "gdi_internal.h"
#include "platform/device.h"
#include "platform/gdi.h"

namespace platform {

namespace detail {

namespace {

// Built on first use, so handles can be made during static initialisation.
SlotTable<GdiObject>& Objects() {
  static SlotTable<GdiObject> table;
  return table;
}

}  // namespace

GdiObject* FindObject(Hgdiobj object) { return Objects().Find(object.value); }

std::size_t CountObjects(int type) {
  std::size_t n = 0;
  Objects().ForEach([&](const GdiObject& o) { n += o.type == type && !o.stock ? 1 : 0; });
  return n;
}

Hgdiobj AddObject(std::unique_ptr<GdiObject> object) {
  return Hgdiobj(Objects().Add(std::move(object)));
}

}  // namespace detail

using detail::GdiObject;

namespace {

// Bounds the handle cache. Some indices below it have no stock object, and MakeStock gives null
// for them.
constexpr int kStockCount = 17;

std::unique_ptr<GdiObject> MakePen(const LogPen& pen) {
  auto o = std::make_unique<GdiObject>();
  o->type = OBJ_PEN;
  o->pen = pen;
  return o;
}

std::unique_ptr<GdiObject> MakeBrush(const LogBrush& brush) {
  auto o = std::make_unique<GdiObject>();
  o->type = OBJ_BRUSH;
  o->brush = brush;
  return o;
}

std::unique_ptr<GdiObject> MakeFont(const LogFont& font) {
  auto o = std::make_unique<GdiObject>();
  o->type = OBJ_FONT;
  o->font = font;
  // The caller's LogFont may lack a terminator, so the last byte is forced to zero and the name
  // can be read as a C string.
  o->font.face_name[LF_FACESIZE - 1] = 0;
  return o;
}

LogFont StockFont(int height, int width, int weight, std::uint8_t pitch, std::string_view face) {
  LogFont f;
  f.height = height;
  f.width = width;
  f.weight = weight;
  f.pitch_and_family = pitch;
  SetFaceName(f, face);
  return f;
}

std::unique_ptr<GdiObject> MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH: return MakeBrush({BS_SOLID, Rgb(255, 255, 255), 0});
    case LTGRAY_BRUSH: return MakeBrush({BS_SOLID, Rgb(192, 192, 192), 0});
    case GRAY_BRUSH: return MakeBrush({BS_SOLID, Rgb(128, 128, 128), 0});
    case DKGRAY_BRUSH: return MakeBrush({BS_SOLID, Rgb(64, 64, 64), 0});
    case BLACK_BRUSH: return MakeBrush({BS_SOLID, Rgb(0, 0, 0), 0});
    case NULL_BRUSH: return MakeBrush({BS_NULL, 0, 0});
    case WHITE_PEN: return MakePen({PS_SOLID, 0, Rgb(255, 255, 255)});
    case BLACK_PEN: return MakePen({PS_SOLID, 0, Rgb(0, 0, 0)});
    case NULL_PEN: return MakePen({PS_NULL, 0, 0});
    // The system font of a VGA screen: a bold proportional face, cell 16, average width 7.
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return MakeFont(StockFont(16, 7, FW_BOLD, VARIABLE_PITCH, "System"));
    case OEM_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
      return MakeFont(StockFont(15, 8, FW_NORMAL, FIXED_PITCH, "Courier New"));
    case ANSI_FIXED_FONT: return MakeFont(StockFont(12, 9, FW_NORMAL, FIXED_PITCH, "Courier New"));
    case ANSI_VAR_FONT: return MakeFont(StockFont(12, 0, FW_NORMAL, VARIABLE_PITCH, "Arial"));
    default: return nullptr;
  }
}

// Caches the handles, so repeated requests for an index give the same handle instead of a new
// object.
std::array<Hgdiobj, kStockCount>& StockHandles() {
  static std::array<Hgdiobj, kStockCount> handles{};
  return handles;
}

bool ValidPenStyle(int style) { return style >= PS_SOLID && style <= PS_INSIDEFRAME; }

}  // namespace

// An index outside the range or without an object gives a null handle, which is not cached.
Hgdiobj GetStockObject(int index) {
  if (index < 0 || index >= kStockCount) return Hgdiobj();
  Hgdiobj& h = StockHandles()[static_cast<std::size_t>(index)];
  if (!h) {
    auto o = MakeStock(index);
    if (!o) return Hgdiobj();
    // Marked before it enters the table. DeleteObject leaves marked objects alone, which keeps the
    // cached handle valid.
    o->stock = true;
    h = detail::AddObject(std::move(o));
  }
  return h;
}

Hpen CreatePenIndirect(const LogPen& pen) {
  if (!ValidPenStyle(pen.style)) return Hpen();
  LogPen p = pen;
  // The sign of the width is dropped: -3 makes a pen of width 3.
  p.width = std::abs(p.width);
  return detail::AddObject(MakePen(p));
}

Hpen CreatePen(int style, int width, ColorRef color) {
  return CreatePenIndirect({style, width, color});
}

Hbrush CreateBrushIndirect(const LogBrush& brush) {
  if (brush.style < BS_SOLID || brush.style > BS_HATCHED) return Hbrush();
  // The hatch is checked for hatched brushes only, since the other styles do not use it.
  if (brush.style == BS_HATCHED && (brush.hatch < HS_HORIZONTAL || brush.hatch > HS_DIAGCROSS))
    return Hbrush();
  return detail::AddObject(MakeBrush(brush));
}

Hbrush CreateSolidBrush(ColorRef color) { return CreateBrushIndirect({BS_SOLID, color, 0}); }

Hbrush CreateHatchBrush(int hatch, ColorRef color) {
  return CreateBrushIndirect({BS_HATCHED, color, hatch});
}

Hfont CreateFontIndirect(const LogFont& font) { return detail::AddObject(MakeFont(font)); }

Hgdiobj CreateRectRgn(int left, int top, int right, int bottom) {
  auto o = std::make_unique<GdiObject>();
  o->type = OBJ_REGION;
  // Corners may come in any order. Equal edges are accepted and make an empty region.
  o->region = {std::min(left, right), std::min(top, bottom), std::max(left, right),
               std::max(top, bottom)};
  return detail::AddObject(std::move(o));
}

void SetFaceName(LogFont& font, std::string_view face) {
  // Longer names are cut so that one zero byte remains. Clearing the array first also removes the
  // rest of a longer earlier name.
  std::size_t n = std::min(face.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
  std::memset(font.face_name, 0, sizeof font.face_name);
  std::memcpy(font.face_name, face.data(), n);
}

// Fails for an unknown handle or an object that a context has selected, so callers select
// something else first. Stock objects report success and stay.
bool DeleteObject(Hgdiobj object) {
  GdiObject* o = detail::FindObject(object);
  if (!o) return false;
  if (o->stock) return true;
  if (detail::IsSelectedAnywhere(object)) return false;
  // Recorders hear of it while the handle still finds the object; after Remove it would be stale.
  detail::NotifyRecordersDeleted(object);
  detail::Objects().Remove(object.value);
  return true;
}

// Gives 0 for null or stale handles, which SelectObject uses as its validity test.
int GetObjectType(Hgdiobj object) {
  GdiObject* o = detail::FindObject(object);
  return o ? o->type : 0;
}

// Copies the pen out. With a wrong type or a null target it fails and leaves the output untouched,
// as the overloads below do.
bool GetObject(Hgdiobj pen, LogPen* out) {
  const LogPen* p = LookupPen(pen);
  if (!p || !out) return false;
  *out = *p;
  return true;
}

bool GetObject(Hgdiobj brush, LogBrush* out) {
  const LogBrush* b = LookupBrush(brush);
  if (!b || !out) return false;
  *out = *b;
  return true;
}

bool GetObject(Hgdiobj font, LogFont* out) {
  const LogFont* f = LookupFont(font);
  if (!f || !out) return false;
  *out = *f;
  return true;
}

bool GetObject(Hgdiobj bitmap, BitmapInfo* out) {
  GdiObject* o = detail::FindObject(bitmap);
  if (!o || o->type != OBJ_BITMAP || !out) return false;
  *out = {o->width, o->height, 32};
  return true;
}

// The pointer leads into the stored object and is good until that object is deleted.
const LogPen* LookupPen(Hgdiobj object) {
  GdiObject* o = detail::FindObject(object);
  return o && o->type == OBJ_PEN ? &o->pen : nullptr;
}

const LogBrush* LookupBrush(Hgdiobj object) {
  GdiObject* o = detail::FindObject(object);
  return o && o->type == OBJ_BRUSH ? &o->brush : nullptr;
}

const LogFont* LookupFont(Hgdiobj object) {
  GdiObject* o = detail::FindObject(object);
  return o && o->type == OBJ_FONT ? &o->font : nullptr;
}

const Rect* LookupRegion(Hgdiobj object) {
  GdiObject* o = detail::FindObject(object);
  return o && o->type == OBJ_REGION ? &o->region : nullptr;
}

// Bitmaps.

namespace {

// Caps a bitmap at 16384 * 16384 pixels, which is 1 GiB at four bytes each.
constexpr int kMaxBitmapSide = 16384;

// Starts out opaque black. A zero side becomes 1, while negative or oversized sides give a null
// handle.
Hbitmap NewBitmap(int width, int height) {
  if (width < 0 || height < 0 || width > kMaxBitmapSide || height > kMaxBitmapSide)
    return Hbitmap();
  auto o = std::make_unique<GdiObject>();
  o->type = OBJ_BITMAP;
  o->width = std::max(width, 1);
  o->height = std::max(height, 1);
  o->pixels.assign(static_cast<std::size_t>(o->width) * static_cast<std::size_t>(o->height),
                   0xFF000000u);
  return detail::AddObject(std::move(o));
}

// Builds the little-endian value byte by byte, so the address need not be aligned and the host's
// byte order does not matter.
std::uint32_t Read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Read16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

// The context is ignored, since bitmaps have the same format for every device.
Hbitmap CreateCompatibleBitmap(Hdc, int width, int height) { return NewBitmap(width, height); }

// Copies as many values as the new bitmap has pixels and sets their top byte to 0xFF. Without a
// source array the bitmap stays black.
Hbitmap CreateBitmapFromPixels(int width, int height, const std::uint32_t* pixels) {
  Hbitmap h = NewBitmap(width, height);
  GdiObject* o = detail::FindObject(h);
  if (o && pixels)
    for (std::size_t i = 0; i < o->pixels.size(); ++i) o->pixels[i] = 0xFF000000u | pixels[i];
  return h;
}

std::uint32_t* BitmapPixels(Hbitmap bitmap) {
  GdiObject* o = detail::FindObject(bitmap);
  return o && o->type == OBJ_BITMAP ? o->pixels.data() : nullptr;
}

Hbitmap CreateBitmapFromBmp(const std::uint8_t* data, std::size_t size) {
  // Needs room for the 14-byte file header and the smallest info header of 12 bytes.
  if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return Hbitmap();
  std::size_t off = Read32(data + 10);
  if (off < 14 || off > size) return Hbitmap();
  // The file counts the pixel offset from its start, the DIB from its info header. An offset of
  // 1078 becomes 1064, which is a 40-byte header plus 256 entries of 4 bytes.
  return CreateBitmapFromDib(data + 14, size - 14, off - 14);
}

Hbitmap CreateBitmapFromDib(const std::uint8_t* data, std::size_t size, std::size_t bits_offset) {
  if (!data || size < 12) return Hbitmap();
  std::uint32_t header = Read32(data);
  std::int64_t width, height;
  int bpp;
  std::uint32_t compression = 0, used = 0;
  std::size_t entry;  // bytes per colour-table entry
  // The 12-byte core header has 16-bit sizes and 3-byte colour entries; headers of 40 bytes or
  // more have 32-bit sizes and 4-byte entries.
  if (header == 12) {
    width = Read16(data + 4);
    height = static_cast<std::int16_t>(Read16(data + 6));
    bpp = Read16(data + 10);
    entry = 3;
  } else if (header >= 40 && header <= size) {
    width = static_cast<std::int32_t>(Read32(data + 4));
    height = static_cast<std::int32_t>(Read32(data + 8));
    bpp = Read16(data + 14);
    compression = Read32(data + 16);
    used = Read32(data + 32);
    entry = 4;
  } else {
    return Hbitmap();
  }
  if (compression != 0 && !(compression == 3 && (bpp == 32 || bpp == 16))) return Hbitmap();
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return Hbitmap();
  bool top_down = height < 0;
  // Negating is harmless even for the lowest 32-bit height, because the value is held in 64 bits.
  height = height < 0 ? -height : height;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide)
    return Hbitmap();
  // A count of 0 stands for the full table, such as 16 entries at 4 bits. Depths above 8 hold
  // colours directly.
  std::size_t colours = bpp <= 8 ? (used ? used : (1u << bpp)) : 0;
  if (colours > 256) return Hbitmap();
  // With a 40-byte header, three 4-byte colour masks come before the table, so it starts at 52.
  std::size_t table = header + (compression == 3 && header == 40 ? 12 : 0);
  if (table + colours * entry > size) return Hbitmap();
  // Has 256 zeroed slots whatever the table size, so an index read from a pixel cannot leave the
  // array.
  std::array<std::uint32_t, 256> palette{};
  for (std::size_t i = 0; i < colours; ++i) {
    const std::uint8_t* e = data + table + i * entry;
    palette[i] = 0xFF000000u | (static_cast<std::uint32_t>(e[2]) << 16) |
                 (static_cast<std::uint32_t>(e[1]) << 8) | e[0];
  }
  if (bits_offset == 0) bits_offset = table + colours * entry;
  // Rows are padded to multiples of four bytes: 10 pixels at 24 bits are 30 bytes and take (240 +
  // 31) / 32 * 4 = 32.
  std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
  // The offset is tested first, as the subtraction would wrap otherwise. Dividing by the stride
  // avoids a product that could overflow.
  if (bits_offset > size || (size - bits_offset) / stride < static_cast<std::size_t>(height))
    return Hbitmap();
  Hbitmap h = NewBitmap(static_cast<int>(width), static_cast<int>(height));
  GdiObject* o = detail::FindObject(h);
  // The sizes are valid by now, so this covers a full object table.
  if (!o) return Hbitmap();
  for (std::int64_t y = 0; y < height; ++y) {
    const std::uint8_t* row = data + bits_offset + static_cast<std::size_t>(y) * stride;
    // A positive height means the bottom row comes first: of three rows, row 0 in the data goes to
    // row 2.
    std::int64_t dy = top_down ? y : height - 1 - y;
    std::uint32_t* out = o->pixels.data() + dy * width;
    for (std::int64_t x = 0; x < width; ++x) {
      std::uint32_t px = 0;
      switch (bpp) {
        // The leftmost pixel sits in the highest bit, so x = 9 reads bit 6 of byte 1. At 4 bits
        // the high half comes first likewise.
        case 1: px = palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
        case 4: px = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
        case 8: px = palette[row[x]]; break;
        case 16: {
          std::uint16_t v = Read16(row + 2 * x);
          // Widens 5 bits to 8 by repeating the top bits below, so 31 becomes 248 + 7 = 255 and
          // full white stays full.
          auto c5 = [](int v5) { return static_cast<std::uint32_t>((v5 << 3) | (v5 >> 2)); };
          px = 0xFF000000u | (c5((v >> 10) & 31) << 16) | (c5((v >> 5) & 31) << 8) | c5(v & 31);
          break;
        }
        case 24:
          px = 0xFF000000u | (static_cast<std::uint32_t>(row[3 * x + 2]) << 16) |
               (static_cast<std::uint32_t>(row[3 * x + 1]) << 8) | row[3 * x];
          break;
        // The fourth byte is dropped and replaced by 0xFF, so the stored pixel is opaque.
        case 32: px = 0xFF000000u | (Read32(row + 4 * x) & 0xFFFFFF); break;
      }
      out[x] = px;
    }
  }
  return h;
}

}  // namespace platform
