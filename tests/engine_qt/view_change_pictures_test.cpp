// View changes painted through the Qt backend: point labels moved apart by F5, and a script
// turned by the view rotation.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <cstdlib>
#include <string>

#include "../exercise_scripts.h"
#include "../qt_test_application.h"
#include "figure_image.h"
#include "draw/drawable_table.h"
#include "draw/drawing_rectangles.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "language/engine_startup.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/qt_drawing.h"
#include "platform/qt_gdi.h"
#include "record/construction_catalogue.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

class ChangementsDeVueEnImage : public ::testing::Test {
 protected:
  void SetUp() override {
    qt_test::Application();
    platform::qt::InstallDrawing();
    platform::headless::Reset();
    InitialiseMoteur();
    scribano::SETFONTTAILLEETTYPE(0, 0);
    std::string nom;
    figure = CREEFIGUREVUSANSFENETRE(nom);
    figure->fondBlanc = 1;
    figure->nomsPointsAffiches = 1;
    figure->largeurLogique = 240;
    figure->hauteurLogique = 180;
    CalculeRectanglesDessin(*figure);
  }
  void TearDown() override {
    DETRUITFIGUREVU(figure);
    platform::headless::Reset();
  }
  // A black point with a normal mark at (x, y), its label's corner at (xNom, yNom).
  void Point(const std::string& nom, int x, int y, int xNom, int yNom) {
    ASSERT_EQ(EXECUTELIGNEFIGURE(figure, nom + " point libre dans l'espace", 1), 0);
    TPointeurDessin& place = *figure->tableDessins->emplacement(figure->nbObjets);
    AlloueDessinObjet(genres::kPoint, place);
    place->genreDessin = genre_dessin::kPoint;
    place->style.mot = 0x0400;
    auto* p = CorpsDessin<TDessinPoint>(place.get());
    p->x = static_cast<std::int16_t>(x);
    p->y = static_cast<std::int16_t>(y);
    p->xNom = static_cast<std::int16_t>(xNom);
    p->yNom = static_cast<std::int16_t>(yNom);
    p->texte.affecte(nom);
  }
  QImage Peint(const char* suffixe) {
    const QImage image = test::ImageDeFigure(figure);
    if (const char* garde = std::getenv("VELMARIS_KEEP_LABELS"))
      image.save(QString::fromLocal8Bit(garde) + QString::fromLatin1(suffixe));
    return image;
  }
  static int Encre(const QImage& image, QRect zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
  }

  TFigure* figure = nullptr;
};

TEST_F(ChangementsDeVueEnImage, AnOverlappingLabelIsPaintedAtItsNewPlace) {
  // B's label, below right of B, lies on A's; F5 flips it above B, to (104, 83)-(112, 98).
  Point("A", 100, 100, 102, 102);
  Point("B", 104, 100, 104, 105);
  const QRect nouvelle(104, 83, 8, 15);
  const QImage avant = Peint("-before.png");
  EXPECT_EQ(Encre(avant, nouvelle), 0);
  ASSERT_TRUE(SepareNomsPoints(*figure));
  const QImage apres = Peint("-after.png");
  EXPECT_GT(Encre(apres, nouvelle), 5) << "the letter B";
  // A's label is where it was in both pictures.
  const QRect etiquetteA(102, 102, 8, 15);
  EXPECT_GT(Encre(avant, etiquetteA), 5);
  EXPECT_GT(Encre(apres, etiquetteA), 5);
}

// The blue ink of the picture, by columns of a fifth of its width.
std::array<int, 5> BleuParBandes(const QImage& image) {
  std::array<int, 5> bandes{};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (test::EstBleuFonce(image.pixel(x, y))) ++bandes[static_cast<std::size_t>(5 * x / image.width())];
  return bandes;
}

TEST_F(ChangementsDeVueEnImage, AQuarterTurnRebuildsTheDrawablesOfTheScriptForTheNewView) {
  DETRUITFIGUREVU(figure);
  std::string nom;
  figure = CREEFIGUREVUSANSFENETRE(nom);
  figure->fondBlanc = 1;
  for (const std::string& l : exercise_scripts::Lignes(TEST_SCRIPTS_DIR, "intersection_01"))
    ASSERT_EQ(EXECUTELIGNEFIGURE(figure, l, 1), 0) << l;
  PREPAREDESSIN(*figure);
  const QImage avant = Peint("-turn-before.png");
  // A half turn about the screen's up mirrors the picture left to right about the origin,
  // which stands in the middle of the window.
  TourneVueEtRepeint(*figure, 0, 0, 1, 3.14159265358979323846);
  const QImage apres = Peint("-turn-after.png");
  const std::array<int, 5> b = BleuParBandes(avant), a = BleuParBandes(apres);
  int total = 0;
  for (int n : a) total += n;
  EXPECT_GT(total, 500) << "the edges, points and names are drawn again";
  EXPECT_EQ(figure->modifiee, 1);
  // The ink of each outer band moves to the opposite band, give or take the names, which stay
  // to the right of their points.
  EXPECT_NEAR(a[0], b[4], 0.25 * (b[4] + 40));
  EXPECT_NEAR(a[4], b[0], 0.25 * (b[0] + 40));
}

}  // namespace
}  // namespace trigonel
