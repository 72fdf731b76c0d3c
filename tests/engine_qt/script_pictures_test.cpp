// Exercise scripts painted through the Qt backend: on screen (an offscreen image), to the
// clipboard (a placeable WMF that other programs read) and to a PDF printer at the scale of
// the print parameters.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "../exercise_scripts.h"
#include "../qt_test_application.h"
#include "figure_image.h"
#include "draw/redraw_paths.h"
#include "language/engine_startup.h"
#include "record/figure_record.h"
#include "platform/clipboard.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "platform/qt_drawing.h"
#include "platform/qt_gdi.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

using test::EstBleuFonce;

// Runs script lines into a figure and measures what comes out of three outputs: an image, a
// metafile on the clipboard and a PDF. Construit creates the figure and prepares its drawing, so
// it comes before painting, copying or printing; the last test does the same by hand for a single
// point. Vector outputs are checked through external programs, wmf2svg and pdftoppm, and a test is
// skipped when its program is missing. Sizes are then read by counting dark pixels in the rendered
// page.
int Compte(const QImage& image, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  return n;
}

// The height in pixels of the tallest 8-connected patch of dark pixels inside the rectangle.
int HauteurPlusGrandeTache(const QImage& image, QRect zone, bool (*sombre)(QRgb)) {
  // Keeps every pixel read and every index into vu inside the image. A zone wholly outside it
  // becomes empty, and the result is 0.
  zone = zone.intersected(image.rect());
  std::vector<char> vu(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()), 0);
  auto indice = [&](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) + static_cast<std::size_t>(x); };
  int meilleure = 0;
  std::vector<QPoint> pile;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) {
      if (vu[indice(x, y)] || !sombre(image.pixel(x, y))) continue;
      int haut = y, bas = y;
      // A pixel is marked when it is pushed, not when it is popped, so it enters the pile only
      // once even if several neighbours reach it.
      vu[indice(x, y)] = 1;
      pile.assign(1, QPoint(x, y));
      // An explicit pile replaces recursion, whose depth could grow with the number of pixels in
      // the patch.
      while (!pile.empty()) {
        const QPoint p = pile.back();
        pile.pop_back();
        haut = std::min(haut, p.y());
        bas = std::max(bas, p.y());
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            // The step (0, 0) gives p again, which is already marked and so is passed over.
            const QPoint q(p.x() + dx, p.y() + dy);
            if (!zone.contains(q) || vu[indice(q.x(), q.y())] || !sombre(image.pixel(q))) continue;
            vu[indice(q.x(), q.y())] = 1;
            pile.push_back(q);
          }
      }
      // Both end rows count: a patch from row 10 to row 20 is 11 high.
      meilleure = std::max(meilleure, bas - haut + 1);
    }
  return meilleure;
}

// The threshold is above mid-grey, so that partly covered pixels on the edge of a stroke still
// count as dark.
bool EstSombre(QRgb p) { return qGray(p) < 160; }

// Prints the figure to a PDF at its print parameters and renders the page at 300 dpi.
QImage ImprimeEnPdf(TFigure* figure, const QTemporaryDir& dossier) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  const QString pdf = dossier.filePath(QStringLiteral("figure.pdf"));
  // The variable is set only while the printer context is created, so it cannot redirect anything
  // opened later.
  setenv(platform::kPrintToPdfVariable, pdf.toLocal8Bit().constData(), 1);
  const platform::Hdc imprimante = platform::CreatePrinterDC();
  unsetenv(platform::kPrintToPdfVariable);
  if (!imprimante) return {};
  EXPECT_EQ(PBAVECAFFICHAGES(figure, imprimante), 0);
  EXPECT_GT(platform::StartDoc(imprimante, "Figure"), 0);
  EXPECT_GT(platform::StartPage(imprimante), 0);
  // The host's mapping: the client size onto the printable area.
  platform::SetMapMode(imprimante, platform::MM_ANISOTROPIC);
  // Extents take effect only in a mode that allows them, so the anisotropic mode is set first. It
  // also lets x and y scale separately.
  platform::SetWindowExt(imprimante, figure->largeurLogique, figure->hauteurLogique);
  platform::SetViewportExt(imprimante, platform::GetDeviceCaps(imprimante, platform::HORZRES),
                           platform::GetDeviceCaps(imprimante, platform::VERTRES));
  // The flag holds for one repaint: REPEINTFIGUREVU clears it, as checked below, so another page
  // would need it set again.
  figure->impressionEnCours = 1;
  REPEINTFIGUREVU(figure, imprimante);
  EXPECT_EQ(figure->impressionEnCours, 0);
  platform::EndPage(imprimante);
  EXPECT_GT(platform::EndDoc(imprimante), 0);
  platform::DeleteDC(imprimante);

  // The conversion starts after EndDoc, because pdftoppm needs the finished file.
  QProcess rend;
  const QString page = dossier.filePath(QStringLiteral("page"));
  // With -singlefile the output is exactly page.png, with no page number added to the name read
  // below.
  rend.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdf, page});
  // A timeout returns a null image, and so does loading a page that was not written; callers test
  // isNull before measuring.
  if (!rend.waitForFinished(60000)) return {};
  return QImage(page + QStringLiteral(".png"));
}

class ImagesDeScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    qt_test::Application();
    platform::qt::InstallDrawing();
    platform::headless::Reset();
    InitialiseMoteur();
  }
  void TearDown() override {
    DETRUITFIGUREVU(figure);
    platform::headless::Reset();
  }
  void Construit(const std::string& nom) {
    std::string fichier;
    figure = CREEFIGUREVUSANSFENETRE(fichier);
    figure->fondBlanc = 1;
    // Lines run in script order, as later ones may use objects named earlier. The first refused
    // line is reported and stops the build before the drawing is prepared.
    for (const std::string& l : exercise_scripts::Lignes(TEST_SCRIPTS_DIR, nom)) ASSERT_EQ(EXECUTELIGNEFIGURE(figure, l, 1), 0) << l;
    PREPAREDESSIN(*figure);
  }
  QImage Peint() { return test::ImageDeFigure(figure); }

  TFigure* figure = nullptr;
};

TEST_F(ImagesDeScripts, ATetrahedronOfTheFirstSituationIsPaintedInDarkBlue) {
  Construit("intersection_01");
  ASSERT_TRUE(ILYAQUELQUECHOSEADESSINER(figure));
  const QImage image = Peint();
  if (const char* garde = std::getenv("VELMARIS_KEEP_PICTURE")) image.save(QString::fromLocal8Bit(garde));
  EXPECT_GT(Compte(image, EstBleuFonce), 500) << "its edges, points and names";
}

TEST_F(ImagesDeScripts, TheClipboardCopyIsAWmfThatWmf2svgReads) {
  const QString outil = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
  if (outil.isEmpty()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
  Construit("intersection_01");
  ASSERT_TRUE(ILYAQUELQUECHOSEADESSINER(figure));
  COPIEFIGURE(figure, 0);
  const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(donnees, nullptr);
  const QByteArray wmf = donnees->data(QStringLiteral("image/x-wmf"));
  // A placeable metafile opens with a 22-byte header, so anything longer holds more than that
  // header.
  ASSERT_GT(wmf.size(), 22);
  EXPECT_EQ(static_cast<unsigned char>(wmf[0]), 0xD7) << "a placeable metafile";
  EXPECT_FALSE(QImage::fromData(donnees->data(QStringLiteral("image/png")), "PNG").isNull());

  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("figure.wmf"));
  const QString svg = dossier.filePath(QStringLiteral("figure.svg"));
  QFile sortie(chemin);
  ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
  sortie.write(wmf);
  // Closing flushes the buffered bytes to disk before the other program opens the file.
  sortie.close();
  QProcess lance;
  lance.start(outil, {QStringLiteral("-o"), svg, chemin});
  ASSERT_TRUE(lance.waitForFinished(30000));
  ASSERT_EQ(lance.exitCode(), 0) << lance.readAllStandardError().toStdString();
  QFile lu(svg);
  ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
  const QString texte = QString::fromLatin1(lu.readAll());
  if (const char* garde = std::getenv("VELMARIS_KEEP_COPY")) QFile::copy(svg, QString::fromLocal8Bit(garde));
  // A tetrahedron has six edges. The test is a minimum because an edge cut into visible and hidden
  // pieces gives several elements.
  EXPECT_GE(texte.count(QStringLiteral("<line")) + texte.count(QStringLiteral("<polyline")), 6) << "the edges";
  EXPECT_TRUE(texte.contains(QStringLiteral(">A<"))) << "the names of the points";
}

TEST_F(ImagesDeScripts, APrintToPdfIsAsManyMillimetresWideAsThePrintParametersSay) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
  Construit("intersection_01");
  // The image 150 mm wide: the frame around it is 800 / 801 of that, 149.8 mm.
  figure->parametresImpression.affecte("CF");
  figure->mmImpression = 150;
  QTemporaryDir dossier;
  const QImage image = ImprimeEnPdf(figure, dossier);
  ASSERT_FALSE(image.isNull());
  if (const char* garde = std::getenv("VELMARIS_KEEP_PRINT")) image.save(QString::fromLocal8Bit(garde));
  // The longest dark row is the frame's top edge: 149.8 mm at 300 dpi is 1769 pixels.
  int meilleure = 0;
  // The frame's top edge lies in the upper half of the page, so the lower half need not be
  // scanned.
  for (int y = 0; y < image.height() / 2; ++y) {
    int sombres = 0;
    for (int x = 0; x < image.width(); ++x) sombres += EstSombre(image.pixel(x, y)) ? 1 : 0;
    meilleure = std::max(meilleure, sombres);
  }
  // 12 pixels at 300 dpi are about 1 mm of tolerance.
  EXPECT_NEAR(meilleure, 1769, 12);
}

TEST_F(ImagesDeScripts, OnPaperAPointNameIsThreePrinterDotsAScreenPixelHigh) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
  std::string fichier;
  figure = CREEFIGUREVUSANSFENETRE(fichier);
  figure->fondBlanc = 1;
  ASSERT_EQ(EXECUTELIGNEFIGURE(figure, std::string(platform::Ansi<"A point de coordonnées (0,0,0) dans le repère Rxyz">()), 1), 0);
  PREPAREDESSIN(*figure);
  ASSERT_TRUE(ILYAQUELQUECHOSEADESSINER(figure));
  // On screen the name is a letter of a cell 16 pixels high.
  const QImage ecran = Peint();
  // The figure holds a single named point, so the tallest patch is taken to be its letter.
  const int hauteurEcran = HauteurPlusGrandeTache(ecran, ecran.rect(), EstSombre);
  ASSERT_GE(hauteurEcran, 8);
  ASSERT_LE(hauteurEcran, 16);

  // On paper the print mapping makes a logical unit, one screen pixel of a font, three
  // printer dots: rendered at the printer's 300 dpi, the same letter is three times as high,
  // whatever the print scale (here 150 mm for the 800-pixel image, 0.19 mm a pixel).
  figure->parametresImpression.affecte("CF");
  figure->mmImpression = 150;
  QTemporaryDir dossier;
  const QImage papier = ImprimeEnPdf(figure, dossier);
  ASSERT_FALSE(papier.isNull());
  if (const char* garde = std::getenv("VELMARIS_KEEP_PRINT")) papier.save(QString::fromLocal8Bit(garde));
  // Inside the printed frame, which holds all the ink.
  QRect cadre;
  for (int y = 0; y < papier.height(); ++y)
    for (int x = 0; x < papier.width(); ++x)
      if (EstSombre(papier.pixel(x, y))) cadre |= QRect(x, y, 1, 1);
  ASSERT_NEAR(cadre.width(), 1769, 12) << "the frame of a 150 mm image";
  // The frame's own line is a connected patch as tall as the picture; trimming 8 pixels from each
  // side keeps it from being measured instead of the letter.
  cadre.adjust(8, 8, -8, -8);
  // A letter 11 pixels high on screen should give 33 here. If it followed the print scale, 0.1875
  // mm or about 2.2 dots a pixel, it would give about 24, well outside the tolerance.
  EXPECT_NEAR(HauteurPlusGrandeTache(papier, cadre, EstSombre), 3 * hauteurEcran, 3);
}

}  // namespace
}  // namespace trigonel
