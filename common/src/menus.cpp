/*
 * Finds menu items by caption rather than by command id, then changes them or adds items near
 * them. Callers pass a string id; its text is loaded, and a depth-first search yields the menu
 * that directly holds the item. The position is then looked up again in that holder, because the
 * changes are made by position. A caption that is not found leaves the menu unchanged, except in
 * AjouteArticleMenu, which then appends to the menu it was given.
 */
#include "common/menus.h"

#include <string>

#include "common/resource_texts.h"
#include "platform/menu.h"

namespace common {
namespace {

// Menus are trees; the bound only keeps a damaged model from recursing without end.
constexpr int kProfondeurMax = 32;

// Returns the menu that directly holds the item, not the item's own popup. Items of this menu are
// compared before its popups are entered, so an item here wins over one with the same caption
// further down. At the depth bound the items are still compared, but no popup below them is
// entered.
platform::Hmenu Cherche(platform::Hmenu menu, std::string_view libelle, int profondeur) {
  if (PositionArticleMenu(menu, libelle) >= 0) return menu;
  if (profondeur >= kProfondeurMax) return {};
  const int count = platform::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const platform::Hmenu popup = platform::GetSubMenu(menu, i);
    if (!popup) continue;
    const platform::Hmenu found = Cherche(popup, libelle, profondeur + 1);
    if (found) return found;
  }
  return {};
}

// Finds the item of that string id's caption and applies change(holder, position).
template <typename Change>
void ChangeArticle(platform::Hmenu menu, unsigned id, Change change) {
  const std::string libelle = ChaineRessource(id);
  const platform::Hmenu holder = PopupDeArticle(menu, libelle);
  if (!holder) return;
  const int position = PositionArticleMenu(holder, libelle);
  if (position >= 0) change(holder, static_cast<unsigned>(position));
}

// The text of a string id as a menu caption.
std::string Libelle(unsigned id) { return ChaineRessource(id).substr(0, kLongueurLibelle); }

// A popup item starts with a new empty popup and does not use the id. A genre other than these two
// adds nothing.
void AjouteArticle(platform::Hmenu menu, unsigned id, unsigned genre, const std::string& libelle) {
  if (genre == kArticleCommande)
    platform::AppendMenu(menu, platform::MF_STRING, id, libelle);
  else if (genre == kArticlePopup)
    platform::AppendMenu(menu, platform::MF_POPUP, platform::CreatePopupMenu(), libelle);
}

}  // namespace

// Both sides are cut to the same length, so a longer text still finds its item, and captions that
// differ only beyond that length count as equal. The first match wins; -1 means none.
int PositionArticleMenu(platform::Hmenu menu, std::string_view libelle) {
  libelle = libelle.substr(0, kLongueurLibelle);
  // Separators are appended with an empty text, so an empty caption could otherwise match one.
  if (libelle.empty()) return -1;
  const int count = platform::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const std::string caption =
        platform::GetMenuString(menu, static_cast<unsigned>(i), platform::MF_BYPOSITION);
    if (std::string_view(caption).substr(0, kLongueurLibelle) == libelle) return i;
  }
  return -1;
}

platform::Hmenu CherchePopupArticle(platform::Hmenu menu, std::string_view libelle) {
  return Cherche(menu, libelle, 0);
}

platform::Hmenu PopupDeArticle(platform::Hmenu menu, std::string_view libelle) {
  if (!menu) return {};
  return CherchePopupArticle(menu, libelle);
}

void GriseArticleMenu(platform::Hmenu menu, unsigned id) {
  ChangeArticle(menu, id, [](platform::Hmenu holder, unsigned position) {
    platform::EnableMenuItem(holder, position, platform::MF_BYPOSITION | platform::MF_GRAYED);
  });
}

void CocheArticleMenu(platform::Hmenu menu, unsigned id) {
  ChangeArticle(menu, id, [](platform::Hmenu holder, unsigned position) {
    platform::CheckMenuItem(holder, position, platform::MF_BYPOSITION | platform::MF_CHECKED);
  });
}

void DecocheArticleMenu(platform::Hmenu menu, unsigned id) {
  ChangeArticle(menu, id, [](platform::Hmenu holder, unsigned position) {
    platform::CheckMenuItem(holder, position, platform::MF_BYPOSITION | platform::MF_UNCHECKED);
  });
}

void ActiveArticleMenu(platform::Hmenu menu, unsigned id) {
  ChangeArticle(menu, id, [](platform::Hmenu holder, unsigned position) {
    platform::EnableMenuItem(holder, position, platform::MF_BYPOSITION | platform::MF_ENABLED);
  });
}

// Only the direct items are enabled; the contents of their popups keep their state.
void ActiveTousArticlesMenu(platform::Hmenu menu) {
  if (!menu) return;
  const int count = platform::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i)
    platform::EnableMenuItem(menu, static_cast<unsigned>(i),
                             platform::MF_BYPOSITION | platform::MF_ENABLED);
}

// Appends inside the popup of the item named by idLibelle. If that item is still a plain command,
// it is first turned into a popup item.
void AjouteArticleSousMenu(platform::Hmenu menu, unsigned idLibelle, unsigned idArticle,
                           unsigned genre) {
  if (!menu) return;
  const std::string libelle = Libelle(idLibelle);
  const platform::Hmenu holder = PopupDeArticle(menu, libelle);
  if (!holder) return;
  const int position = PositionArticleMenu(holder, libelle);
  if (position < 0) return;
  const auto at = static_cast<unsigned>(position);
  platform::Hmenu popup = platform::GetSubMenu(holder, position);
  if (!popup) {
    popup = platform::CreatePopupMenu();
    // The caption is read back before the change because ModifyMenu replaces the whole item, text
    // included. The item's own text is used since libelle may be cut shorter.
    const std::string caption = platform::GetMenuString(holder, at, platform::MF_BYPOSITION);
    platform::ModifyMenu(holder, at, platform::MF_BYPOSITION | platform::MF_POPUP, popup.value,
                         caption);
  }
  // Id 0 asks for a separator, whatever the genre.
  if (idArticle == 0)
    platform::AppendMenu(popup, platform::MF_SEPARATOR, 0u, "");
  else
    AjouteArticle(popup, idArticle, genre, Libelle(idArticle));
}

void AjouteSeparateurSousMenu(platform::Hmenu menu, unsigned idLibelle) {
  AjouteArticleSousMenu(menu, idLibelle, 0, kArticleCommande);
}

void AjouteArticleMenu(platform::Hmenu menu, unsigned idLibelle, unsigned idArticle,
                       unsigned genre) {
  if (!menu) return;
  platform::Hmenu target = menu;
  // The target is the menu that contains the idLibelle item, so the new item becomes its sibling
  // at the end, not its child. Id 0 appends to the given menu directly.
  if (idLibelle != 0)
    if (const platform::Hmenu holder = PopupDeArticle(menu, Libelle(idLibelle))) target = holder;
  AjouteArticle(target, idArticle, genre, Libelle(idArticle));
}

}  // namespace common
