/*
 * Adds popup menus to a menu bar and takes them out by position, leaving the caller's handle at 0
 * after removal.
 */
#include "framework/program/bar_popups.h"

#include <string>

#include "common/resource_texts.h"
#include "platform/menu.h"

namespace velmaris {

void InserePopupMenu(platform::Hmenu menu, platform::Hmenu popup, std::uint16_t position,
                     unsigned idLibelle) {
  const std::string libelle = common::ChaineRessource(idLibelle).substr(0, 80);
  platform::InsertMenu(menu, position, platform::MF_BYPOSITION | platform::MF_POPUP, popup.value,
                       libelle);
}

void RetirePopupMenu(platform::Hmenu menu, platform::Hmenu& popup, std::uint8_t position) {
  if (popup) platform::DestroyMenu(popup);
  popup = platform::Hmenu{};
  // The item is removed even when popup was already 0, so position must still point at this
  // popup's item.
  platform::RemoveMenu(menu, position, platform::MF_BYPOSITION);
}

}  // namespace velmaris
