/*
 * Checks small shared routines against the headless platform: a wait measured on its clock, the
 * breaking of long text lines, a maximum, and a popup put into and taken out of a menu bar. The
 * clock and menu tests reset the headless state first. The menu test then works on one bar
 * throughout, so each of its steps relies on the item count and positions left by the step before.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/program/bar_popups.h"
#include "framework/base/routines.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/menu.h"

namespace {

// Gives hundredths of a second since midnight: 10:30:00 is 37800 seconds, hence 3780000.
constexpr std::uint32_t Heure(int h, int m, int s) {
  return static_cast<std::uint32_t>(((h * 60 + m) * 60 + s) * 100);
}

// The wait ends once more than n whole seconds have gone by, at second n + 1. Starting at
// 10:30:00.50 with n = 2 it ends at 10:30:03.00, after 2.5 seconds.
TEST(AttendSecondes, WaitsPastTheWholeSecondsOnTheClock) {
  platform::InstallBackend(nullptr);
  const struct {
    std::uint32_t debut;
    std::uint16_t n;
    std::uint32_t fin;
  } cases[] = {
      {Heure(10, 30, 0), 2, Heure(10, 30, 3)},
      {Heure(10, 59, 59), 2, Heure(11, 0, 2)},       // across the hour
      {Heure(23, 59, 59), 2, Heure(0, 0, 2)},        // across midnight
      {Heure(10, 30, 0) + 50, 2, Heure(10, 30, 3)},  // the hundredths do not count
      {Heure(10, 30, 0), 0, Heure(10, 30, 1)},
      {Heure(10, 30, 0), 3600, Heure(11, 30, 1)},  // an hour or more ends as well
  };
  for (const auto& c : cases) {
    platform::headless::Reset();
    // Each row sets its own start, since the wait before it moved the clock on.
    platform::headless::SetTimeOfDay(c.debut);
    velmaris::AttendSecondes(c.n);
    EXPECT_EQ(platform::TimeOfDayHundredths(), c.fin) << c.debut << " + " << c.n;
  }
}

TEST(CoupeLignesTexte, BreaksAtTheLastBlankOutsideParenthesesBeforeColumnSixty) {
  const std::string l30(30, 'x'), l31(31, 'x');
  std::string aBlancs;
  // These 80 characters have a blank in every even column. The break takes the one in column 60,
  // after the 30th letter, and puts a carriage return and two blanks in its place.
  for (int k = 0; k < 40; ++k) aBlancs += "a ";
  std::string aCoupe;  // the break after the 30th letter, then the ten others
  for (int k = 0; k < 30; ++k) aCoupe += k < 29 ? "a " : "a";
  aCoupe += "\r  ";
  for (int k = 0; k < 10; ++k) aCoupe += "a ";
  // These 70 characters hold no blank, so the only one in that row is in column 71, and the break
  // is expected there.
  const std::string pointVirgule = std::string(20, 'p') + ";" + std::string(48, 'q') + "\\";
  const std::string parentheses = "(" + std::string(40, 'y') + " " + std::string(40, 'z') + ")";
  const struct {
    std::string texte;
    std::string attendu;
  } cases[] = {
      {l30 + " " + l30, l30 + " " + l30},  // the 61st character is never looked at
      {l30 + " " + l31, l30 + "\r  " + l31},
      {aBlancs, aCoupe},
      {parentheses + parentheses, parentheses + parentheses},
      {pointVirgule + " " + std::string(45, 'r'), pointVirgule + "\r  " + std::string(45, 'r')},
      {std::string(100, 'w'), std::string(100, 'w')},  // no blank at all
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string texte = c.texte;
    velmaris::CoupeLignesTexte(texte);
    EXPECT_EQ(texte, c.attendu) << c.texte;
  }
}

TEST(CoupeLignesTexte, StaysWithin255Characters) {
  std::string texte;
  while (texte.size() < 255) texte += "mot ";
  // 64 words make 256 characters; cutting to 255 starts the text at the limit.
  texte.resize(255);
  velmaris::CoupeLignesTexte(texte);
  // Each break turns one blank into three characters, so a full text would grow by two every time;
  // the size must stay at 255 although breaks were made.
  EXPECT_EQ(texte.size(), 255u);
  EXPECT_NE(texte.find('\r'), std::string::npos);
}

TEST(MaxEntier, Table) {
  EXPECT_EQ(velmaris::MaxEntier(-1, -3), -1);
  EXPECT_EQ(velmaris::MaxEntier(4, 4), 4);
  EXPECT_EQ(velmaris::MaxEntier(-5, 2), 2);
}

TEST(BarPopups, InsertAtAPositionAndRemoveDestroyingThePopupOnce) {
  platform::headless::Reset();
  const platform::Hmenu bar = platform::CreateMenu();
  platform::AppendMenu(bar, platform::MF_STRING, 501u, "&Fichier");
  platform::AppendMenu(bar, platform::MF_STRING, 651u, "&Exercices");
  platform::Hmenu popup = platform::CreatePopupMenu();
  velmaris::InserePopupMenu(bar, popup, 1, 506);
  ASSERT_EQ(platform::GetMenuItemCount(bar), 3);
  EXPECT_EQ(platform::GetSubMenu(bar, 1), popup);
  EXPECT_EQ(platform::GetMenuString(bar, 1, platform::MF_BYPOSITION), "&Menu de la figure");

  velmaris::RetirePopupMenu(bar, popup, 1);
  // The caller's handle is cleared too, so it cannot be used for the destroyed popup.
  EXPECT_FALSE(popup);
  EXPECT_EQ(platform::GetMenuItemCount(bar), 2);
  EXPECT_EQ(platform::GetMenuItemID(bar, 1), 651);

  // Handle 0: the window that made the popup has destroyed it; only the item goes.
  platform::Hmenu dejaDetruit = platform::CreatePopupMenu();
  velmaris::InserePopupMenu(bar, dejaDetruit, 2, 506);
  // This copy keeps the handle's value for the IsMenu check after the removal.
  platform::Hmenu gardee = dejaDetruit;
  platform::DestroyMenu(dejaDetruit);
  platform::Hmenu zero{};
  // With a zero handle the position alone tells which item goes.
  velmaris::RetirePopupMenu(bar, zero, 2);
  EXPECT_EQ(platform::GetMenuItemCount(bar), 2);
  EXPECT_FALSE(platform::IsMenu(gardee));

  // A popup still alive stays alive when the caller passes 0.
  platform::Hmenu vivante = platform::CreatePopupMenu();
  velmaris::InserePopupMenu(bar, vivante, 0, 506);
  velmaris::RetirePopupMenu(bar, zero, 0);
  EXPECT_TRUE(platform::IsMenu(vivante));
  EXPECT_EQ(platform::GetMenuItemID(bar, 0), 501);
}

}  // namespace
