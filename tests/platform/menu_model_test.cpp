/*
 * Exercises the menu model through its Win32-style calls: looking items up, editing them,
 * switching their check and grey state, and tracking a popup. A fixture builds a bar with two
 * attached popups before each test, so a test may edit or destroy them freely. Items are addressed
 * by position within one menu or by command id, and an id looked up from the bar is also searched
 * for in its popups. The last test attaches the bar to a window, scripts the choices first, and
 * then reads the resulting command from the window's log.
 */
#include <gtest/gtest.h>

#include "message_log.h"
#include "platform/headless.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace {

using namespace platform;

class MenuModel : public platform_test::PlatformTest {
 protected:
  // The base SetUp resets the platform, so it runs before the menus are built.
  void SetUp() override {
    PlatformTest::SetUp();
    bar = CreateMenu();
    file = CreatePopupMenu();
    figure = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 651, "&Ouvrir...");
    AppendMenu(file, MF_SEPARATOR, 0, "");
    AppendMenu(file, MF_STRING, 652, "&Quitter");
    AppendMenu(figure, MF_STRING, 10, "&Point");
    AppendMenu(bar, MF_POPUP, file, "&Fichier");
    AppendMenu(bar, MF_POPUP, figure, "F&igure");
  }
  Hmenu bar, file, figure;
};

TEST_F(MenuModel, LookupByPositionAndByCaption) {
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetSubMenu(bar, 0), file);
  // Positions start at 0, so 2 is one past the last item and yields a null handle.
  EXPECT_EQ(GetSubMenu(bar, 2), Hmenu());
  EXPECT_EQ(GetMenuItemID(bar, 0), kNoMenuItem);  // a popup
  EXPECT_EQ(GetMenuItemID(file, 0), 651);
  EXPECT_EQ(GetMenuItemID(file, 1), 0);  // the separator
  EXPECT_EQ(GetMenuItemID(file, 9), kNoMenuItem);
  EXPECT_EQ(GetMenuString(bar, 1, MF_BYPOSITION), "F&igure");
  EXPECT_EQ(GetMenuString(bar, 652, MF_BYCOMMAND), "&Quitter");  // found inside a popup
  EXPECT_EQ(GetMenuString(bar, 999, MF_BYCOMMAND), "");
  char buffer[5];
  // The buffer size includes the terminator: 5 bytes take 4 characters and a zero, and the result
  // counts only the 4.
  EXPECT_EQ(GetMenuString(file, 0, buffer, sizeof buffer, MF_BYPOSITION), 4);
  EXPECT_STREQ(buffer, "&Ouv");
  EXPECT_EQ(FindMenuItem(bar, "F&igure"), 1);
  // Captions are compared with their ampersand, so the text as displayed does not match.
  EXPECT_EQ(FindMenuItem(bar, "Figure"), kNoMenuItem);
  EXPECT_EQ(FindMenuItem(file, "&Quitter"), 2);
}

TEST_F(MenuModel, InsertModifyRemoveAndDelete) {
  // The ids start as 651, 0, 652. An insertion by command goes before the item with that id,
  // position 0 goes to the front, position 99 is past the end and appends, and an unknown id
  // fails.
  EXPECT_TRUE(InsertMenu(file, 652, MF_BYCOMMAND | MF_STRING, 653, "&Enregistrer"));
  EXPECT_TRUE(InsertMenu(file, 0, MF_BYPOSITION | MF_STRING, 650, "&Nouveau"));
  EXPECT_TRUE(InsertMenu(file, 99, MF_BYPOSITION | MF_STRING, 654, "Fin"));
  EXPECT_FALSE(InsertMenu(file, 999, MF_BYCOMMAND | MF_STRING, 655, "x"));
  std::vector<int> ids;
  for (int i = 0; i < GetMenuItemCount(file); ++i) ids.push_back(GetMenuItemID(file, i));
  EXPECT_EQ(ids, (std::vector<int>{650, 651, 0, 653, 652, 654}));

  EXPECT_TRUE(ModifyMenu(file, 654, MF_BYCOMMAND | MF_STRING, 656, "&Fin"));
  EXPECT_EQ(GetMenuItemID(file, 5), 656);
  EXPECT_EQ(GetMenuString(file, 5, MF_BYPOSITION), "&Fin");

  EXPECT_TRUE(RemoveMenu(bar, 1, MF_BYPOSITION));  // the figure popup survives
  EXPECT_TRUE(IsMenu(figure));
  EXPECT_EQ(GetMenuItemCount(bar), 1);
  EXPECT_TRUE(InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP, figure.value, "F&igure"));
  EXPECT_EQ(FindMenuItem(bar, "F&igure"), 0);
  EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));  // destroys it
  EXPECT_FALSE(IsMenu(figure));
  // The id is reached through the bar but the item leaves the file popup, so the separator moves
  // from position 2 to 1.
  EXPECT_TRUE(DeleteMenu(bar, 651, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemID(file, 1), 0);
  EXPECT_FALSE(DestroyMenu(figure));  // harmless twice
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_FALSE(IsMenu(file));
}

TEST_F(MenuModel, CheckAndGreyReturnThePreviousState) {
  struct Step {
    bool check;  // else enable
    unsigned flags;
    int previous;
    int stateAfter;
  };
  // The steps run in order on one item, each starting from the state the last one left. Checking
  // and enabling change separate flags: greying a checked item keeps its check, and unchecking it
  // then leaves it grey.
  const Step steps[] = {
      {true, MF_BYCOMMAND | MF_CHECKED, MF_UNCHECKED, MF_CHECKED},
      {false, MF_BYCOMMAND | MF_GRAYED, MF_ENABLED, MF_CHECKED | MF_GRAYED},
      {true, MF_BYCOMMAND | MF_UNCHECKED, MF_CHECKED, MF_GRAYED},
      {false, MF_BYCOMMAND | MF_DISABLED, MF_GRAYED, MF_DISABLED},
      {false, MF_BYCOMMAND | MF_ENABLED, MF_DISABLED, 0},
  };
  for (const Step& s : steps) {
    int previous = s.check ? CheckMenuItem(bar, 10, s.flags) : EnableMenuItem(bar, 10, s.flags);
    EXPECT_EQ(previous, s.previous);
    EXPECT_EQ(GetMenuState(figure, 10, MF_BYCOMMAND), s.stateAfter);
  }
  EXPECT_EQ(CheckMenuItem(bar, 999, MF_BYCOMMAND | MF_CHECKED), kNoMenuItem);
  EXPECT_EQ(EnableMenuItem(file, 1, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), MF_SEPARATOR | MF_GRAYED);
  // For a popup item the state carries the number of its entries above the low byte, here the
  // three of the file menu.
  EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), (3 << 8) | MF_POPUP);
}

TEST_F(MenuModel, WindowMenuAndScriptedPopup) {
  Hwnd h = LoggingWindow();
  EXPECT_TRUE(SetMenu(h, bar));
  EXPECT_EQ(GetMenu(h), bar);
  // Each tracking call takes one scripted choice; 0 means nothing was chosen, so the second call
  // returns false and sends no command.
  headless::ScriptPopupChoices({10, 0});
  EXPECT_TRUE(TrackPopupMenu(figure, 0, 5, 6, h));
  EXPECT_FALSE(TrackPopupMenu(figure, 0, 5, 6, h));
  headless::Pump();
  EXPECT_EQ(log, (std::vector<platform_test::Logged>{{h, WM_COMMAND, 10, 0}}));
  ASSERT_EQ(headless::PopupMenus().size(), 2u);
  EXPECT_EQ(headless::PopupMenus()[0].screen, (Point{5, 6}));
}

}  // namespace
