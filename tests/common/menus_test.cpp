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

TEST_F(MenusByCaption, PositionComparesExactly) {
  EXPECT_EQ(common::PositionArticleMenu(fichier_, "Supprimer"), -1);
  EXPECT_EQ(common::PositionArticleMenu(fichier_, "S&upprimer"), 1);
  EXPECT_EQ(common::PositionArticleMenu(fichier_, "&Ouvrir"), 0);
  EXPECT_EQ(common::PositionArticleMenu(fichier_, "&ouvrir"), -1);
  EXPECT_EQ(common::PositionArticleMenu(fichier_, ""), -1);  // not the separator
  EXPECT_EQ(common::PositionArticleMenu(edition_, "Supprimer"), 1);
  EXPECT_EQ(common::PositionArticleMenu(Hmenu{}, "&Ouvrir"), -1);
}

TEST_F(MenusByCaption, CaptionsCompareOnTheir44FirstCharacters) {
  const std::string longue(44, 'L');
  platform::AppendMenu(edition_, platform::MF_STRING, 32u, longue + "fin");
  EXPECT_EQ(common::PositionArticleMenu(edition_, longue + "autre"), 2);
}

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

TEST_F(MenusByCaption, GreyCheckAndUncheckByStringId) {
  common::GriseArticleMenu(bar_, 20);
  EXPECT_TRUE(Etat(fichier_, 1) & platform::MF_GRAYED);
  EXPECT_FALSE(Etat(edition_, 1) & platform::MF_GRAYED);

  common::CocheArticleMenu(bar_, 21);
  EXPECT_TRUE(Etat(options_, 0) & platform::MF_CHECKED);
  EXPECT_FALSE(Etat(edition_, 0) & platform::MF_CHECKED);
  common::DecocheArticleMenu(bar_, 21);
  EXPECT_FALSE(Etat(options_, 0) & platform::MF_CHECKED);

  // An id without a text finds nothing, not the separator.
  common::GriseArticleMenu(bar_, 999);
  EXPECT_EQ(Etat(fichier_, 2), static_cast<int>(platform::MF_SEPARATOR));
}

}  // namespace
