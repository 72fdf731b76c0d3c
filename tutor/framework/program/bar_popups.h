#pragma once

#include <cstdint>

#include "platform/types.h"

namespace velmaris {

// Inserts popup into menu at position (from 0) as a popup item captioned by the program's
// text of idLibelle, cut to 80 characters.
void InserePopupMenu(platform::Hmenu menu, platform::Hmenu popup, std::uint16_t position,
                     unsigned idLibelle);

// Destroys popup when it is not 0 and sets it to 0, then takes the item at position out of
// menu without destroying anything further: a popup is destroyed at most once, here or by the
// window that made it.
void RetirePopupMenu(platform::Hmenu menu, platform::Hmenu& popup, std::uint8_t position);

}  // namespace velmaris
