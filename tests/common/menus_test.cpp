/*
 * Tests finding, changing and building menu items by caption, on menus of the headless platform.
 * The first fixture builds a complete bar, on which the searches and the grey, check and enable
 * functions are tried. The second starts from an empty bar and lets the functions under test fill
 * it. Apart from the direct searches, items are named by the id of a text, which is turned into a
 * caption and then looked for in the menu tree. The same number can also be the command id of
 * quite another item, so the two must not be confused.
 */
#include "common/menus.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/menu.h"

namespace {

using platform::Hmenu;

// Bar: "&Fichier" { "&Ouvrir", "S&upprimer", separator, "&Options" { "&Couleur" } },
//      "&Edition" { "&Couleur", "Supprimer" }.
class MenusByCaption : public ::testing::Test {
 protected:
  // The order of the calls fixes the positions the tests use: in "&Fichier" the separator is at 2
  // and "&Options" at 3. "&Couleur" stands in two popups on purpose, to show which one a search
  // reaches first.
  void SetUp() override {
    platform::headless::Reset();
    bar_ = platform::CreateMenu();
    fichier_ = platform::CreatePopupMenu();
    options_ = platform::CreatePopupMenu();
    edition_ = platform::CreatePopupMenu();
    platform::AppendMenu(options_, platform::MF_STRING, 20u, "&Couleur");
    platform::AppendMenu(fichier_, platform::MF_STRING, 10u, "&Ouvrir");
    platform::AppendMenu(fichier_, platform::MF_STRING, 11u, "S&upprimer");
    platform::AppendMenu(fichier_, platform::MF_SEPARATOR, 0u, "");
    platform::AppendMenu(fichier_, platform::MF_POPUP, options_, "&Options");
    platform::AppendMenu(edition_, platform::MF_STRING, 30u, "&Couleur");
    platform::AppendMenu(edition_, platform::MF_STRING, 31u, "Supprimer");
    platform::AppendMenu(bar_, platform::MF_POPUP, fichier_, "&Fichier");
    platform::AppendMenu(bar_, platform::MF_POPUP, edition_, "&Edition");
  }
  static int Etat(Hmenu menu, unsigned position) {
    return platform::GetMenuState(menu, position, platform::MF_BYPOSITION);
  }

  Hmenu bar_, fichier_, options_, edition_;
};

// Case and the ampersand both count, so "Supprimer" is found in "&Edition" but not in "&Fichier",
// where it is written "S&upprimer". Positions start at 0, and -1 means not found, also for a null
// menu.
TEST_F(MenusByCaption, PositionComparesExactly) {
  EXPECT_EQ(common::PositionArticleMenu(fichier_, "Supprimer"), -1);
  EXPECT_EQ(common::PositionArticleMenu(fichier_, "S&upprimer"), 1);
  EXPECT_EQ(common::PositionArticleMenu(fichier_, "&Ouvrir"), 0);
  EXPECT_EQ(common::PositionArticleMenu(fichier_, "&ouvrir"), -1);
  EXPECT_EQ(common::PositionArticleMenu(fichier_, ""), -1);  // not the separator
  EXPECT_EQ(common::PositionArticleMenu(edition_, "Supprimer"), 1);
  EXPECT_EQ(common::PositionArticleMenu(Hmenu{}, "&Ouvrir"), -1);
}

// Both captions begin with the same 44 letters and differ only after them, so they count as equal.
// The new item follows the two entries already in "&Edition", hence position 2.
TEST_F(MenusByCaption, CaptionsCompareOnTheir44FirstCharacters) {
  const std::string longue(44, 'L');
  platform::AppendMenu(edition_, platform::MF_STRING, 32u, longue + "fin");
  EXPECT_EQ(common::PositionArticleMenu(edition_, longue + "autre"), 2);
}

// The result is the menu that holds the item, not the popup the item opens: "&Edition" therefore
// gives the bar. A null menu comes back when nothing matches.
TEST_F(MenusByCaption, PopupSearchIsDepthFirst) {
  EXPECT_EQ(common::PopupDeArticle(bar_, "S&upprimer"), fichier_);
  // The popup inside "&Fichier" comes before the later "&Edition".
  EXPECT_EQ(common::PopupDeArticle(bar_, "&Couleur"), options_);
  EXPECT_EQ(common::PopupDeArticle(bar_, "&Edition"), bar_);
  EXPECT_EQ(common::PopupDeArticle(bar_, "Supprimer"), edition_);
  EXPECT_EQ(common::PopupDeArticle(bar_, "Absent"), Hmenu{});
  EXPECT_EQ(common::PopupDeArticle(Hmenu{}, "&Ouvrir"), Hmenu{});
  EXPECT_EQ(common::CherchePopupArticle(edition_, "&Couleur"), edition_);
}

// Here 20 is the text "S&upprimer" and 21 is "&Couleur". As a command id, 20 would be "&Couleur"
// in "&Options", so the greyed item shows that the number was read as a text id.
TEST_F(MenusByCaption, GreyCheckAndUncheckByStringId) {
  common::GriseArticleMenu(bar_, 20);
  EXPECT_TRUE(Etat(fichier_, 1) & platform::MF_GRAYED);
  EXPECT_FALSE(Etat(edition_, 1) & platform::MF_GRAYED);

  common::CocheArticleMenu(bar_, 21);
  EXPECT_TRUE(Etat(options_, 0) & platform::MF_CHECKED);
  // Only the first match in search order is changed; the second "&Couleur" keeps its state.
  EXPECT_FALSE(Etat(edition_, 0) & platform::MF_CHECKED);
  common::DecocheArticleMenu(bar_, 21);
  EXPECT_FALSE(Etat(options_, 0) & platform::MF_CHECKED);

  // An id without a text finds nothing, not the separator.
  common::GriseArticleMenu(bar_, 999);
  // Equality, unlike a test of one bit, also shows that no grey flag was added to the separator.
  EXPECT_EQ(Etat(fichier_, 2), static_cast<int>(platform::MF_SEPARATOR));
}

TEST_F(MenusByCaption, EnableByStringIdAndEveryItemOfOneMenu) {
  // Greys one item at each depth: in a popup, in a popup inside it, and on the bar. This separates
  // what each enabling function reaches.
  platform::EnableMenuItem(fichier_, 1, platform::MF_BYPOSITION | platform::MF_GRAYED);
  platform::EnableMenuItem(options_, 0, platform::MF_BYPOSITION | platform::MF_GRAYED);
  platform::EnableMenuItem(bar_, 1, platform::MF_BYPOSITION | platform::MF_GRAYED);
  common::ActiveArticleMenu(bar_, 20);  // "S&upprimer", inside "&Fichier"
  EXPECT_FALSE(Etat(fichier_, 1) & platform::MF_GRAYED);
  common::ActiveArticleMenu(bar_, 999);  // no text: nothing

  // Works on the direct items of the given menu and does not go down into popups.
  common::ActiveTousArticlesMenu(bar_);
  EXPECT_FALSE(Etat(bar_, 1) & platform::MF_GRAYED);
  EXPECT_TRUE(Etat(options_, 0) & platform::MF_GRAYED);  // a popup's items stay as they are
  common::ActiveTousArticlesMenu(Hmenu{});
}

// Captions of the test table: 30 "&Fichier", 31 "&Sauver", 32 "&Quitter", 33 "&Aide",
// 34 "&Règle du jeu", 35 "&Menu de la figure".
class MenuBuilders : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    bar_ = platform::CreateMenu();
  }
  static std::string Libelle(Hmenu menu, unsigned position) {
    return platform::GetMenuString(menu, position, platform::MF_BYPOSITION);
  }

  Hmenu bar_;
};

TEST_F(MenuBuilders, ABarItemBecomesAPopupAtItsFirstEntry) {
  // With 0 as the caption id the item goes at the end of the given menu itself. The id of its text
  // also becomes its command id.
  common::AjouteArticleMenu(bar_, 0, 30, common::kArticleCommande);
  common::AjouteArticleMenu(bar_, 0, 34, common::kArticleCommande);
  ASSERT_EQ(platform::GetMenuItemCount(bar_), 2);
  EXPECT_EQ(platform::GetMenuItemID(bar_, 0), 30);
  EXPECT_FALSE(platform::GetSubMenu(bar_, 0));

  // Caption 30 belongs to a plain command so far. Its first entry turns it into a popup under the
  // same caption, and later calls must find that popup again instead of making a new one.
  common::AjouteArticleSousMenu(bar_, 30, 31, common::kArticleCommande);
  const Hmenu fichier = platform::GetSubMenu(bar_, 0);
  ASSERT_TRUE(fichier);
  EXPECT_EQ(Libelle(bar_, 0), "&Fichier");
  common::AjouteSeparateurSousMenu(bar_, 30);
  common::AjouteArticleSousMenu(bar_, 30, 32, common::kArticleCommande);
  EXPECT_EQ(platform::GetSubMenu(bar_, 0), fichier);  // the same popup again
  ASSERT_EQ(platform::GetMenuItemCount(fichier), 3);
  EXPECT_EQ(platform::GetMenuItemID(fichier, 0), 31);
  EXPECT_EQ(Libelle(fichier, 0), "&Sauver");
  EXPECT_TRUE(platform::GetMenuState(fichier, 1, platform::MF_BYPOSITION) & platform::MF_SEPARATOR);
  EXPECT_EQ(platform::GetMenuItemID(fichier, 2), 32);
  EXPECT_EQ(platform::GetMenuItemID(bar_, 1), 34);  // the item of the bar itself stays a command

  // No item has caption 33, and no text stands under 999: nothing is added.
  common::AjouteArticleSousMenu(bar_, 33, 35, common::kArticleCommande);
  common::AjouteArticleSousMenu(bar_, 999, 35, common::kArticleCommande);
  common::AjouteArticleSousMenu(Hmenu{}, 30, 35, common::kArticleCommande);
  EXPECT_EQ(platform::GetMenuItemCount(bar_), 2);
  EXPECT_EQ(platform::GetMenuItemCount(fichier), 3);
}

// AjouteArticleMenu adds beside the item that has the caption, while AjouteArticleSousMenu adds
// below it.
TEST_F(MenuBuilders, AnItemGoesToTheMenuThatHoldsTheCaption) {
  common::AjouteArticleMenu(bar_, 0, 30, common::kArticleCommande);
  common::AjouteArticleSousMenu(bar_, 30, 31, common::kArticleCommande);
  const Hmenu fichier = platform::GetSubMenu(bar_, 0);

  // 31 is an entry of the popup: the new item ends that popup, not a popup of 31.
  common::AjouteArticleMenu(bar_, 31, 32, common::kArticleCommande);
  ASSERT_EQ(platform::GetMenuItemCount(fichier), 2);
  EXPECT_EQ(platform::GetMenuItemID(fichier, 1), 32);
  EXPECT_FALSE(platform::GetSubMenu(fichier, 0));

  // A caption that no item has: the menu itself.
  common::AjouteArticleMenu(bar_, 33, 34, common::kArticleCommande);
  // Position 0 is "&Fichier", so the new item was added at the end of the bar.
  EXPECT_EQ(platform::GetMenuItemID(bar_, 1), 34);

  // A popup item opens a new empty popup; an unknown kind adds nothing.
  common::AjouteArticleMenu(bar_, 0, 35, common::kArticlePopup);
  ASSERT_EQ(platform::GetMenuItemCount(bar_), 3);
  const Hmenu figure = platform::GetSubMenu(bar_, 2);
  ASSERT_TRUE(figure);
  EXPECT_EQ(platform::GetMenuItemCount(figure), 0);
  EXPECT_EQ(Libelle(bar_, 2), "&Menu de la figure");
  // Kind 5 is refused by both functions, so the counts stay at 3 and 0.
  common::AjouteArticleMenu(bar_, 0, 33, 5);
  common::AjouteArticleSousMenu(bar_, 35, 33, 5);
  EXPECT_EQ(platform::GetMenuItemCount(bar_), 3);
  EXPECT_EQ(platform::GetMenuItemCount(figure), 0);
  // The popup kind also works one level down, where the new entry gets a popup of its own.
  common::AjouteArticleSousMenu(bar_, 35, 33, common::kArticlePopup);
  ASSERT_EQ(platform::GetMenuItemCount(figure), 1);
  EXPECT_TRUE(platform::GetSubMenu(figure, 0));
}

}  // namespace
