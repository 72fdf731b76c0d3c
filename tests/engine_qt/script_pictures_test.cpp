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
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "platform/qt_drawing.h"
#include "platform/qt_gdi.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

using test::EstBleuFonce;

int Compte(const QImage& image, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  return n;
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
    for (const std::string& l : exercise_scripts::Lignes(TEST_SCRIPTS_DIR, nom)) ASSERT_EQ(EXECUTELIGNEFIGURE(figure, l, 1), 0) << l;
    PREPAREDESSIN(*figure);
  }
  bool SansDessins() const { return !ILYAQUELQUECHOSEADESSINER(figure); }
  QImage Peint() { return test::ImageDeFigure(figure); }

  TFigure* figure = nullptr;
};

TEST_F(ImagesDeScripts, ATetrahedronOfTheFirstSituationIsPaintedInDarkBlue) {
  Construit("intersection_01");
  if (SansDessins()) GTEST_SKIP() << "waits for the drawable builders";
  const QImage image = Peint();
  if (const char* garde = std::getenv("VELMARIS_KEEP_PICTURE")) image.save(QString::fromLocal8Bit(garde));
  EXPECT_GT(Compte(image, EstBleuFonce), 500) << "its edges, points and names";
}

TEST_F(ImagesDeScripts, TheClipboardCopyIsAWmfThatWmf2svgReads) {
  const QString outil = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
  if (outil.isEmpty()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
  Construit("intersection_01");
  if (SansDessins()) GTEST_SKIP() << "waits for the drawable builders";
  COPIEFIGURE(figure, 0);
  const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(donnees, nullptr);
  const QByteArray wmf = donnees->data(QStringLiteral("image/x-wmf"));
  ASSERT_GT(wmf.size(), 22);
  EXPECT_EQ(static_cast<unsigned char>(wmf[0]), 0xD7) << "a placeable metafile";
  EXPECT_FALSE(QImage::fromData(donnees->data(QStringLiteral("image/png")), "PNG").isNull());

  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("figure.wmf"));
  const QString svg = dossier.filePath(QStringLiteral("figure.svg"));
  QFile sortie(chemin);
  ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
  sortie.write(wmf);
  sortie.close();
  QProcess lance;
  lance.start(outil, {QStringLiteral("-o"), svg, chemin});
  ASSERT_TRUE(lance.waitForFinished(30000));
  ASSERT_EQ(lance.exitCode(), 0) << lance.readAllStandardError().toStdString();
  QFile lu(svg);
  ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
  const QString texte = QString::fromLatin1(lu.readAll());
  EXPECT_GE(texte.count(QStringLiteral("<line")) + texte.count(QStringLiteral("<polyline")), 6) << "the edges";
  EXPECT_TRUE(texte.contains(QStringLiteral(">A<"))) << "the names of the points";
}

TEST_F(ImagesDeScripts, APrintToPdfIsAsManyMillimetresWideAsThePrintParametersSay) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
  Construit("intersection_01");
  // The image 150 mm wide: the frame around it is 800 / 801 of that, 149.8 mm.
  figure->parametresImpression.affecte("CF");
  figure->mmImpression = 150;
  QTemporaryDir dossier;
  const QString pdf = dossier.filePath(QStringLiteral("figure.pdf"));
  setenv(platform::kPrintToPdfVariable, pdf.toLocal8Bit().constData(), 1);
  const platform::Hdc imprimante = platform::CreatePrinterDC();
  unsetenv(platform::kPrintToPdfVariable);
  ASSERT_TRUE(imprimante);
  EXPECT_EQ(PBAVECAFFICHAGES(figure, imprimante), 0);
  ASSERT_GT(platform::StartDoc(imprimante, "Figure"), 0);
  ASSERT_GT(platform::StartPage(imprimante), 0);
  // The host's mapping: the client size onto the printable area.
  platform::SetMapMode(imprimante, platform::MM_ANISOTROPIC);
  platform::SetWindowExt(imprimante, figure->largeurLogique, figure->hauteurLogique);
  platform::SetViewportExt(imprimante, platform::GetDeviceCaps(imprimante, platform::HORZRES),
                           platform::GetDeviceCaps(imprimante, platform::VERTRES));
  figure->impressionEnCours = 1;
  REPEINTFIGUREVU(figure, imprimante);
  EXPECT_EQ(figure->impressionEnCours, 0);
  platform::EndPage(imprimante);
  ASSERT_GT(platform::EndDoc(imprimante), 0);
  platform::DeleteDC(imprimante);

  QProcess rend;
  const QString page = dossier.filePath(QStringLiteral("page"));
  rend.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdf, page});
  ASSERT_TRUE(rend.waitForFinished(60000));
  QImage image(page + QStringLiteral(".png"));
  ASSERT_FALSE(image.isNull());
  if (const char* garde = std::getenv("VELMARIS_KEEP_PRINT")) image.save(QString::fromLocal8Bit(garde));
  // The longest dark row is the frame's top edge: 149.8 mm at 300 dpi is 1769 pixels.
  int meilleure = 0;
  for (int y = 0; y < image.height() / 2; ++y) {
    int sombres = 0;
    for (int x = 0; x < image.width(); ++x) sombres += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    meilleure = std::max(meilleure, sombres);
  }
  EXPECT_NEAR(meilleure, 1769, 12);
}

}  // namespace
}  // namespace trigonel
