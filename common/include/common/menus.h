#pragma once

#include <string_view>

#include "platform/types.h"

namespace common {

// Captions are compared exactly, '&' included, on at most this many characters.
inline constexpr std::size_t kLongueurLibelle = 44;

// The position of the first item of menu with that caption; -1 when none (and for an empty
// caption, which would otherwise find a separator).
int PositionArticleMenu(platform::Hmenu menu, std::string_view libelle);

// The menu (menu itself or one of its popups at any depth, depth first in item order) that
// holds an item with that caption; the null handle when none.
platform::Hmenu PopupDeArticle(platform::Hmenu menu, std::string_view libelle);
platform::Hmenu CherchePopupArticle(platform::Hmenu menu, std::string_view libelle);

// Grey, check or uncheck the item, anywhere in the menu tree, whose caption is the text of
// that id in the deliverable's string table; nothing when there is no such item.
void GriseArticleMenu(platform::Hmenu menu, unsigned id);
void CocheArticleMenu(platform::Hmenu menu, unsigned id);
void DecocheArticleMenu(platform::Hmenu menu, unsigned id);
// Enables it the same way.
void ActiveArticleMenu(platform::Hmenu menu, unsigned id);
// Enables every item of menu itself (not of its popups); nothing for the null handle.
void ActiveTousArticlesMenu(platform::Hmenu menu);

// Kinds of items the menu builders add; any other kind adds nothing.
inline constexpr unsigned kArticleCommande = 0;
inline constexpr unsigned kArticlePopup = 16;  // MF_POPUP: a popup item opening a new empty popup

// Appends to the popup of the item captioned by the text of idLibelle (turning a command item
// into a popup item at its first entry): a separator when idArticle is 0, else an item
// captioned by the text of idArticle, a command with that id or a new empty popup. Nothing
// when no item has that caption, or for the null menu.
void AjouteArticleSousMenu(platform::Hmenu menu, unsigned idLibelle, unsigned idArticle,
                           unsigned genre);
void AjouteSeparateurSousMenu(platform::Hmenu menu, unsigned idLibelle);
// Appends an item captioned by the text of idArticle to menu itself when idLibelle is 0, else
// to the menu (bar or popup, at any depth) that holds the item captioned by the text of
// idLibelle, or to menu itself when none does.
void AjouteArticleMenu(platform::Hmenu menu, unsigned idLibelle, unsigned idArticle,
                       unsigned genre);

}  // namespace common
