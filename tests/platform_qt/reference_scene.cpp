/*
 * Paints one fixed 800 x 600 picture and counts the pixels in which two images differ. Draw clears
 * the page to white, then runs Pens, Shapes, Texts and Mapped in that order on one context, so the
 * pen, brush, font and background mode left by one part are what the next starts with. Replace
 * deletes what it deselects, so a handle passed to it must not be used after the next swap.
 */
#include "reference_scene.h"

#include <array>
#include <string>

#include "platform/cp1252.h"

using namespace platform;

namespace scene {

// The size indexes both tables unchecked, so it must be 0 to 4, while an unknown type gives the
// plain font. Type 8 overrides face, pitch and cell: TextFont(1, 8) starts as fixed-pitch Courier
// New 14 x 7 and ends as variable-pitch Symbol 15 x 9.
LogFont TextFont(int size, int type) {
  struct Size {
    int height, width;
    const char* face;
  };
  constexpr std::array<Size, 5> kSizes = {
      {{16, 0, "Courier New"}, {14, 7, "Courier New"}, {20, 8, "Courier New"},
       {20, 14, "Courier New"}, {55, 16, "Arial"}}};
  constexpr std::array<std::array<int, 2>, 5> kSymbolSizes = {
      {{17, 0}, {15, 9}, {20, 12}, {20, 16}, {55, 16}}};
  LogFont f;
  f.height = kSizes[static_cast<std::size_t>(size)].height;
  f.width = kSizes[static_cast<std::size_t>(size)].width;
  f.weight = FW_NORMAL;
  f.out_precision = OUT_TT_PRECIS;
  f.quality = PROOF_QUALITY;
  f.pitch_and_family = size == 4 ? VARIABLE_PITCH : FIXED_PITCH;
  SetFaceName(f, kSizes[static_cast<std::size_t>(size)].face);
  switch (type) {
    case 1: f.italic = 1; break;
    case 2: f.weight = FW_BOLD; break;
    case 3: f.italic = 1; f.weight = FW_BOLD; break;
    case 4: f.underline = 1; break;
    case 5: f.italic = 1; f.underline = 1; break;
    case 6: f.weight = FW_BOLD; f.underline = 1; break;
    case 7: f.strike_out = 1; break;
    case 8:
      SetFaceName(f, "Symbol");
      f.pitch_and_family = VARIABLE_PITCH;
      f.height = kSymbolSizes[static_cast<std::size_t>(size)][0];
      f.width = kSymbolSizes[static_cast<std::size_t>(size)][1];
      break;
    default: break;
  }
  return f;
}

namespace {

// Selects a new object and deletes the one it replaces, as the text library does.
void Replace(Hdc dc, Hgdiobj object) {
  // The new object goes in first because GDI does not delete one that is still selected. The old
  // one may be a stock object, which GDI lets pass through DeleteObject unharmed.
  Hgdiobj old = SelectObject(dc, object);
  DeleteObject(old);
}

void Pens(Hdc dc) {
  constexpr std::array<int, 5> kStyles = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
  constexpr std::array<int, 3> kWidths = {1, 2, 4};
  SetBkMode(dc, TRANSPARENT);
  int y = 12;
  for (int style : kStyles) {
    int x = 10;
    for (int width : kWidths) {
      Replace(dc, CreatePen(style, width, Rgb(0, 0, 160)));
      MoveTo(dc, x, y);
      LineTo(dc, x + 110, y);
      MoveTo(dc, x, y + 6);
      LineTo(dc, x + 110, y + 30);
      x += 125;
    }
    y += 36;
  }
  // Opaque background fills the gaps of a styled pen.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, Rgb(255, 255, 0));
  Replace(dc, CreatePen(PS_DASH, 1, Rgb(200, 0, 0)));
  MoveTo(dc, 10, 195);
  LineTo(dc, 360, 195);
  SetBkMode(dc, TRANSPARENT);
  // Zero-length lines are dots of the pen's width.
  for (int w = 1; w <= 5; ++w) {
    Replace(dc, CreatePen(PS_SOLID, w, Rgb(0, 128, 0)));
    MoveTo(dc, 380 + 14 * w, 14);
    LineTo(dc, 380 + 14 * w, 14);
  }
  SelectObject(dc, GetStockObject(BLACK_PEN));
}

void Shapes(Hdc dc) {
  Replace(dc, CreatePen(PS_SOLID, 1, Rgb(0, 0, 0)));
  std::array<Point, 6> zigzag = {{{390, 40}, {420, 80}, {450, 40}, {480, 80}, {510, 40}, {540, 80}}};
  Polyline(dc, zigzag.data(), static_cast<int>(zigzag.size()));
  Replace(dc, CreatePen(PS_SOLID, 3, Rgb(128, 0, 128)));
  std::array<Point, 4> open = {{{560, 40}, {600, 80}, {640, 40}, {680, 80}}};
  Polyline(dc, open.data(), static_cast<int>(open.size()));

  // Arcs: the upper half, a quarter and a whole ellipse (equal radials).
  Replace(dc, CreatePen(PS_SOLID, 1, Rgb(160, 0, 0)));
  // Arcs run counterclockwise, the GDI default, between two radials from the centre of the box. In
  // the next call the centre is (510, 130), so going from (540, 130) to (510, 100) gives the upper
  // right quarter.
  Arc(dc, 390, 100, 470, 150, 470, 122, 390, 122);
  Arc(dc, 480, 100, 540, 160, 540, 130, 510, 100);
  Replace(dc, CreatePen(PS_SOLID, 2, Rgb(0, 96, 96)));
  Arc(dc, 550, 100, 640, 150, 640, 125, 640, 125);

  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, 650, 100, 790, 160);
  Replace(dc, CreateSolidBrush(Rgb(255, 200, 200)));
  Ellipse(dc, 660, 170, 780, 230);

  // Rounded and hatched rectangles.
  Replace(dc, CreatePen(PS_SOLID, 1, Rgb(0, 0, 0)));
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  RoundRect(dc, 390, 170, 470, 230, 16, 16);
  Replace(dc, CreateSolidBrush(Rgb(128, 128, 0)));
  SelectObject(dc, GetStockObject(NULL_PEN));
  RoundRect(dc, 480, 170, 560, 230, 16, 16);
  Rectangle(dc, 570, 170, 650, 230);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  constexpr std::array<int, 6> kHatches = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL,
                                           HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
  int x = 10;
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, Rgb(230, 230, 255));
  for (int hatch : kHatches) {
    Replace(dc, CreateHatchBrush(hatch, Rgb(0, 0, 200)));
    Rectangle(dc, x, 210, x + 50, 250);
    x += 58;
  }
  SetBkMode(dc, TRANSPARENT);
  // x is now 10 + 6 * 58 = 358, so this seventh hatch continues the row; its transparent gaps show
  // the white page instead of the pale blue.
  Replace(dc, CreateHatchBrush(HS_CROSS, Rgb(200, 0, 0)));
  Rectangle(dc, x, 210, x + 50, 250);
  std::array<Point, 5> star = {{{700, 250}, {720, 300}, {670, 270}, {730, 270}, {680, 300}}};
  // The star's edges cross, so the fill mode matters: under GDI's default alternate mode the
  // pentagon in the middle stays unfilled.
  Replace(dc, CreateSolidBrush(Rgb(0, 160, 0)));
  Polygon(dc, star.data(), static_cast<int>(star.size()));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));

  for (int i = 0; i < 20; ++i) SetPixel(dc, 740 + i, 40 + i, Rgb(255, 0, 0));
  Hbrush grey = CreateSolidBrush(Rgb(96, 96, 96));
  FillRect(dc, Rect{740, 70, 790, 90}, grey);
  DeleteObject(grey);
  // This straddles the top of the grey bar: the white above y = 70 turns black, and the grey below
  // goes from 96 to 255 - 96 = 159.
  InvertRect(dc, Rect{750, 60, 780, 80});
}

void Texts(Hdc dc) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Rgb(0, 0, 0));
  int y = 262;
  for (int size = 0; size <= 3; ++size) {
    int x = 10;
    for (int type = 0; type <= 8; ++type) {
      Replace(dc, CreateFontIndirect(TextFont(size, type)));
      // Symbol: alpha, pi, infinity; otherwise a letter, é and the euro sign (0x80).
      std::string_view text = type == 8 ? std::string_view("ap\xA5") : Ansi<"Aé€">();
      TextOut(dc, x, y, text);
      // Columns are 40 apart, or 64 for the wider size 3, whose ninth text starts at 10 + 8 * 64 =
      // 522.
      x += 4 * (size == 3 ? 15 : 9) + 4;
    }
    y += 24;
  }
  Replace(dc, CreateFontIndirect(TextFont(4, 2)));
  SetTextColor(dc, Rgb(0, 0, 128));
  TextOut(dc, 10, y, Ansi<"Cône d'été">());
  // Symbol characters, one cell each as the text library draws them.
  Replace(dc, CreateFontIndirect(TextFont(0, 8)));
  const char symbols[] = "\x70\xA5\xC7\xCE\xCC\xB3\xA3\xB9\xD9\xAE\x61\x62\x67\x44\x53";
  for (int i = 0; symbols[i]; ++i) TextOut(dc, 420 + 10 * i, y + 12, std::string_view(symbols + i, 1));
  // Opaque text on a coloured background.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, Rgb(255, 255, 160));
  Replace(dc, CreateFontIndirect(TextFont(1, 0)));
  TextOut(dc, 420, y + 40, "opaque");
  SetBkMode(dc, TRANSPARENT);
  Replace(dc, GetStockObject(SYSTEM_FONT));
}

// The anisotropic part: logical 300 x 200 onto 240 x 150 device pixels.
void Mapped(Hdc dc) {
  // The pen, brush and font must be stock objects here, as Shapes and Texts leave them. RestoreDC
  // selects the saved ones again, and a created pen or font would by then have been deleted by
  // Replace.
  SaveDC(dc);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrg(dc, 0, 0);
  SetWindowExt(dc, 300, 200);
  SetViewportExt(dc, 240, 150);
  // Viewport values are device pixels. The scales are 0.8 across and 0.75 down, so logical (150,
  // 100) lands on (660, 505) and the far corner on (780, 580), inside the page.
  SetViewportOrg(dc, 540, 430);
  Replace(dc, CreatePen(PS_SOLID, 3, Rgb(0, 0, 0)));
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 0, 0, 300, 200);
  Replace(dc, CreatePen(PS_DOT, 2, Rgb(200, 0, 0)));
  MoveTo(dc, 0, 0);
  LineTo(dc, 300, 200);
  Ellipse(dc, 50, 50, 250, 150);
  Replace(dc, CreateFontIndirect(TextFont(3, 2)));
  TextOut(dc, 20, 160, "ANISO");
  // The clip comes after the frame, line, ellipse and text, so it cuts only the hatched rectangle,
  // down to x 150 to 280 and y 20 to 100.
  IntersectClipRect(dc, 150, 0, 300, 100);
  Replace(dc, CreateHatchBrush(HS_DIAGCROSS, Rgb(0, 128, 0)));
  Rectangle(dc, 100, 20, 280, 180);
  Replace(dc, GetStockObject(SYSTEM_FONT));
  Replace(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  RestoreDC(dc, -1);
}

}  // namespace

// Select a stock pen and font before calling: the first Replace in Pens and in Texts deletes
// whatever pen or font the caller left in dc.
void Draw(Hdc dc) {
  Hbrush white = CreateSolidBrush(Rgb(255, 255, 255));
  FillRect(dc, Rect{0, 0, kWidth, kHeight}, white);
  DeleteObject(white);
  Pens(dc);
  Shapes(dc);
  Texts(dc);
  Mapped(dc);
}

int DifferentPixels(const QImage& a, const QImage& b) {
  // One more than the pixels of a, so a size mismatch never reads as equal, even when a is null (0
  // + 1). Two null images do give 0, so check the size separately.
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  // Both go to one 32-bit format so that a row can be read as QRgb; the mask below then ignores
  // the alpha byte.
  QImage x = a.convertToFormat(QImage::Format_RGB32);
  QImage y = b.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col)
      if ((p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF)) ++n;
  }
  return n;
}

}  // namespace scene
