/*
 * Exercises the drawing layer on a null device: object handles and their lifetime, saved context
 * states, coordinate mapping, clipping, BMP decoding and text measurement. Tests that need a
 * context take it from a guard, change its state, then read the result back through the getters or
 * the context itself. Objects a test creates are taken out of the context before they are deleted,
 * since deleting a selected one fails. BMP inputs are built in memory, so no test reads a file.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/metafile.h"

using namespace platform;

namespace {

// Ties a null context to the test's scope, so it is deleted even when a failed ASSERT returns
// early. It goes last, after the test's own DeleteObject calls, which is why those calls need the
// object deselected first.
struct DcGuard {
  Hdc dc = CreateNullDC();
  ~DcGuard() { DeleteDC(dc); }
};

}  // namespace

TEST(GdiObjects, SelectObjectReturnsTheObjectItReplaces) {
  DcGuard g;
  EXPECT_EQ(GetCurrentObject(g.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(g.dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetCurrentObject(g.dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
  Hpen red = CreatePen(PS_DASH, 2, Rgb(255, 0, 0));
  EXPECT_EQ(SelectObject(g.dc, red), GetStockObject(BLACK_PEN));
  // Putting the stock pen back hands the red one out again and leaves it unselected, so the
  // deletion at the end can succeed.
  EXPECT_EQ(SelectObject(g.dc, GetStockObject(BLACK_PEN)), red);
  LogPen pen;
  ASSERT_TRUE(GetObject(red, &pen));
  EXPECT_EQ(pen.style, PS_DASH);
  EXPECT_EQ(pen.width, 2);
  EXPECT_EQ(pen.color, Rgb(255, 0, 0));
  EXPECT_TRUE(DeleteObject(red));
}

TEST(GdiObjects, DeleteIsHarmlessOnStockAndUnknownObjectsAndRefusesSelectedOnes) {
  DcGuard g;
  for (int stock : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, NULL_BRUSH, WHITE_PEN,
                    BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEVICE_DEFAULT_FONT}) {
    Hgdiobj o = GetStockObject(stock);
    ASSERT_TRUE(o) << stock;
    EXPECT_TRUE(DeleteObject(o));
    EXPECT_EQ(GetStockObject(stock), o) << "stock objects survive deletion";
  }
  EXPECT_FALSE(DeleteObject(Hgdiobj()));
  // A handle that no creation call returned fails in the same way as the null one.
  EXPECT_FALSE(DeleteObject(Hgdiobj(0x7777)));

  Hbrush b = CreateSolidBrush(Rgb(1, 2, 3));
  SelectObject(g.dc, b);
  EXPECT_FALSE(DeleteObject(b)) << "still selected";
  SelectObject(g.dc, GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_FALSE(DeleteObject(b)) << "a stale handle is unknown";
  Hbrush again = CreateSolidBrush(Rgb(4, 5, 6));
  EXPECT_FALSE(again == b) << "handles are not reused while stale ones may float around";
  DeleteObject(again);
}

// An unknown style yields a null handle, not a default object, so callers can test the result
// directly.
TEST(GdiObjects, InvalidDescriptionsMakeNoObject) {
  EXPECT_FALSE(CreatePen(42, 1, 0));
  EXPECT_FALSE(CreateHatchBrush(9, 0));
  EXPECT_FALSE(CreateBrushIndirect({7, 0, 0}));
}

TEST(DeviceContext, SaveDcAndRestoreDcBringBackObjectsAndMapping) {
  DcGuard g;
  Hpen pen = CreatePen(PS_SOLID, 3, 0);
  // Levels count from 1, and the number returned is what RestoreDC takes to come back to this
  // state.
  int level = SaveDC(g.dc);
  EXPECT_EQ(level, 1);
  SelectObject(g.dc, pen);
  // The mode has to be set before the extents, which are ignored while the context is in MM_TEXT.
  SetMapMode(g.dc, MM_ANISOTROPIC);
  SetWindowExt(g.dc, 10, 10);
  SetViewportExt(g.dc, 30, 20);
  SetTextColor(g.dc, Rgb(9, 9, 9));
  // This second state holds the new pen and mapping. Restoring level 1 below skips over it and
  // discards it too, so the later RestoreDC(-1) finds nothing.
  SaveDC(g.dc);
  SetBkMode(g.dc, TRANSPARENT);
  EXPECT_TRUE(RestoreDC(g.dc, level));
  EXPECT_EQ(GetCurrentObject(g.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetMapMode(g.dc), MM_TEXT);
  EXPECT_EQ(GetTextColor(g.dc), Rgb(0, 0, 0));
  EXPECT_EQ(GetBkMode(g.dc), OPAQUE);
  EXPECT_FALSE(RestoreDC(g.dc, -1)) << "nothing saved any more";
  EXPECT_FALSE(RestoreDC(g.dc, 0));
  // Succeeds only because the restore put the black pen back in place of this one.
  EXPECT_TRUE(DeleteObject(pen));
}

TEST(DeviceContext, AnisotropicMappingConvertsBothWays) {
  DcGuard g;
  SetMapMode(g.dc, MM_ANISOTROPIC);
  SetWindowOrg(g.dc, 100, 50);
  SetWindowExt(g.dc, 400, 300);
  SetViewportExt(g.dc, 1200, -600);
  SetViewportOrg(g.dc, 10, 700);
  // Device x is (x - 100) * 1200 / 400 + 10 and device y is (y - 50) * -600 / 300 + 700. The point
  // (101, 51) thus gives 3 + 10 = 13 and -2 + 700 = 698; the negative extent makes y grow upwards.
  std::array<Point, 3> p = {{{100, 50}, {500, 350}, {101, 51}}};
  ASSERT_TRUE(LPtoDP(g.dc, p.data(), 3));
  EXPECT_EQ(p[0], (Point{10, 700}));
  EXPECT_EQ(p[1], (Point{1210, 100}));
  EXPECT_EQ(p[2], (Point{13, 698}));
  // Converts the same array in place, so the inputs here are the device points just computed.
  ASSERT_TRUE(DPtoLP(g.dc, p.data(), 3));
  EXPECT_EQ(p[1], (Point{500, 350}));
  EXPECT_EQ(p[2], (Point{101, 51}));
  // Extents are ignored outside the scalable modes.
  SetMapMode(g.dc, MM_TEXT);
  SetWindowExt(g.dc, 2, 2);
  EXPECT_EQ(GetWindowExt(g.dc), (Point{1, 1}));
}

TEST(DeviceContext, PenWidthsScaleWithTheMapping) {
  DcGuard g;
  // The context behind the handle is read directly because its Pen() gives the width in device
  // pixels, after the mapping.
  DeviceContext* dc = LookupDC(g.dc);
  ASSERT_NE(dc, nullptr);
  Hpen pen = CreatePen(PS_SOLID, 2, 0);
  SelectObject(g.dc, pen);
  SetMapMode(g.dc, MM_ANISOTROPIC);
  SetWindowExt(g.dc, 1, 1);
  SetViewportExt(g.dc, 3, 3);
  // Width 2 times the scale 3 / 1 gives 6 pixels.
  EXPECT_EQ(dc->Pen().width, 6);
  // The threefold mapping is still in force, so a width of 1 shows that this pen is not scaled.
  // Selecting it also frees the other pen for deletion.
  SelectObject(g.dc, GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc->Pen().width, 1) << "a zero-width pen stays one pixel";
  DeleteObject(pen);
}

TEST(DeviceContext, ClipRectanglesIntersectAndOffset) {
  DcGuard g;
  IntersectClipRect(g.dc, 10, 10, 100, 100);
  // Each call narrows the current clip instead of replacing it: the left edge 50 and bottom 60
  // come from this rectangle, the top 10 and right 100 from the first.
  EXPECT_EQ(IntersectClipRect(g.dc, 50, 0, 200, 60), SIMPLEREGION);
  Rect box;
  GetClipBox(g.dc, &box);
  EXPECT_EQ(box, (Rect{50, 10, 100, 60}));
  OffsetClipRgn(g.dc, 5, -5);
  GetClipBox(g.dc, &box);
  EXPECT_EQ(box, (Rect{55, 5, 105, 55}));
  // The clip now starts at (55, 5), so nothing is shared with this one-pixel square and the region
  // becomes empty.
  EXPECT_EQ(IntersectClipRect(g.dc, 0, 0, 1, 1), NULLREGION);
  // A null region removes the clip altogether; another intersection could never widen it again.
  SelectClipRgn(g.dc, Hgdiobj());
  GetClipBox(g.dc, &box);
  EXPECT_EQ(box, (Rect{0, 0, 1024, 768})) << "the whole null device";
}

TEST(DeviceContext, NullDeviceAnswersAScreen) {
  DcGuard g;
  EXPECT_EQ(GetDeviceCaps(g.dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(g.dc, HORZRES), 1024);
  // Width in millimetres: 1024 pixels at 96 to the inch make 1024 * 25.4 / 96 = 270.9, rounded to
  // 271.
  EXPECT_EQ(GetDeviceCaps(g.dc, HORZSIZE), 271);
  EXPECT_EQ(GetDeviceCaps(Hdc(), HORZRES), 0);
  EXPECT_FALSE(LineTo(Hdc(), 1, 1)) << "unknown contexts fail";
}

TEST(DeviceContext, MoveToReturnsThePreviousPositionAndLineToMovesIt) {
  DcGuard g;
  MoveTo(g.dc, 3, 4);
  EXPECT_EQ(MoveTo(g.dc, 7, 8), (Point{3, 4}));
  LineTo(g.dc, 20, 30);
  EXPECT_EQ(GetCurrentPosition(g.dc), (Point{20, 30}));
}

namespace {

// A BMP file image of width x height in the given bits per pixel, rows bottom-up.
std::vector<std::uint8_t> Bmp(int width, int height, int bpp, const std::vector<std::uint8_t>& palette,
                              const std::vector<std::uint8_t>& rows) {
  // Callers pass rows already padded to 4 bytes and a palette of 4-byte entries in blue, green,
  // red, zero order; neither is checked here.
  std::vector<std::uint8_t> b;
  // BMP fields are little-endian, so the low byte goes first; u32 likewise writes its low half
  // first.
  auto u16 = [&](int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto u32 = [&](int v) {
    u16(v & 0xFFFF);
    u16((v >> 16) & 0xFFFF);
  };
  // Pixels start after the 14-byte file header, the 40-byte info header and the palette: 54
  // without a palette, 62 with two colours.
  int off = 14 + 40 + static_cast<int>(palette.size());
  b.push_back('B');
  b.push_back('M');
  u32(off + static_cast<int>(rows.size()));
  u32(0);
  u32(off);
  u32(40);
  u32(width);
  u32(height);
  u16(1);
  u16(bpp);
  u32(0);
  u32(static_cast<int>(rows.size()));
  u32(2835);
  u32(2835);
  u32(static_cast<int>(palette.size() / 4));
  u32(0);
  b.insert(b.end(), palette.begin(), palette.end());
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

}  // namespace

TEST(Bitmaps, BmpFilesDecodeTo32BitPixels) {
  // 2 x 2, 24 bits: bottom row blue, red; top row green, white. Rows padded to 4 bytes.
  auto bmp24 = Bmp(2, 2, 24, {},
                   {255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0});
  Hbitmap b = CreateBitmapFromBmp(bmp24.data(), bmp24.size());
  ASSERT_TRUE(b);
  const std::uint32_t* px = BitmapPixels(b);
  // Decoded pixels run top row first, the reverse of the file, with alpha forced to 0xFF. The
  // file's third pixel, green, therefore lands at index 0.
  EXPECT_EQ(px[0], 0xFF00FF00u);
  EXPECT_EQ(px[1], 0xFFFFFFFFu);
  EXPECT_EQ(px[2], 0xFF0000FFu);
  EXPECT_EQ(px[3], 0xFFFF0000u);
  BitmapInfo info;
  ASSERT_TRUE(GetObject(b, &info));
  EXPECT_EQ(info.width, 2);
  DeleteObject(b);

  // 4 bits with a two-colour table (teal and yellow).
  auto bmp4 = Bmp(3, 1, 4, {128, 128, 0, 0, 0, 255, 255, 0}, {0x01, 0x00, 0, 0});
  // Each byte holds two pixels, high half first: 0x01 is colour 0 then colour 1. The table's 128,
  // 128, 0 is blue, green, red, hence 0x008080.
  Hbitmap c = CreateBitmapFromBmp(bmp4.data(), bmp4.size());
  ASSERT_TRUE(c);
  EXPECT_EQ(BitmapPixels(c)[0], 0xFF008080u);
  EXPECT_EQ(BitmapPixels(c)[1], 0xFFFFFF00u);
  DeleteObject(c);
}

TEST(Bitmaps, DamagedBmpFilesAreRefused) {
  auto good = Bmp(2, 2, 24, {}, std::vector<std::uint8_t>(16, 0));
  // The full file is 54 + 16 = 70 bytes. The cuts leave nothing, part of the file header, part of
  // the info header, and pixel data one byte short.
  for (std::size_t cut : {std::size_t{0}, std::size_t{10}, std::size_t{30}, good.size() - 1})
    EXPECT_FALSE(CreateBitmapFromBmp(good.data(), cut)) << cut;
  auto huge = good;
  // Bytes 18 to 21 hold the width, so these three make it 16,777,215 while the buffer keeps its 70
  // bytes.
  huge[18] = 0xFF;
  huge[19] = 0xFF;
  huge[20] = 0xFF;  // width far beyond the data
  EXPECT_FALSE(CreateBitmapFromBmp(huge.data(), huge.size()));
  auto bad_bpp = good;
  // Byte 28 is the low byte of the bits per pixel, turning 24 into a depth the decoder does not
  // support.
  bad_bpp[28] = 7;
  EXPECT_FALSE(CreateBitmapFromBmp(bad_bpp.data(), bad_bpp.size()));
}

TEST(DeviceContext, TextIsMeasuredInLogicalUnitsWithTheFixedGlyphModel) {
  DcGuard g;
  // The system font: cell 16, average 7, capitals 7 + 3.
  TextMetric tm;
  ASSERT_TRUE(GetTextMetrics(g.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAveCharWidth, 7);
  EXPECT_EQ(tm.tmMaxCharWidth, 10);
  // One small letter of 7 and one capital of 10 make 17.
  EXPECT_EQ(GetTextExtent(g.dc, "aB").x, 17);
  EXPECT_EQ(GetTextExtent(g.dc, "aB").y, 16);
  // Two logical units a pixel: height 30 is a 15-pixel cell, glyphs (2 * 15 + 2) / 5 = 6 pixels
  // and capitals 9, all doubled back.
  LogFont lf;
  lf.height = 30;
  const Hfont font = CreateFontIndirect(lf);
  SelectObject(g.dc, font);
  SetMapMode(g.dc, MM_ANISOTROPIC);
  SetWindowExt(g.dc, 200, 200);
  SetViewportExt(g.dc, 100, 100);
  ASSERT_TRUE(GetTextMetrics(g.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 30);
  EXPECT_EQ(tm.tmAveCharWidth, 12);
  EXPECT_EQ(tm.tmMaxCharWidth, 18);
  // 6 + 9 = 15 pixels, doubled to 30 logical units.
  EXPECT_EQ(GetTextExtent(g.dc, "aB").x, 30);
  // The font must leave the context before it can be deleted.
  SelectObject(g.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
  // A metafile has no font to measure.
  const Hdc mf = CreateMetaFile();
  // Measuring fails or gives zero here, so a size needed while recording has to come from another
  // context.
  EXPECT_FALSE(GetTextMetrics(mf, &tm));
  EXPECT_EQ(GetTextExtent(mf, "a").x, 0);
  DeleteMetaFile(CloseMetaFile(mf));
}
