// Point labels moved apart by F5, painted through the Qt backend before and after.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "../qt_test_application.h"
#include "draw/drawable_table.h"
#include "draw/drawing_rectangles.h"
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

// Places points and labels at exact pixels by filling their drawables by hand, then counts dark
// pixels in rectangles the size of a label cell. Point must be called for each point before Peint,
// which paints the drawables as they stand. SepareNomsPoints changes the label positions in those
// same drawables, so a second call to Peint shows the move.
class EtiquettesSeparees : public ::testing::Test {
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
    // The object just created has the highest number, nbObjets, which also selects its slot in the
    // table.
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
    QImage image(figure->largeurLogique, figure->hauteurLogique, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    const platform::Hdc dc = platform::qt::CreatePainterDC(&peintre);
    REPEINTFIGUREVU(figure, dc);
    // The device context draws through the painter, so it is released before the painter ends.
    platform::DeleteDC(dc);
    peintre.end();
    // The variable holds a path prefix: "/tmp/labels" gives /tmp/labels-before.png and
    // /tmp/labels-after.png.
    if (const char* garde = std::getenv("VELMARIS_KEEP_LABELS"))
      image.save(QString::fromLocal8Bit(garde) + QString::fromLatin1(suffixe));
    return image;
  }
  // QRect's bottom() and right() are the last row and column inside, hence <=. The zone (104, 83,
  // 8, 15) covers columns 104 to 111 and rows 83 to 97.
  static int Encre(const QImage& image, QRect zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
  }

  TFigure* figure = nullptr;
};

TEST_F(EtiquettesSeparees, AnOverlappingLabelIsPaintedAtItsNewPlace) {
  // B's label, below right of B, lies on A's; F5 flips it above B, to (104, 83)-(112, 98).
  Point("A", 100, 100, 102, 102);
  // With cells of 8 by 15, A's label covers (102, 102)-(110, 117) and B's (104, 105)-(112, 120):
  // they share 6 by 12 pixels.
  Point("B", 104, 100, 104, 105);
  const QRect nouvelle(104, 83, 8, 15);
  const QImage avant = Peint("-before.png");
  // The place must be empty at first, or ink found there afterwards would not prove that the label
  // moved.
  EXPECT_EQ(Encre(avant, nouvelle), 0);
  ASSERT_TRUE(SepareNomsPoints(*figure));
  const QImage apres = Peint("-after.png");
  EXPECT_GT(Encre(apres, nouvelle), 5) << "the letter B";
  // A's label is where it was in both pictures.
  const QRect etiquetteA(102, 102, 8, 15);
  // Part of B's label also falls in this rectangle before the move, but not after it.
  EXPECT_GT(Encre(avant, etiquetteA), 5);
  EXPECT_GT(Encre(apres, etiquetteA), 5);
}

}  // namespace
}  // namespace trigonel
