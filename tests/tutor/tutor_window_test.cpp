#include "framework/base/tutor_window.h"

#include <QMenuBar>
#include <QTest>

#include "stand_in_main_window.h"

namespace {

using namespace tutor_test;
using platform::MakeLong;
using velmaris::GenreFenetre;

class TutorWindows : public QtFramework {
 protected:
  void SetUp() override {
    QtFramework::SetUp();
    principale.emplace(offres);
    module = new FenetreTemoin(principale->client, GenreFenetre::Enfant, "module", offres);
    module->setGeometry(0, 0, 400, 300);
    module->MakeWindow();
    figure = new FenetreTemoin(module, GenreFenetre::Enfant, "figure", offres);
    figure->setGeometry(10, 10, 200, 150);
    figure->MakeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principale->frame));
    Settle();
  }
  void TearDown() override {
    principale.reset();
    QtFramework::TearDown();
  }

  // What the route offered a command posted to the main window.
  std::vector<Offre> Route(unsigned id, platform::Lparam lParam) {
    offres.clear();
    platform::PostMessage(principale->client->hwnd(), platform::WM_COMMAND, id, lParam);
    Settle();
    return offres;
  }

  std::vector<Offre> offres;
  std::optional<FenetrePrincipaleTemoin> principale;
  FenetreTemoin* module = nullptr;
  FenetreTemoin* figure = nullptr;
};

TEST_F(TutorWindows, AMenuCommandGoesFromTheFocusWindowUpItsParentsToTheMainWindow) {
  platform::SetFocus(figure->hwnd());
  // Chosen in the menu bar: the mirror posts the command to the main window.
  QMenu* fichier = principale->frame->menuBar()->actions().at(0)->menu();
  ASSERT_NE(fichier, nullptr);
  offres.clear();
  fichier->actions().at(0)->trigger();
  Settle();
  EXPECT_EQ(offres,
            (std::vector<Offre>{{"figure", 700, 0}, {"module", 700, 0}, {"principale", 700, 0}}));

  // The first window that answers ends the route, and its answer is the result.
  module->traitees = {700};
  offres.clear();
  EXPECT_EQ(platform::SendMessage(principale->client->hwnd(), platform::WM_COMMAND, 700, 0), 701);
  EXPECT_EQ(offres, (std::vector<Offre>{{"figure", 700, 0}, {"module", 700, 0}}));

  // A toolbar command carries its bitmap id in the high word and takes the same route.
  module->traitees.clear();
  const platform::Lparam barre = MakeLong(0, 102);
  EXPECT_EQ(Route(602, barre),
            (std::vector<Offre>{
                {"figure", 602, barre}, {"module", 602, barre}, {"principale", 602, barre}}));
}

TEST_F(TutorWindows, ARouteStartsAtTheReceiverWhenTheFocusIsNotBelowIt) {
  // The focus on the receiver itself, on a window of the module, or elsewhere.
  platform::SetFocus(module->hwnd());
  EXPECT_EQ(Route(700, 0), (std::vector<Offre>{{"module", 700, 0}, {"principale", 700, 0}}));

  FenetreTemoin ailleurs(nullptr, GenreFenetre::Popup, "ailleurs", offres);
  ailleurs.MakeWindow();
  platform::SetFocus(ailleurs.hwnd());
  EXPECT_EQ(Route(700, 0), (std::vector<Offre>{{"principale", 700, 0}}));

  // A command sent to the module goes no higher than the module.
  platform::SetFocus(figure->hwnd());
  offres.clear();
  platform::SendMessage(module->hwnd(), platform::WM_COMMAND, 701, 0);
  EXPECT_EQ(offres, (std::vector<Offre>{{"figure", 701, 0}, {"module", 701, 0}}));

  // A control's notification (its handle in the low word) is its parent's alone.
  EXPECT_EQ(Route(30, MakeLong(5, 0)), (std::vector<Offre>{{"principale", 30, MakeLong(5, 0)}}));
}

TEST_F(TutorWindows, PopupsAreOwnedByTheMainWindow) {
  auto* pages = new FenetreTemoin(principale->client, GenreFenetre::Popup, "pages", offres);
  pages->MakeWindow();
  EXPECT_TRUE(pages->isWindow());
  EXPECT_EQ(platform::GetParent(pages->hwnd()), principale->client->hwnd());
  platform::SetFocus(pages->hwnd());
  EXPECT_EQ(Route(700, 0), (std::vector<Offre>{{"pages", 700, 0}, {"principale", 700, 0}}));

  const platform::Hwnd handle = pages->hwnd();
  platform::DestroyWindow(principale->client->hwnd());
  EXPECT_FALSE(platform::IsWindow(handle));
}

TEST_F(TutorWindows, ADisabledWindowGetsNoInputUntilEnabledAgain) {
  ASSERT_TRUE(velmaris::IsWindowEnabled(principale->client->hwnd()));
  velmaris::EnableWindow(principale->client->hwnd(), false);
  // The frame is meant, menu bar included.
  EXPECT_FALSE(velmaris::IsWindowEnabled(principale->frame.data()));
  QTest::mouseClick(figure, Qt::LeftButton);
  QTest::mouseClick(principale->frame->menuBar(), Qt::LeftButton, {}, QPoint(10, 5));
  Settle();
  EXPECT_EQ(figure->appuis, 0);
  EXPECT_FALSE(QApplication::activePopupWidget());

  // A popup of the main window is a window of its own: it still takes input.
  FenetreTemoin pages(principale->client, GenreFenetre::Popup, "pages", offres);
  pages.resize(100, 80);
  pages.MakeWindow();
  QTest::mouseClick(&pages, Qt::LeftButton);
  Settle();
  EXPECT_EQ(pages.appuis, 1);

  velmaris::EnableWindow(principale->client->hwnd(), true);
  QTest::mouseClick(figure, Qt::LeftButton);
  Settle();
  EXPECT_EQ(figure->appuis, 1);
}

TEST_F(TutorWindows, TheCloseButtonIsTheSystemCommandClose) {
  principale->client->garderOuverte = true;
  principale->frame->close();
  Settle();
  EXPECT_TRUE(platform::IsWindow(principale->client->hwnd()));

  principale->client->garderOuverte = false;
  const platform::Hwnd handle = principale->client->hwnd();
  principale->frame->close();
  Settle();
  EXPECT_FALSE(platform::IsWindow(handle));
}

}  // namespace
