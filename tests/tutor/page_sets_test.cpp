/*
 * Opens windows on small drawn page sets and checks their layout, page reveal, scrolling, modality
 * and closing. A test first fills the shared set with Remplit, then calls Ouvre, which shows it
 * from the main window's client, and drives the window by clicks, a key or a system close. The
 * results are read from the window itself, from the client's pointer to it and from the client's
 * list of closing codes.
 */
#include "framework/base/page_sets.h"

#include <QTest>

#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"
#include "stand_in_main_window.h"
#include "stand_in_work_window.h"

namespace {

using namespace tutor_test;
using namespace velmaris;

// Page i is a band of colour i + 1 over its rows.
platform::Hmetafile Page(int i, double haut, double bas) {
  const platform::Hdc dc = platform::CreateMetaFile();
  const double L = scribano::HAUT();
  // Rows become pixels through L, so the band of a page from row 6 to row 12 covers 6 * L to 12 *
  // L. Its colour tells a test which page is drawn at a given height.
  scribano::DESSINEPAVE(dc, 0, L * haut, 300, L * bas, static_cast<std::uint8_t>(i + 1));
  scribano::EMESS(dc, "Page " + std::to_string(i + 1), 2, haut + 0.5);
  return platform::CloseMetaFile(dc);
}

class PageSets : public QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    principale.emplace();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principale->frame));
    CreeJeuPages(jeu);
  }
  void TearDown() override {
    // The main window goes before the page set its paged window was opened on, and both go before
    // the Qt framework is torn down.
    principale.reset();
    LibereJeuPages(jeu);
    QtFramework::TearDown();
  }

  // A set of pages whose tops are the given rows; the last number is the total height.
  void Remplit(std::vector<double> hauts, std::uint8_t finFermer, std::uint8_t defilement,
               int hauteurFenetre = 300) {
    VideJeuPages(*jeu);
    jeu->DecalageX = 10;
    jeu->DecalageY = 15;
    jeu->LargeurFenetre = 320;
    jeu->HauteurFenetre = static_cast<std::int16_t>(hauteurFenetre);
    jeu->FinFermer = finFermer;
    jeu->Defilement = defilement;
    jeu->Modale = 1;
    jeu->NbPages = static_cast<std::uint8_t>(hauts.size() - 1);
    jeu->HauteurTotale = hauts.back();
    for (std::size_t i = 0; i + 1 < hauts.size(); ++i) {
      jeu->HautPage[i] = hauts[i];
      jeu->Images[i] = Page(static_cast<int>(i), hauts[i], hauts[i + 1]);
    }
  }

  TPagedWindow* Ouvre() {
    principale->client->FenetrePages = OuvreFenetrePages(principale->client, "Aide", 7, *jeu);
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(principale->client->FenetrePages));
    Settle();
    return principale->client->FenetrePages;
  }

  void Appuie(TPagedWindow* f) {
    // A failure here leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(f->Bouton());
    QTest::mouseClick(f->Bouton(), Qt::LeftButton);
    Settle();
  }

  // Relies on the client's pointer becoming null once the window has closed.
  bool Ouverte() const { return principale->client->FenetrePages; }
  const std::vector<unsigned>& Codes() const { return principale->client->codesFermeture; }

  // Optional so that the window can be built after the framework's SetUp and destroyed before its
  // TearDown.
  std::optional<PrincipaleTravail> principale;
  std::unique_ptr<TPageSet> jeu;
};

TEST_F(PageSets, ASinglePageWithFermerClosesAtOnce) {
  Remplit({0, 12}, 1, 0);
  TPagedWindow* f = Ouvre();
  ASSERT_TRUE(f->Bouton());
  EXPECT_EQ(f->Bouton()->text(), "Fermer");
  EXPECT_TRUE(f->Bouton()->hasFocus());
  EXPECT_EQ(f->Vue()->PagesMontrees, 1);
  // Its client area is the window less the caption.
  const int legende = platform::GetSystemMetrics(platform::SM_CYCAPTION);
  EXPECT_EQ(f->height(), 300 - legende);
  // Top of the button: it is 20 high and ends 2 pixels above the bottom border. The view stops 2
  // pixels higher still.
  const int bh = 300 - legende - platform::GetSystemMetrics(platform::SM_CYBORDER) - 2 - 20;
  EXPECT_EQ(f->Bouton()->geometry(),
            QRect(320 - platform::GetSystemMetrics(platform::SM_CXBORDER) - 62 - 6, bh, 62, 20));
  EXPECT_EQ(f->Vue()->height(), bh - 2);
  // Placed from the main window's client area.
  const platform::Point origine = OrigineClient(principale->client);
  EXPECT_EQ(f->frameGeometry().topLeft(), QPoint(origine.x + 10, origine.y + 15));

  // Enter presses the focused button.
  QTest::keyClick(f->Bouton(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(Codes(), std::vector<unsigned>{7});
  EXPECT_FALSE(Ouverte());
}

TEST_F(PageSets, ASinglePageWithoutFermerEndsOnlyBySystemClose) {
  Remplit({0, 12}, 0, 1);
  TPagedWindow* f = Ouvre();
  EXPECT_FALSE(f->Bouton());
  EXPECT_FALSE(f->Separateur());
  const int legende = platform::GetSystemMetrics(platform::SM_CYCAPTION);
  // With no button, the view also gets the 22 pixels that the button and its gap would take.
  EXPECT_EQ(f->Vue()->height(),
            300 - legende - platform::GetSystemMetrics(platform::SM_CYBORDER) - 2);
  f->close();
  Settle();
  // A system close reports the same code as the button does, the 7 given in Ouvre.
  EXPECT_EQ(Codes(), std::vector<unsigned>{7});
  EXPECT_FALSE(Ouverte());
}

TEST_F(PageSets, SuiteRevealsThePagesThenLeavesWithTheButton) {
  Remplit({0, 6, 12, 18}, 0, 0);
  TPagedWindow* f = Ouvre();
  ASSERT_TRUE(f->Bouton());
  EXPECT_EQ(f->Bouton()->text(), "Suite");
  const int hauteur = f->height();
  // Page 2's band is white until revealed; page 1's has its colour (index 1, blue).
  const int L = scribano::HAUT();
  // Grabs the view anew at each call, so a reading after a click shows the new state. Column 150
  // lies inside the bands, which are 300 wide.
  auto pixel = [&](int y) { return f->Vue()->grab().toImage().pixel(150, y); };
  EXPECT_EQ(pixel(3 * L), qRgb(0, 0, 255));
  EXPECT_EQ(pixel(9 * L), qRgb(255, 255, 255));

  Appuie(f);
  EXPECT_EQ(f->Vue()->PagesMontrees, 2);
  EXPECT_EQ(f->PageCourante, 2);
  EXPECT_EQ(pixel(9 * L), qRgb(0, 255, 0));
  EXPECT_EQ(f->height(), hauteur);

  Appuie(f);
  EXPECT_EQ(f->Vue()->PagesMontrees, 3);
  // Without Fermer at the end, revealing the last page removes the button and shortens the window,
  // which stays open and reports no code.
  EXPECT_FALSE(f->Bouton());
  EXPECT_EQ(f->height(), hauteur - 24);
  EXPECT_TRUE(Ouverte());
  EXPECT_TRUE(Codes().empty());
}

TEST_F(PageSets, TheScrollingViewFollowsTheRevealedPage) {
  // Rows of 15 pixels: pages over 0-75, 75-450 and 450-600 pixels, a window 200 high.
  Remplit({0, 5, 30, 40}, 1, 1, 200);
  TPagedWindow* f = Ouvre();
  ASSERT_TRUE(f->Separateur());
  TutorScroller* d = f->Vue()->Defileur();
  ASSERT_TRUE(d);
  // Range (bottom of the last revealed page - 200 + 4 rows) div rows.
  EXPECT_EQ(d->YRange, 0);
  Appuie(f);
  EXPECT_EQ(d->YRange, (450 - 200 + 60) / 15);
  EXPECT_EQ(d->YPos, 0) << "page 2 starts inside the view";
  Appuie(f);
  EXPECT_EQ(d->YRange, (600 - 200 + 60) / 15);
  // Page 3 starts at row 30, and 30 - 2 = 28 is within the range of 460 / 15 = 30.
  EXPECT_EQ(d->YPos, 28) << "page 3 comes into view two rows below its top";
  EXPECT_EQ(f->Bouton()->text(), "Fermer");
  Appuie(f);
  EXPECT_EQ(Codes(), std::vector<unsigned>{7});
}

TEST_F(PageSets, AModalSetDisablesTheMainWindowUntilEitherWayOfClosing) {
  Remplit({0, 6, 12}, 1, 0);
  for (bool parBouton : {true, false}) {
    SCOPED_TRACE(parBouton);
    TPagedWindow* f = Ouvre();
    EXPECT_FALSE(IsWindowEnabled(principale->client));
    if (parBouton) {
      Appuie(f);
      // The first click reveals page 2 and the second, on Fermer, closes the window.
      Appuie(f);
    } else {
      f->close();
      Settle();
    }
    EXPECT_FALSE(Ouverte());
    EXPECT_TRUE(IsWindowEnabled(principale->client));
  }
  // Set before Ouvre, since the main window's state is checked right after opening. The window
  // left open here goes with TearDown.
  jeu->Modale = 0;
  Ouvre();
  EXPECT_TRUE(IsWindowEnabled(principale->client));
}

}  // namespace
