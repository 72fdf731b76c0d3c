/*
 * Hands the reference scene to readers outside the drawing code and checks what they get: wmf2svg
 * for the recorded metafile, the poppler tools for a printed PDF, and Qt's clipboard for the
 * published formats. The scene is recorded or printed first, then the result is searched as text
 * or measured in pixels. Tests skip when an external tool is not installed.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "platform/printer.h"
#include "platform/qt_drawing.h"
#include "platform/qt_gdi.h"
#include "reference_scene.h"

using namespace platform;

namespace {

std::vector<std::uint8_t> SceneBytes() {
  Hdc meta = CreateMetaFile();
  scene::Draw(meta);
  return GetMetaFileBits(CloseMetaFile(meta));
}

QByteArray ToBytes(const std::vector<std::uint8_t>& v) {
  // Copies the bytes, so the result outlives a temporary vector such as the one SceneBytes
  // returns.
  return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

}  // namespace

TEST(WmfReaders, Wmf2svgReadsTheRecordedSceneWithItsLinesAndTexts) {
  qt_test::Application();
  QString tool = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
  if (tool.isEmpty()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString wmf = dir.filePath(QStringLiteral("scene.wmf"));
  QString svg = dir.filePath(QStringLiteral("scene.svg"));
  QFile out(wmf);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(ToBytes(SceneBytes()));
  out.close();
  QProcess run;
  run.start(tool, {QStringLiteral("-o"), svg, wmf});
  // False on a timeout of 30 seconds and also when the tool could not start, so the exit code is
  // read only after a real run.
  ASSERT_TRUE(run.waitForFinished(30000));
  ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  QFile in(svg);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  // Latin-1 turns each byte into one character, so the accented text below matches only if the SVG
  // holds one byte per letter.
  QString text = QString::fromLatin1(in.readAll());
  // The style table alone draws 5 styles * 3 widths * 2 lines = 30.
  EXPECT_GE(text.count(QStringLiteral("<line")) + text.count(QStringLiteral("<polyline")), 30);
  EXPECT_GE(text.count(QStringLiteral("<ellipse")) + text.count(QStringLiteral("<path")), 3);
  EXPECT_GE(text.count(QStringLiteral("<rect")), 5);
  EXPECT_TRUE(text.contains(QStringLiteral(">ANISO<")));
  EXPECT_TRUE(text.contains(QStringLiteral(">opaque<")));
  EXPECT_TRUE(text.contains(QString::fromUtf8(">Cône d'été<"))) << "Windows-1252 text";
  EXPECT_GE(text.count(QStringLiteral("stroke:darkblue")), 15) << "the pens of the style table";
}

TEST(Printing, TheSceneGoesToOnePdfPageAtTheRightMillimetreScale) {
  qt_test::Application();
  QTemporaryDir dir;
  QString pdf = dir.filePath(QStringLiteral("scene.pdf"));
  // The variable must be set while the context is created; it is removed right after so that later
  // tests do not inherit it.
  setenv(kPrintToPdfVariable, pdf.toLocal8Bit().constData(), 1);
  Hdc printer = CreatePrinterDC();
  unsetenv(kPrintToPdfVariable);
  ASSERT_TRUE(printer);
  int horzres = GetDeviceCaps(printer, HORZRES), horzsize = GetDeviceCaps(printer, HORZSIZE);
  ASSERT_GT(horzsize, 150);
  ASSERT_GT(horzres, 2000);
  ASSERT_GT(StartDoc(printer, "Compte-rendu"), 0);
  ASSERT_GT(StartPage(printer), 0);
  // Tenths of a millimetre.
  SetMapMode(printer, MM_ANISOTROPIC);
  // The window is the page in tenths of a millimetre and the viewport the same page in pixels, so
  // 10 units make 1 mm and the pen of 5 is 0.5 mm wide.
  SetWindowExt(printer, horzsize * 10, GetDeviceCaps(printer, VERTSIZE) * 10);
  SetViewportExt(printer, horzres, GetDeviceCaps(printer, VERTRES));
  Hpen pen = CreatePen(PS_SOLID, 5, 0);
  SelectObject(printer, pen);
  SelectObject(printer, GetStockObject(NULL_BRUSH));
  Rectangle(printer, 100, 100, 1100, 400);  // 100 mm by 30 mm
  // The pen must be deselected before it is deleted, and scene::Draw needs a stock pen in the
  // context anyway.
  SelectObject(printer, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  // The scene below, one logical unit three device pixels as the figure printout sets it.
  SetWindowOrg(printer, 0, 0);
  SetWindowExt(printer, scene::kWidth, scene::kHeight);
  SetViewportExt(printer, 3 * scene::kWidth, 3 * scene::kHeight);
  // Whole pixels per millimetre times 50 puts the scene below the frame, which ends at 40 mm. The
  // division truncates: 11.8 pixels per mm would give 11 * 50 = 550 pixels, about 46.6 mm.
  SetViewportOrg(printer, 0, horzres / horzsize * 50);
  scene::Draw(printer);
  EndPage(printer);
  ASSERT_GT(EndDoc(printer), 0);
  DeleteDC(printer);

  QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  // The printing calls have been checked by now, so a skip drops only the checks on the PDF
  // itself.
  if (pdfinfo.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
  QProcess info;
  info.start(pdfinfo, {pdf});
  ASSERT_TRUE(info.waitForFinished(30000));
  // The newline after the 1 keeps counts such as 12 from matching.
  EXPECT_TRUE(QString::fromLatin1(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
  QProcess render;
  QString png = dir.filePath(QStringLiteral("page"));
  render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), pdf, png});
  ASSERT_TRUE(render.waitForFinished(60000));
  QImage page(png + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  if (const char* keep = std::getenv("VELMARIS_KEEP_PRINT")) page.save(QString::fromLocal8Bit(keep));
  // The frame's top edge, 100 mm long: 393.7 pixels at 100 dpi.
  int best = 0;
  // Takes the largest number of dark pixels in one row of the top quarter. The tolerance of 4
  // allows for the pen's width, about 2 pixels at this resolution, and for smoothing.
  for (int y = 0; y < page.height() / 4; ++y) {
    int dark = 0;
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 100;
    best = std::max(best, dark);
  }
  EXPECT_NEAR(best, 394, 4);
}

TEST(Clipboard, APicturePublishesWmfPngAndSvgAndTextPublishesText) {
  qt_test::Application();
  qt::InstallDrawing();
  Hdc meta = CreateMetaFile();
  SetMapMode(meta, MM_ANISOTROPIC);
  SetWindowOrg(meta, 0, 0);
  // Only the window is set here, not a viewport, which leaves the output size to whoever plays the
  // picture.
  SetWindowExt(meta, scene::kWidth, scene::kHeight);
  scene::Draw(meta);
  Hmetafile picture = CloseMetaFile(meta);
  ASSERT_TRUE(OpenClipboard(Hwnd()));
  EXPECT_FALSE(OpenClipboard(Hwnd())) << "one opener at a time";
  ASSERT_TRUE(EmptyClipboard());
  // 800 pixels at 96 per inch: 21167 hundredths of a millimetre.
  ASSERT_TRUE(SetClipboardMetaFilePict({MM_ANISOTROPIC, 21167, 15875, picture}));
  // One Windows-1252 byte for the accented letter, which must come back from Qt as Unicode.
  ASSERT_TRUE(SetClipboardText("C\xF4ne"));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));

  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text(), QString::fromUtf8("Cône"));
  QByteArray wmf = data->data(QStringLiteral("image/x-wmf"));
  // Guards the indexing below and asks for more than the 22-byte placeable header, whose key
  // 0x9AC6CDD7 is stored low byte first: D7 at 0, 9A at 3.
  ASSERT_GT(wmf.size(), 22);
  EXPECT_EQ(static_cast<unsigned char>(wmf[0]), 0xD7);
  EXPECT_EQ(static_cast<unsigned char>(wmf[3]), 0x9A);
  QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
  EXPECT_EQ(png.size(), QSize(800, 600));
  // The picture belongs to the clipboard now but stays playable until it is emptied, so the PNG
  // can be compared with a fresh rendering.
  EXPECT_EQ(scene::DifferentPixels(png, qt::RenderMetaFile(picture, 800, 600)), 0);
  EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));

  ASSERT_TRUE(OpenClipboard(Hwnd()));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(PlayMetaFile(CreateNullDC(), picture)) << "emptying frees the clipboard's picture";
}
