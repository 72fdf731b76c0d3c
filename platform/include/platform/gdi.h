#pragma once

// Win16-shaped graphics: GDI objects, device contexts, mapping and drawing calls.
// Coordinates are logical units of the context's mapping; texts are Windows-1252.

#include <cstdint>
#include <string_view>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Brush styles and hatches.
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HOLLOW = BS_NULL;
constexpr int BS_HATCHED = 2;
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// Binary raster operations (pen and brush against the destination).
constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

// Ternary raster operations of BitBlt and PatBlt.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;
constexpr std::uint32_t SRCAND = 0x008800C6;
constexpr std::uint32_t SRCINVERT = 0x00660046;
constexpr std::uint32_t NOTSRCCOPY = 0x00330008;
constexpr std::uint32_t PATCOPY = 0x00F00021;
constexpr std::uint32_t PATINVERT = 0x005A0049;
constexpr std::uint32_t DSTINVERT = 0x00550009;
constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t WHITENESS = 0x00FF0062;

// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// Text alignment.
constexpr unsigned TA_NOUPDATECP = 0;
constexpr unsigned TA_UPDATECP = 1;
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;

// GetDeviceCaps indexes.
constexpr int DRIVERVERSION = 0;
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
// TECHNOLOGY answers.
constexpr int DT_PLOTTER = 0;
constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;
constexpr int DT_METAFILE = 5;

// Font weights, character sets, pitch and family.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr std::uint8_t ANSI_CHARSET = 0;
constexpr std::uint8_t SYMBOL_CHARSET = 2;
constexpr std::uint8_t DEFAULT_PITCH = 0;
constexpr std::uint8_t FIXED_PITCH = 1;
constexpr std::uint8_t VARIABLE_PITCH = 2;
constexpr std::uint8_t OUT_TT_PRECIS = 4;
constexpr std::uint8_t PROOF_QUALITY = 2;

constexpr int LF_FACESIZE = 32;

struct LogPen {
  int style = PS_SOLID;
  int width = 0;  // logical units; 0 is one device pixel
  ColorRef color = 0;
};

struct LogBrush {
  int style = BS_SOLID;
  ColorRef color = 0;
  int hatch = 0;
};

// The full logical font description. width is the average character width (0: the face's own).
struct LogFont {
  int height = 0;  // > 0: cell height; < 0: character height; logical units
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = FW_NORMAL;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strike_out = 0;
  std::uint8_t char_set = ANSI_CHARSET;
  std::uint8_t out_precision = 0;
  std::uint8_t clip_precision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitch_and_family = 0;
  char face_name[LF_FACESIZE] = {};  // zero-ended, Windows-1252
  friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Size of a bitmap, as GetObject answers it.
struct BitmapInfo {
  int width = 0;
  int height = 0;
  int bits_pixel = 32;
};

// GetObjectType answers.
constexpr int OBJ_PEN = 1;
constexpr int OBJ_BRUSH = 2;
constexpr int OBJ_FONT = 6;
constexpr int OBJ_BITMAP = 7;
constexpr int OBJ_REGION = 8;

// Objects. Every creation returns 0 on failure.
PLATFORM_API Hpen CreatePen(int style, int width, ColorRef color);
PLATFORM_API Hpen CreatePenIndirect(const LogPen& pen);
PLATFORM_API Hbrush CreateSolidBrush(ColorRef color);
PLATFORM_API Hbrush CreateHatchBrush(int hatch, ColorRef color);
PLATFORM_API Hbrush CreateBrushIndirect(const LogBrush& brush);
PLATFORM_API Hfont CreateFontIndirect(const LogFont& font);
// A rectangular region, in device units.
PLATFORM_API Hgdiobj CreateRectRgn(int left, int top, int right, int bottom);
PLATFORM_API Hgdiobj GetStockObject(int index);
// Harmless (true) on stock objects; false on unknown handles and on objects still selected.
PLATFORM_API bool DeleteObject(Hgdiobj object);
PLATFORM_API int GetObjectType(Hgdiobj object);
PLATFORM_API bool GetObject(Hgdiobj pen, LogPen* out);
PLATFORM_API bool GetObject(Hgdiobj brush, LogBrush* out);
PLATFORM_API bool GetObject(Hgdiobj font, LogFont* out);
PLATFORM_API bool GetObject(Hgdiobj bitmap, BitmapInfo* out);
// Copies a face name into a logical font (cut to 31 characters).
PLATFORM_API void SetFaceName(LogFont& font, std::string_view face);

// Bitmaps: 32-bit pixels 0xFFRRGGBB, rows top-down.
PLATFORM_API Hbitmap CreateCompatibleBitmap(Hdc dc, int width, int height);
PLATFORM_API Hbitmap CreateBitmapFromPixels(int width, int height, const std::uint32_t* pixels);
// Reads a Windows BMP file image (uncompressed 1, 4, 8, 24 or 32 bits); 0 when it is not one.
PLATFORM_API Hbitmap CreateBitmapFromBmp(const std::uint8_t* data, std::size_t size);
// Pixel access for backends and tests; nullptr for an unknown handle.
PLATFORM_API std::uint32_t* BitmapPixels(Hbitmap bitmap);

// Device contexts.
PLATFORM_API Hdc CreateNullDC();
PLATFORM_API Hdc CreateCompatibleDC(Hdc dc);
PLATFORM_API bool DeleteDC(Hdc dc);
PLATFORM_API Hgdiobj SelectObject(Hdc dc, Hgdiobj object);
PLATFORM_API Hgdiobj GetCurrentObject(Hdc dc, int object_type);
PLATFORM_API int SaveDC(Hdc dc);
// level > 0: the state saved by that SaveDC; level < 0: relative to the newest.
PLATFORM_API bool RestoreDC(Hdc dc, int level);
PLATFORM_API int GetDeviceCaps(Hdc dc, int index);

// Attributes. Each setter returns the previous value.
PLATFORM_API ColorRef SetTextColor(Hdc dc, ColorRef color);
PLATFORM_API ColorRef GetTextColor(Hdc dc);
PLATFORM_API ColorRef SetBkColor(Hdc dc, ColorRef color);
PLATFORM_API ColorRef GetBkColor(Hdc dc);
PLATFORM_API int SetBkMode(Hdc dc, int mode);
PLATFORM_API int GetBkMode(Hdc dc);
PLATFORM_API int SetROP2(Hdc dc, int mode);
PLATFORM_API int GetROP2(Hdc dc);
PLATFORM_API int SetPolyFillMode(Hdc dc, int mode);
PLATFORM_API unsigned SetTextAlign(Hdc dc, unsigned align);
PLATFORM_API unsigned GetTextAlign(Hdc dc);

// Mapping. Setters return the previous value.
PLATFORM_API int SetMapMode(Hdc dc, int mode);
PLATFORM_API int GetMapMode(Hdc dc);
PLATFORM_API Point SetWindowOrg(Hdc dc, int x, int y);
PLATFORM_API Point SetWindowExt(Hdc dc, int x, int y);
PLATFORM_API Point SetViewportOrg(Hdc dc, int x, int y);
PLATFORM_API Point SetViewportExt(Hdc dc, int x, int y);
PLATFORM_API Point OffsetWindowOrg(Hdc dc, int dx, int dy);
PLATFORM_API Point OffsetViewportOrg(Hdc dc, int dx, int dy);
PLATFORM_API Point ScaleWindowExt(Hdc dc, int xnum, int xdenom, int ynum, int ydenom);
PLATFORM_API Point ScaleViewportExt(Hdc dc, int xnum, int xdenom, int ynum, int ydenom);
PLATFORM_API Point GetWindowOrg(Hdc dc);
PLATFORM_API Point GetWindowExt(Hdc dc);
PLATFORM_API Point GetViewportOrg(Hdc dc);
PLATFORM_API Point GetViewportExt(Hdc dc);
PLATFORM_API bool DPtoLP(Hdc dc, Point* points, int count);
PLATFORM_API bool LPtoDP(Hdc dc, Point* points, int count);

// Clipping. Region results.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
PLATFORM_API int IntersectClipRect(Hdc dc, int left, int top, int right, int bottom);
PLATFORM_API int OffsetClipRgn(Hdc dc, int dx, int dy);
// A region selected as the clip (device units); 0 removes the clip.
PLATFORM_API int SelectClipRgn(Hdc dc, Hgdiobj region);
// The clip box in logical units (the whole device surface when nothing clips).
PLATFORM_API int GetClipBox(Hdc dc, Rect* box);

// Drawing.
PLATFORM_API Point MoveTo(Hdc dc, int x, int y);  // returns the previous position
PLATFORM_API Point GetCurrentPosition(Hdc dc);
PLATFORM_API bool LineTo(Hdc dc, int x, int y);
PLATFORM_API bool Polyline(Hdc dc, const Point* points, int count);
PLATFORM_API bool Polygon(Hdc dc, const Point* points, int count);
PLATFORM_API bool Rectangle(Hdc dc, int left, int top, int right, int bottom);
PLATFORM_API bool RoundRect(Hdc dc, int left, int top, int right, int bottom, int ellipse_width,
                            int ellipse_height);
PLATFORM_API bool Ellipse(Hdc dc, int left, int top, int right, int bottom);
// Counter-clockwise from the radial through (xs, ys) to the radial through (xe, ye).
PLATFORM_API bool Arc(Hdc dc, int left, int top, int right, int bottom, int xs, int ys, int xe,
                      int ye);
PLATFORM_API ColorRef SetPixel(Hdc dc, int x, int y, ColorRef color);
PLATFORM_API bool TextOut(Hdc dc, int x, int y, std::string_view cp1252);

// The selected font's metrics in logical units (the tm fields of the system's record).
struct TextMetric {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
};
// False on a metafile context, which has no font to measure.
PLATFORM_API bool GetTextMetrics(Hdc dc, TextMetric* metric);
// The text's width (x) and height (y) with the selected font, in logical units; {0, 0} on a
// metafile context.
PLATFORM_API Point GetTextExtent(Hdc dc, std::string_view cp1252);
PLATFORM_API bool PatBlt(Hdc dc, int x, int y, int width, int height, std::uint32_t rop);
PLATFORM_API bool FillRect(Hdc dc, const Rect& rect, Hbrush brush);
PLATFORM_API bool InvertRect(Hdc dc, const Rect& rect);
PLATFORM_API bool DrawFocusRect(Hdc dc, const Rect& rect);
PLATFORM_API bool BitBlt(Hdc dest, int x, int y, int width, int height, Hdc source, int xs, int ys,
                         std::uint32_t rop);

}  // namespace platform
