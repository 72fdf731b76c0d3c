#include <gtest/gtest.h>

#include "draw/drawable_table.h"
#include "draw/drawing_rectangles.h"
#include "draw/drawing_state.h"
#include "figure_fixture.h"
#include "language/engine_startup.h"

namespace trigonel {
namespace {

// An 800 x 600 figure whose image double frame is (0.1, 0.1, 0.9, 0.9); the drawing state
// is back to its start after each test.
class Rectangles : public ::testing::Test {
 protected:
  Rectangles() {
    f->doubleCadre = {0.1, 0.1, 0.9, 0.9};
    f->doubleCadreActif = 1;
  }
  ~Rectangles() override { InitialiseUniteDessin(); }
  void Echelle(Reel6 s) {
    EtatDessin().echelleImpressionActive = 1;
    EtatDessin().echelleImpression = s;
  }
  TDrawableTable& Table() { return *f->tableDessins; }

  test::FigureDeTest f;
};

TEST_F(Rectangles, TheImageFrameCountsOnlyWhilePrintingOrCopying) {
  const TEtatDessin& e = EtatDessin();
  CalculeCadreImage(*f);
  EXPECT_EQ(Table().cadreImage, (TRectangle{0, 0, 800, 600}));
  EXPECT_EQ(e.largeurImage, 801);
  EXPECT_EQ(e.hauteurImage, 601);

  for (std::uint8_t* drapeau : {&f->impressionEnCours, &f->copieEnCours}) {
    *drapeau = 1;
    CalculeCadreImage(*f);
    EXPECT_EQ(Table().cadreImage, (TRectangle{80, 60, 720, 540}));
    // 641 pixels from 80 to 720, one more because the frame is narrower than the window.
    EXPECT_EQ(e.largeurImage, 642);
    EXPECT_EQ(e.hauteurImage, 481);
    EXPECT_EQ(e.gaucheImage, 80);
    EXPECT_EQ(e.hautImage, 60);
    *drapeau = 0;
  }

  f->impressionEnCours = 1;
  f->doubleCadreActif = 0;
  CalculeCadreImage(*f);
  EXPECT_EQ(Table().cadreImage, (TRectangle{0, 0, 800, 600}));
}

TEST_F(Rectangles, ZonesOnScreen) {
  f->hauteurAffichages = 100;
  CalculeRectanglesDessin(*f);
  EXPECT_EQ(Table().zoneAffichages, (TRectangle{0, 0, 800, 98}));
  EXPECT_EQ(Table().zoneFigure, (TRectangle{0, 102, 800, 600}));
  EXPECT_EQ(Table().cadreImage, (TRectangle{0, 0, 800, 600}));

  f->hauteurAffichages = 0;
  Table().zoneAffichages = {1, 2, 3, 4};
  CalculeRectanglesDessin(*f);
  EXPECT_EQ(Table().zoneAffichages, (TRectangle{1, 2, 3, 4}));
  EXPECT_EQ(Table().zoneFigure, (TRectangle{0, 0, 800, 600}));
}

// Printed at scale 2 inside the frame (80, 60, 720, 540): every coordinate doubles except the
// display zone's boundary, which stays in window units.
TEST_F(Rectangles, ZonesUnderPrinterScaling) {
  f->impressionEnCours = 1;
  Echelle(2);
  struct Cas {
    std::int16_t hauteur;
    TRectangle affichages, figure;
  };
  const TRectangle avant{1, 2, 3, 4};
  const Cas cas[] = {
      {0, avant, {160, 120, 1440, 1080}},
      {100, {160, 120, 1440, 98}, {160, 102, 1440, 1080}},
      // A zone that ends above the frame: the figure zone starts at the frame's top.
      {40, {160, 120, 1440, 38}, {160, 120, 1440, 1080}},
  };
  for (const Cas& c : cas) {
    Table().zoneAffichages = avant;
    f->hauteurAffichages = c.hauteur;
    CalculeRectanglesDessin(*f);
    EXPECT_EQ(Table().zoneAffichages, c.affichages) << c.hauteur;
    EXPECT_EQ(Table().zoneFigure, c.figure) << c.hauteur;
    EXPECT_EQ(Table().cadreImage, (TRectangle{160, 120, 1440, 1080})) << c.hauteur;
  }
}

TEST_F(Rectangles, PrinterConversionsRoundAndBound) {
  Echelle(4);
  std::int16_t v = 1000;
  ConvertitCoordonneeImpression(v);
  EXPECT_EQ(v, 4000);
  std::int16_t x = 8000, y = -8000;
  ConvertitPointImpression(x, y);
  EXPECT_EQ(x, 30000);
  EXPECT_EQ(y, -30000);

  // 10.3 is kept as 10 and its seventh eighth (10.3125 read back): scaled from there.
  TPackedPoint p;
  CompactePoint(10.3, 20, true, p);
  LitPointCompacteImpression(p, x, y);
  EXPECT_EQ(x, 41);
  EXPECT_EQ(y, 80);

  TRectangle r{1, 2, 3, 4};
  ConvertitRectangleImpression(r);
  EXPECT_EQ(r, (TRectangle{4, 8, 12, 16}));

  EtatDessin().echelleImpressionActive = 0;
  LitPointCompacteImpression(p, x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  ConvertitRectangleImpression(r);
  EXPECT_EQ(r, (TRectangle{4, 8, 12, 16}));
}

TEST(EtatDuDessin, TheEngineStartSetsItsInitialValues) {
  TEtatDessin& e = EtatDessin();
  e = {1, 3.5, 1, 1, 1, 1, {}, platform::Hcursor{4}, 1, 7, 1};
  InitialiseMoteur();
  EXPECT_EQ(e.echelleImpressionActive, 0);
  EXPECT_EQ(e.echelleImpression, 1.0);
  EXPECT_FALSE(e.curseurGarde);
  EXPECT_EQ(e.sablierActif, 0);
  EXPECT_EQ(e.tailleTrait, 1);
  EXPECT_EQ(e.grosTexte, 0);
}

}  // namespace
}  // namespace trigonel
