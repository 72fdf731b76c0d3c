/*
 * Runs the painting, printing and copying of a small figure and checks the drawing calls they
 * record, the scale they choose and the state they leave behind. The fixture builds one point, one
 * segment and one display above a separator; a test then changes settings, recomputes the view or
 * the rectangles that depend on them, and starts a paint. A print is announced by setting
 * impressionEnCours first, and the paint clears it. The scale and its active flag live in the
 * state shared by all drawing, so many tests check that the flag is back to 0, since a scale left
 * on would distort the next paint.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "draw/figure_painting.h"
#include "draw/view_computation.h"
#include "painting_fixture.h"
#include "platform/clipboard.h"
#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "record/construction_catalogue.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

using scribano::testing::Recording;

constexpr std::uint16_t kRouge = 4;
constexpr std::uint8_t kCodeVariable = constructions::kAffichageScalaire;

// A printer of 2400 pixels on 200 mm across (12 pixels a millimetre), 3400 down.
platform::Hdc Imprimante(int largeurMm = 200) {
  platform::DeviceCaps caps;
  caps.technology = platform::DT_RASPRINTER;
  caps.width_px = 2400;
  caps.height_px = 3400;
  caps.width_mm = largeurMm;
  // 3400 pixels on 283 mm is again about 12 pixels a millimetre, so the scale is the same both
  // ways.
  caps.height_mm = 283;
  return platform::CreateDeviceDC(platform::MakeNullDevice(caps));
}

class PeintureFigure : public test::PeintureDeTest {
 protected:
  PeintureFigure() {
    f->hauteurAffichages = 40;
    // Object 14 a point, 15 a segment, 16 a display: the points are painted last.
    AjoutePointA();
    auto& s = Ajoute<TDessinTrait>(genres::kSegment, constructions::kSegment, "AB", genre_dessin::kTrait, kRouge);
    s.parties = test::Morceaux({{10, 100}, {50, 100}}, false);
    // Kept so that the tests can move or widen the display. It is the last object added here, so
    // dernier is its number and dernier - 1 the segment's.
    affichage = &Ajoute<TDessinAffichage>(genres::kAffichage, kCodeVariable, "v", genre_dessin::kAffichage);
    affichage->nom1.affecte("a");
    affichage->valeur.affecte("3");
    affichage->x = 10;
    affichage->y = 10;
    // The rectangles come from the positions and the height of the display zone, so this comes
    // after all of them are set and again whenever a test changes one.
    CalculeRectanglesDessin(*f);
  }
  // Only prepares the print settings and the view; nothing is printed until a test sets
  // impressionEnCours and paints. The last argument is the length of the unit as a fraction of the
  // window: 0.08 of 600 pixels is 48.
  void Imprime(std::string_view parametres, std::int16_t mm, Reel6 uxyz = 0.08) {
    f->parametresImpression.affecte(parametres);
    f->mmImpression = mm;
    f->vue.uxyzFenetre = uxyz;
    CalculeVue(*f);
  }
  // Where each call is: -1 when it was not recorded.
  static std::vector<int> Positions(const Recording& r, const std::vector<std::string>& appels) {
    std::vector<int> p;
    int depuis = 0;
    for (const std::string& a : appels) {
      const int i = Position(r, a, depuis);
      p.push_back(i);
      // The next search starts after this call, so a call recorded too early is reported as -1
      // just like a missing one. A missing call leaves the start where it was, and the later ones
      // can still be found.
      if (i >= 0) depuis = i + 1;
    }
    return p;
  }

  TDessinAffichage* affichage = nullptr;
};

TEST_F(PeintureFigure, PaintsTheBackgroundTheDisplaysTheZoneTheObjectsThePointsAndTheSeparatorInThisOrder) {
  const Recording r = Enregistre([&] { PeintFigure(*f); });
  // Background of the 800 x 600 window, the display, the figure zone painted over from
  // Z - 1 = 39, the segment, then the point, and the separator band with its two lines.
  const std::vector<std::string> ordre = {"rect 0,0,801,601", "text 10,10 a",  "rect 0,39,801,601",
                                          "lineto 50,100",    "lineto 200,200", "rect 0,39,801,41",
                                          "moveto 0,39",      "lineto 800,39",  "moveto 0,41",
                                          "lineto 800,41"};
  const std::vector<int> p = Positions(r, ordre);
  for (std::size_t i = 0; i < p.size(); ++i) EXPECT_GE(p[i], 0) << ordre[i];
  EXPECT_EQ(f->hauteurAffichages, 40);
}

TEST_F(PeintureFigure, WithoutADrawnDisplayThereIsNoZoneAndNoSeparator) {
  // dernier is the display, the only one of the figure; without it the zone has nothing to hold.
  f->EntreesObjets[dernier].style.mot |= style::kNonDessine;
  const Recording r = Enregistre([&] { PeintFigure(*f); });
  EXPECT_EQ(Filtre(r, "rect"), std::vector<std::string>{"rect 0,0,801,601"});
  EXPECT_EQ(Position(r, "lineto 800,39"), -1);
  EXPECT_EQ(f->hauteurAffichages, 40) << "the height is only left out of this paint";
}

TEST_F(PeintureFigure, AThinZoneIsLeftOutOfAPrintAndTheScreenRectanglesAreThoseOfTheZoneAfterwards) {
  f->hauteurAffichages = 3;
  affichage->y = 1;
  CalculeRectanglesDessin(*f);
  // Copied before the print, which lays the figure out without the zone; the same values must be
  // back afterwards.
  const TRectangle zoneFigure = f->tableDessins->zoneFigure;
  ASSERT_EQ(zoneFigure.haut, 5);
  Imprime("CF", 100);
  f->impressionEnCours = 1;
  const Recording r = Enregistre([&] { PeintFigure(*f); });
  // The display's text begins with its name, a, so one recorded a would mean that it was painted.
  EXPECT_TRUE(std::none_of(r.chars.begin(), r.chars.end(), [](const auto& c) { return c.c == 'a'; }))
      << "no display on paper";
  EXPECT_EQ(f->hauteurAffichages, 3);
  EXPECT_EQ(f->tableDessins->zoneFigure, zoneFigure);
  EXPECT_EQ(f->impressionEnCours, 0);
  EXPECT_EQ(EtatDessin().echelleImpressionActive, 0);
}

TEST_F(PeintureFigure, AUnitOfTenMillimetresPrintsAt0Point8333AndCovers40LogicalUnitsAnd120Pixels) {
  // 48 pixels a unit in the 800 x 600 window (Uxyz 0.08 of 600).
  Imprime("CU", 10);
  ASSERT_DOUBLE_EQ(f->vue.pixelsParUnite, 48);
  const platform::Hdc imprimante = Imprimante();
  CalculeEchelleImpression(imprimante, *f);
  // A millimetre is 12 printer pixels and a screen pixel is 10 / 48 mm, so a screen pixel takes
  // 2.5 printer pixels. The page mapping already gives 3 printer pixels a logical unit, hence 2.5
  // / 3 = 0.8333.
  EXPECT_NEAR(EtatDessin().echelleImpression, 12.0 * (10.0 / 48.0) / 3.0, 1e-12);
  EXPECT_NEAR(EtatDessin().echelleImpression, 0.8333, 1e-4);
  // The scale was computed here outside a paint, so the flag is put back by hand before the real
  // print.
  EtatDessin().echelleImpressionActive = 0;

  f->impressionEnCours = 1;
  REPEINTFIGUREVU(f.operator->(), imprimante);
  // Two points are converted and subtracted because the margin shifts the origin; the difference
  // alone is the length, 48 x 0.8333 = 40 units at 3 pixels each.
  platform::Point unite[2] = {{0, 0}, {40, 0}};
  platform::LPtoDP(imprimante, unite, 2);
  EXPECT_NEAR(unite[1].x - unite[0].x, 120, 1) << "10 mm at 12 pixels a millimetre";
  // The margin of 5 % of the page.
  EXPECT_EQ(platform::GetViewportOrg(imprimante), (platform::Point{120, 170}));
  platform::DeleteDC(imprimante);
}

TEST_F(PeintureFigure, APrinterWithoutAWidthInMillimetresPrintsAtScaleOne) {
  Imprime("CF", 100);
  const platform::Hdc imprimante = Imprimante(0);
  f->impressionEnCours = 1;
  REPEINTFIGUREVU(f.operator->(), imprimante);
  EXPECT_DOUBLE_EQ(EtatDessin().echelleImpression, 1.0);
  EXPECT_EQ(platform::GetWindowExt(imprimante), (platform::Point{800, 600}));
  // 2400 / 800 and 1800 / 600 are both 3, so the page keeps the window's proportions.
  EXPECT_EQ(platform::GetViewportExt(imprimante), (platform::Point{2400, 1800}));
  platform::DeleteDC(imprimante);
}

TEST_F(PeintureFigure, APrintOfABlackFigureIsWhiteSeparatorIncluded) {
  f->fondBlanc = 0;
  Imprime("CF", 100);
  const platform::Hdc meta = platform::CreateMetaFile();
  f->impressionEnCours = 1;
  f->dcPeinture = meta;
  PeintFigure(*f);
  // Closing the metafile ends the life of its device context, so the figure must let go of it
  // first.
  f->dcPeinture = platform::Hdc{};
  const platform::Hmetafile mf = platform::CloseMetaFile(meta);
  const Recording r = scribano::testing::detail::Decode(mf);
  platform::DeleteMetaFile(mf);
  // The brushes are compared with a list of the same length made of white ones, so a single brush
  // of another colour fails. The figure's own black background must survive the print.
  EXPECT_EQ(Filtre(r, "brush"), std::vector<std::string>(Filtre(r, "brush").size(), "brush 0 FFFFFF"));
  EXPECT_EQ(f->fondBlanc, 0);
}

TEST_F(PeintureFigure, TheDisplaysCheckFindsOverlapsAndDisplaysBelowTheirZone) {
  // Z = 100 and lines of 15 pixels: a display may start at 85 at most.
  f->hauteurAffichages = 100;
  auto& b = Ajoute<TDessinAffichage>(genres::kAffichage, kCodeVariable, "w", genre_dessin::kAffichage);
  Imprime("CU", 10);
  const platform::Hdc imprimante = Imprimante();
  struct Cas {
    std::int16_t xa, ya, largeurA, xb, yb;
    std::uint8_t attendu;
  };
  // In the first case the lines start 5 pixels apart, less than the height of 15, and the widths
  // overlap. In the second, 90 is past the limit of 85. In the third the lines are 30 apart and
  // both fit.
  const Cas cas[] = {
      {10, 10, 50, 30, 15, kAffichagesTropSerres},
      {10, 10, 50, 10, 90, kZoneAffichagesTropBasse},
      {10, 10, 50, 10, 40, kAffichagesCorrects},
      // 40 pixels print at 40 x 0.8333 = 33, within [0, 36] of the first.
      {0, 10, 36, 40, 10, kAffichagesTropSerres},
      {0, 10, 33, 40, 10, kAffichagesCorrects},
  };
  for (const Cas& c : cas) {
    affichage->x = c.xa;
    affichage->y = c.ya;
    affichage->largeur = c.largeurA;
    b.x = c.xb;
    b.y = c.yb;
    b.largeur = 50;
    EXPECT_EQ(PBAVECAFFICHAGES(f.operator->(), imprimante), c.attendu) << c.xb << "," << c.yb;
    EXPECT_EQ(EtatDessin().echelleImpressionActive, 0);
  }
  // One display alone is fine even below its zone.
  f->EntreesObjets[dernier].style.mot |= style::kNonDessine;
  affichage->y = 95;
  EXPECT_EQ(PBAVECAFFICHAGES(f.operator->(), imprimante), kAffichagesCorrects);
  platform::DeleteDC(imprimante);
}

TEST_F(PeintureFigure, InATraceModeTheFigureItselfIsDrawnScaledIntoTheRectangleAndBackAfterwards) {
  f->modeTrace = 1;
  // The size is passed in and out: the factor is the smaller of 400 / 800 and 400 / 600, so the
  // width stays and the height comes back as 600 x 0.5 = 300.
  std::int16_t w = 400, h = 400;
  const Recording r = Enregistre([&] { DESSINEFIGUREDANSRECTANGLE(f->dcPeinture, 10, 20, w, h, f.operator->()); });
  // 800 x 600 at the factor 0.5 of the width.
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 300);
  EXPECT_GE(Position(r, "rect 0,0,401,301"), 0) << "the background, scaled";
  EXPECT_GE(Position(r, "lineto 25,50"), 0) << "the segment's end (50, 100), scaled";
  EXPECT_EQ(EtatDessin().echelleImpressionActive, 0);
  EXPECT_DOUBLE_EQ(EtatDessin().echelleImpression, 1.0);
  EXPECT_EQ(f->tableDessins->zoneFigure.droite, 800);
}

TEST_F(PeintureFigure, OutOfTheTraceModesACopyIsDrawnAtTheRectanglesSizeAndTheFigureKeepsItsView) {
  const TView vue = f->vue;
  // The address of the segment's drawing is kept: finding the same one afterwards shows that the
  // figure's drawings were not rebuilt for the copy's size.
  const TDrawable* segment = DessinObjet(*f, static_cast<TNumeroObjet>(dernier - 1));
  std::int16_t w = 400, h = 300;
  const Recording r = Enregistre([&] { DESSINEFIGUREDANSRECTANGLE(f->dcPeinture, 0, 0, w, h, f.operator->()); });
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 300);
  EXPECT_GE(Position(r, "rect 0,0,401,301"), 0) << "the copy's own size";
  EXPECT_DOUBLE_EQ(f->vue.pixelsParUnite, vue.pixelsParUnite);
  EXPECT_EQ(DessinObjet(*f, static_cast<TNumeroObjet>(dernier - 1)), segment);
  EXPECT_EQ(EtatDessin().echelleImpressionActive, 0);
}

class CopieFigure : public PeintureFigure {
 protected:
  CopieFigure() {
    // The image is 400 x 301 pixels: the window's width and height, plus one.
    f->largeurLogique = 399;
    f->hauteurLogique = 300;
    // The view depends on the window's size, so it is recomputed after the change.
    CalculeVue(*f);
  }
  void Copie(std::string_view parametres, std::int16_t mm, bool ajustee) {
    f->parametresCopie.affecte(parametres);
    f->mmCopie = mm;
    COPIEFIGURE(f.operator->(), ajustee ? 1 : 0);
  }
};

TEST_F(CopieFigure, ThePictureHasTheImagesSizeInHundredthsOfAMillimetre) {
  struct Cas {
    std::string_view parametres;
    std::int16_t mm;
    bool ajustee;
    int x, y;
  };
  // Results are rounded to the nearest unit: 400 x 2540 / 96 = 10583.3 gives 10583, and 400 x 2000
  // / 30 = 26666.7 gives 26667.
  const Cas cas[] = {
      // 400 pixels at 96 a inch: 400 x 2540 / 96.
      {"CF", 0, false, 10583, 7964},
      // 100 mm wide, the height in proportion: 301 / 400 x 10000.
      {"CF", 100, true, 10000, 7525},
      // Uxyz of 30 pixels (0.1 of 300) is 20 mm: 400 x 2000 / 30 across.
      {"CU", 20, true, 26667, 20067},
  };
  for (const Cas& c : cas) {
    Copie(c.parametres, c.mm, c.ajustee);
    const platform::MetaFilePict image = platform::GetClipboardMetaFilePict();
    EXPECT_EQ(image.mm, platform::MM_ANISOTROPIC);
    EXPECT_EQ(image.x_ext, c.x) << c.parametres << c.mm;
    EXPECT_EQ(image.y_ext, c.y) << c.parametres << c.mm;
    EXPECT_FALSE(f->dcPeinture);
    EXPECT_EQ(f->copieEnCours, 0);
  }
  // The adjusted width: 0.9449 logical units a pixel.
  platform::Point origine, etendue;
  Copie("CF", 100, true);
  ASSERT_TRUE(platform::GetMetaFileWindow(platform::GetClipboardMetaFilePict().metafile, &origine, &etendue));
  // 100 mm at 96 pixels an inch is 377.95 units for 400 pixels, a factor of 0.9449; the height is
  // then 301 x 0.9449 = 284.4, rounded to 284.
  EXPECT_EQ(etendue, (platform::Point{378, 284}));
}

TEST_F(CopieFigure, AnAdjustedCopyOfNoSizeIsRefusedAndTheClipboardKeepsWhatItHeld) {
  // The clipboard is filled with text first, so that a refused copy can be told from one that
  // emptied it.
  ASSERT_TRUE(platform::OpenClipboard(platform::Hwnd{}));
  platform::EmptyClipboard();
  platform::SetClipboardText("avant");
  platform::CloseClipboard();
  Copie("CF", 0, true);
  EXPECT_EQ(platform::GetClipboardText(), "avant");
  EXPECT_FALSE(platform::IsClipboardFormatAvailable(platform::CF_METAFILEPICT));
  ASSERT_EQ(platform::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless::MessageBoxes()[0].text, "Valeur incorrecte: 0");
}

}  // namespace
}  // namespace trigonel
