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

}  // namespace common
