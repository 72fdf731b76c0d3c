/*
 * Draws through the GDI-style calls onto Qt images and judges the result by its pixels: line ends,
 * pens, text placement, fonts, raster operations, bitmaps and metafiles. Most tests draw on a
 * Canvas, call Done() to finish painting, and then inspect the returned image. Exact colours are
 * compared where the result is fixed, and ranges where glyph shapes or dash patterns decide it.
 * Pens, brushes and fonts made by a test are deselected before they are deleted.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <random>
#include <string>

#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/qt_gdi.h"
#include "reference_scene.h"

using namespace platform;

namespace {

// A white image with a context drawing on it.
struct Canvas {
  // Declared before the painter, so it is destroyed after the painter that draws on it.
  QImage image;
  QPainter painter;
  Hdc dc;
  explicit Canvas(int w = 100, int h = 60) : image(w, h, QImage::Format_RGB32) {
    qt_test::Application();
    image.fill(Qt::white);
    painter.begin(&image);
    dc = qt::CreatePainterDC(&painter);
  }
  // After Done() the handle is null and the painter inactive, so this cleans up only for a canvas
  // that was never finished.
  ~Canvas() {
    DeleteDC(dc);
    if (painter.isActive()) painter.end();
  }
  // Ends the drawing and hands over the picture. The context goes first because it draws through
  // the painter, and its handle is cleared so that the destructor does not delete it a second
  // time. Nothing may be drawn on the canvas afterwards.
  QImage Done() {
    DeleteDC(dc);
    dc = Hdc();
    painter.end();
    return image;
  }
};

// Splits grey levels at the middle, so antialiased edge pixels count as dark only when they are
// nearer to black than to white.
bool Dark(const QImage& im, int x, int y) { return qGray(im.pixel(x, y)) < 128; }

int DarkInRow(const QImage& im, int y) {
  int n = 0;
  for (int x = 0; x < im.width(); ++x) n += Dark(im, x, y);
  return n;
}

// A line from (x1, y1) to (x2, y2) with a pen of its own, the stock pen selected back after.
void LineWithPen(Canvas& c, int style, int width, int x1, int y1, int x2, int y2) {
  Hpen pen = CreatePen(style, width, 0);
  SelectObject(c.dc, pen);
  MoveTo(c.dc, x1, y1);
  LineTo(c.dc, x2, y2);
  // The pen must leave the context before it is deleted, since a selected object is still in use.
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

}  // namespace

TEST(PainterDevice, LinesLeaveOutTheirLastPixelAndRectanglesTheirRightAndBottomEdges) {
  Canvas c;
  MoveTo(c.dc, 10, 5);
  LineTo(c.dc, 20, 5);
  Rectangle(c.dc, 30, 20, 40, 30);
  // Selected after the first rectangle, which therefore has the default black outline and white
  // inside.
  SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  Rectangle(c.dc, 50, 20, 60, 30);
  QImage im = c.Done();
  EXPECT_TRUE(Dark(im, 10, 5));
  EXPECT_TRUE(Dark(im, 19, 5));
  EXPECT_FALSE(Dark(im, 20, 5));
  EXPECT_TRUE(Dark(im, 30, 20));
  EXPECT_TRUE(Dark(im, 39, 29));
  EXPECT_FALSE(Dark(im, 40, 25));
  EXPECT_FALSE(Dark(im, 35, 30));
  EXPECT_FALSE(Dark(im, 35, 25)) << "the white stock brush fills the inside";
  // With the null pen the filled area is one pixel smaller on each axis.
  EXPECT_TRUE(Dark(im, 50, 20));
  // From 50 to 60 an outlined rectangle would cover pixels 50 to 59; without a pen the last one is
  // 58, and likewise 28 downwards.
  EXPECT_TRUE(Dark(im, 58, 28));
  EXPECT_FALSE(Dark(im, 59, 25));
  EXPECT_FALSE(Dark(im, 55, 29));
}

TEST(PainterDevice, ZeroLengthLinesAreDotsOfThePenWidth) {
  Canvas c;
  MoveTo(c.dc, 10, 10);
  LineTo(c.dc, 10, 10);
  LineWithPen(c, PS_SOLID, 6, 40, 30, 40, 30);
  QImage im = c.Done();
  EXPECT_TRUE(Dark(im, 10, 10));
  EXPECT_EQ(DarkInRow(im, 10), 1);
  EXPECT_TRUE(Dark(im, 40, 30));
  // The exact width of a wide dot depends on how its round end is rasterised, so a range around 6
  // is accepted.
  EXPECT_GE(DarkInRow(im, 30), 4);
  EXPECT_LE(DarkInRow(im, 30), 7);
  // Narrow pens: as many pixels across and down as the width, the point among them.
  for (int width : {2, 3}) {
    Canvas n;
    LineWithPen(n, PS_SOLID, width, 20, 20, 20, 20);
    QImage dot = n.Done();
    EXPECT_TRUE(Dark(dot, 20, 20)) << width;
    EXPECT_EQ(DarkInRow(dot, 20), width);
    int down = 0;
    for (int y = 0; y < dot.height(); ++y) down += Dark(dot, 20, y) ? 1 : 0;
    EXPECT_EQ(down, width);
  }
}

TEST(PainterDevice, WideDashedAndDottedPensDrawGaps) {
  for (int style : {PS_DASH, PS_DOT, PS_DASHDOT}) {
    for (int width : {1, 2, 4}) {
      Canvas c(220, 20);
      LineWithPen(c, style, width, 5, 10, 205, 10);
      QImage im = c.Done();
      int dark = DarkInRow(im, 10);
      // The line is 200 pixels long: more than 40 dark ones show that the dashes were drawn, fewer
      // than 180 that the gaps stayed open.
      EXPECT_GT(dark, 40) << style << " " << width;
      EXPECT_LT(dark, 180) << "gaps: style " << style << " width " << width;
    }
  }
}

TEST(PainterDevice, OpaqueBackgroundFillsTheGapsOfStyledLines) {
  Canvas c(120, 10);
  SetBkMode(c.dc, OPAQUE);
  SetBkColor(c.dc, Rgb(255, 0, 0));
  LineWithPen(c, PS_DOT, 1, 0, 5, 100, 5);
  QImage im = c.Done();
  int red = 0, black = 0;
  for (int x = 0; x < 100; ++x) {
    // Pixels are matched exactly, so blended colours would count as neither red nor black.
    QRgb p = im.pixel(x, 5);
    red += p == qRgb(255, 0, 0);
    black += p == qRgb(0, 0, 0);
  }
  EXPECT_GT(black, 30);
  EXPECT_GT(red, 30);
}

// A text stands left of, around or right of its point by its own width, transparent or on
// its background: the width is measured only where the alignment or the fill needs it.
TEST(PainterDevice, TextAlignsOnItsPointAndFillsItsWidthWhenOpaque) {
  struct Case {
    unsigned align;
    int mode;
    double start;  // where the text begins, in its widths left of the point
  };
  for (Case k : {Case{TA_LEFT, TRANSPARENT, 0}, Case{TA_CENTER, TRANSPARENT, 0.5}, Case{TA_RIGHT, TRANSPARENT, 1},
                 Case{TA_LEFT, OPAQUE, 0}, Case{TA_CENTER, OPAQUE, 0.5}, Case{TA_RIGHT, OPAQUE, 1}}) {
    Canvas c(300, 40);
    Hfont f = CreateFontIndirect(scene::TextFont(2, 0));
    SelectObject(c.dc, f);
    SetTextAlign(c.dc, k.align);
    SetBkMode(c.dc, k.mode);
    SetBkColor(c.dc, Rgb(255, 0, 0));
    // Measured with the font and context used for drawing, so the expected edges follow whatever
    // face the machine supplies.
    const int width = GetTextExtent(c.dc, "MMMMMMMM").x;
    TextOut(c.dc, 150, 5, "MMMMMMMM");
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
    QImage im = c.Done();
    // Each pair starts inverted, left at the image width and right at -1, so that the first
    // matching pixel sets both. A right edge still at -1 means that no such pixel was found.
    int left = im.width(), right = -1, redLeft = im.width(), redRight = -1;
    for (int x = 0; x < im.width(); ++x)
      for (int y = 0; y < im.height(); ++y) {
        if (Dark(im, x, y)) left = std::min(left, x), right = std::max(right, x);
        if (im.pixel(x, y) == qRgb(255, 0, 0)) redLeft = std::min(redLeft, x), redRight = std::max(redRight, x);
      }
    const std::string what = "align " + std::to_string(k.align) + " mode " + std::to_string(k.mode);
    ASSERT_GT(width, 40) << what;
    // With a width of 64, for example, the text would begin at 150 when left-aligned, 118 when
    // centred and 86 when right-aligned.
    const double begins = 150 - k.start * width;
    // Each M keeps a pixel or two of side bearing within its cell.
    EXPECT_NEAR(left, begins, 3) << what;
    EXPECT_NEAR(right, begins + width, 3) << what;
    if (k.mode == OPAQUE) {
      EXPECT_NEAR(redLeft, begins, 1) << what;
      // redRight is the last red column itself, so one is added to compare it with the exclusive
      // end of the text cell.
      EXPECT_NEAR(redRight + 1, begins + width, 1) << what;
    } else {
      EXPECT_EQ(redRight, -1) << what << ": nothing behind a transparent text";
    }
  }
}

TEST(PainterDevice, XorPenInvertsTwiceBackToTheOriginal) {
  Canvas c(40, 20);
  Hbrush grey = CreateSolidBrush(Rgb(100, 150, 200));
  FillRect(c.dc, Rect{0, 0, 40, 20}, grey);
  DeleteObject(grey);
  // R2_NOT inverts what is already there and ignores the pen colour: red 100 becomes 155, then 100
  // again on the second pass.
  SetROP2(c.dc, R2_NOT);
  for (int i = 0; i < 2; ++i) {
    MoveTo(c.dc, 0, 10);
    LineTo(c.dc, 40, 10);
  }
  // R2_NOP leaves the destination alone, so this line must not show at all.
  SetROP2(c.dc, R2_NOP);
  MoveTo(c.dc, 0, 5);
  LineTo(c.dc, 40, 5);
  QImage im = c.Done();
  EXPECT_EQ(im.pixel(20, 10), qRgb(100, 150, 200));
  EXPECT_EQ(im.pixel(20, 5), qRgb(100, 150, 200));
}

TEST(PainterDevice, MemoryBitmapsCopyWithBitBlt) {
  Canvas c(50, 50);
  Hdc mem = CreateCompatibleDC(c.dc);
  Hbitmap bmp = CreateCompatibleBitmap(c.dc, 20, 20);
  Hgdiobj old = SelectObject(mem, bmp);
  ASSERT_TRUE(old == Hgdiobj() || GetObjectType(bmp) == OBJ_BITMAP);
  Hbrush red = CreateSolidBrush(Rgb(255, 0, 0));
  FillRect(mem, Rect{0, 0, 20, 20}, red);
  // Source pixel (3, 4) should land at (13, 14), because the block is copied to (10, 10).
  SetPixel(mem, 3, 4, Rgb(0, 0, 255));
  ASSERT_TRUE(BitBlt(c.dc, 10, 10, 20, 20, mem, 0, 0, SRCCOPY));
  // Deleting the context releases the bitmap selected into it, which the deletion at the end
  // relies on.
  DeleteDC(mem);
  DeleteObject(red);
  QImage im = c.Done();
  EXPECT_EQ(im.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(im.pixel(13, 14), qRgb(0, 0, 255));
  // The copy covers 10 to 29 on both axes, so (30, 30) is the first pixel beyond its corner.
  EXPECT_EQ(im.pixel(30, 30), qRgb(255, 255, 255));
  EXPECT_EQ(qt::BitmapToImage(bmp).pixel(3, 4), qRgb(0, 0, 255));
  EXPECT_TRUE(DeleteObject(bmp)) << "free once its context is gone";
}

TEST(PainterDevice, FontsHonourTheAverageWidthAndMapToLiberationFaces) {
  qt_test::Application();
  struct Case {
    int size;
    int cell;  // the text library's cell width
  };
  for (Case k : {Case{1, 7}, Case{2, 8}, Case{3, 14}}) {
    Canvas c(400, 40);
    Hfont f = CreateFontIndirect(scene::TextFont(k.size, 0));
    SelectObject(c.dc, f);
    SetBkMode(c.dc, TRANSPARENT);
    TextOut(c.dc, 0, 5, "MMMMMMMMMMMMMMMMMMMM");
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
    QImage im = c.Done();
    int right = 0;
    for (int x = 0; x < im.width(); ++x)
      for (int y = 0; y < im.height(); ++y)
        if (Dark(im, x, y)) right = std::max(right, x);
    // For size 2 the twenty letters should end near 160, give or take 9: one cell for the blank
    // edge of the last letter plus one pixel.
    EXPECT_NEAR(right, 20 * k.cell, 1 + k.cell) << "size " << k.size;
  }
}

// Widths are kept per font and text: a text measures the same before, between and after
// thousands of others (the store starts again once full), and a longer text measures more.
TEST(PainterDevice, TextWidthsStayTheSameWhenMeasuredAgain) {
  Canvas c(100, 40);
  Hfont f = CreateFontIndirect(scene::TextFont(2, 0));
  SelectObject(c.dc, f);
  const int a = GetTextExtent(c.dc, "A'").x;
  const int abc = GetTextExtent(c.dc, "ABC").x;
  EXPECT_GT(a, 0);
  EXPECT_GT(abc, a);
  for (int k = 0; k < 5000; ++k) {
    // Each number makes a new text, so the store of widths keeps growing during the loop.
    GetTextExtent(c.dc, "P" + std::to_string(k));
    if (k % 1000 == 0) {
      EXPECT_EQ(GetTextExtent(c.dc, "A'").x, a) << k;
    }
  }
  EXPECT_EQ(GetTextExtent(c.dc, "A'").x, a);
  EXPECT_EQ(GetTextExtent(c.dc, "ABC").x, abc);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

TEST(PainterDevice, WindowsFacesDrawAsTheirLiberationTwins) {
  qt_test::Application();
  // Draws the same words with nothing but the face name changed, so two pictures differ only if
  // the names lead to different fonts.
  auto draw = [](std::string_view face) {
    Canvas c(200, 40);
    LogFont lf = scene::TextFont(0, 0);
    SetFaceName(lf, face);
    Hfont f = CreateFontIndirect(lf);
    SelectObject(c.dc, f);
    TextOut(c.dc, 5, 5, "Rag Qj");
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
    return c.Done();
  };
  EXPECT_EQ(scene::DifferentPixels(draw("Courier New"), draw("Liberation Mono")), 0);
  EXPECT_EQ(scene::DifferentPixels(draw("Arial"), draw("Liberation Sans")), 0);
  EXPECT_EQ(scene::DifferentPixels(draw("Times New Roman"), draw("Liberation Serif")), 0);
  // The counter-check: if the face name were ignored or no text were drawn, the three equalities
  // above would hold for nothing.
  EXPECT_GT(scene::DifferentPixels(draw("Arial"), draw("Times New Roman")), 20);
}

TEST(PainterDevice, SymbolCharactersDrawTheirUnicodeSigns) {
  qt_test::Application();
  // Takes the face and the text as raw bytes; in the Symbol face a byte selects a sign rather than
  // the Latin letter of the same code.
  auto draw = [](std::string_view face, std::string_view text) {
    Canvas c(60, 40);
    LogFont lf = scene::TextFont(2, 0);
    SetFaceName(lf, face);
    Hfont f = CreateFontIndirect(lf);
    SelectObject(c.dc, f);
    TextOut(c.dc, 5, 5, text);
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
    return c.Done();
  };
  QImage pi = draw("Symbol", "p");
  QImage p = draw("Courier New", "p");
  EXPECT_GT(scene::DifferentPixels(pi, p), 10) << "Symbol p is pi, not the letter";
  QImage in = draw("Symbol", "\xCE");
  // A space gives the empty picture to compare with, so a missing glyph that draws nothing would
  // be noticed.
  QImage blank = draw("Symbol", " ");
  EXPECT_GT(scene::DifferentPixels(in, blank), 10) << "the membership sign has a glyph";
}

TEST(PainterDevice, DamagedAndMutatedMetafilesPlayIntoARasterContext) {
  qt_test::Application();
  Hdc meta = CreateMetaFile();
  scene::Draw(meta);
  const std::vector<std::uint8_t> good = GetMetaFileBits(CloseMetaFile(meta));
  // The fixed seed makes each run damage the bytes in the same way, so a failing round can be
  // repeated.
  std::mt19937 random(77);
  // The image is only a target to draw on; its pixels are never read, so it needs no initial fill.
  QImage image(200, 150, QImage::Format_RGB32);
  QPainter painter(&image);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::uint8_t> b = good;
    for (int e = 0; e < 4; ++e) {
      // Offsets start at 18, the size of the standard metafile header, so the header stays whole
      // and the damage falls on the records behind it.
      std::size_t at = 18 + random() % (b.size() - 18);
      // About one edit in eight cuts the data short at that offset; the others overwrite a single
      // byte.
      if (random() % 8 == 0)
        b.resize(at);
      else
        b[at] = static_cast<std::uint8_t>(random());
      // With 18 bytes left, the next offset would be taken modulo zero.
      if (b.size() <= 18) break;
    }
    // Asks for a buffer no larger than the data, so that a memory checker can notice a read past
    // the end.
    b.shrink_to_fit();
    Hmetafile m = SetMetaFileBits(b);
    // A fresh context for each round keeps the mapping and objects left by one damaged file from
    // affecting the next.
    Hdc dc = qt::CreatePainterDC(&painter);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExt(dc, scene::kWidth, scene::kHeight);
    SetViewportExt(dc, 200, 150);
    // The bytes may be refused, which leaves a null handle and nothing to play.
    if (m) PlayMetaFile(dc, m);
    DeleteDC(dc);
    DeleteMetaFile(m);
  }
  painter.end();
  // Getting here is the result: playing damaged records has to end without a crash, whatever it
  // draws.
  SUCCEED();
}

TEST(PainterDevice, ShapesReachingTheEndsOfTheCoordinateRangeStillDraw) {
  Canvas c;
  SetMapMode(c.dc, MM_ANISOTROPIC);
  SetWindowExt(c.dc, 1, 1);
  // The largest coordinate, 0x7FFF, maps to 32767 * 65536 = 2147418112, just inside a signed
  // 32-bit integer, while the full width of a shape, twice that, no longer fits.
  SetViewportExt(c.dc, 0x10000, 0x10000);  // one logical unit: 65536 pixels
  SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
  IntersectClipRect(c.dc, -0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF);
  Rectangle(c.dc, -0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF);
  Ellipse(c.dc, -0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF);
  RoundRect(c.dc, -0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF);
  Arc(c.dc, -0x7FFF, -0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0, -0x7FFF, 0);
  // This call takes a width and a height, and 0xFFFE units lead from -0x7FFF to 0x7FFF.
  PatBlt(c.dc, -0x7FFF, -0x7FFF, 0xFFFE, 0xFFFE, PATCOPY);
  MoveTo(c.dc, -0x7FFF, -0x7FFF);
  LineTo(c.dc, 0x7FFF, 0x7FFF);
  QImage im = c.Done();
  // The whole image lies inside the first logical unit, deep within the shapes, so it should be
  // filled with black.
  EXPECT_TRUE(Dark(im, 50, 30));
  EXPECT_TRUE(Dark(im, 1, 1));
}
