#pragma once

// What the figure text writer needs of the figure menu: which options are forbidden, and
// the path of an option in the menu. The figure menu is not in the engine yet; until it is,
// no option has a path, so no forbidden option can be named in a figure text.

#include <array>
#include <cstdint>
#include <string>

#include "record/figure_record.h"

namespace trigonel {

// The ids of the options that are not allowed, in menu order.
void ListeOptionsInterdites(const TEnsemble& autorisees, std::uint8_t& nombre, std::array<std::uint16_t, 250>& ids);
// The option's menu path ("2-1-1-1"); empty when the option has no place in the menu.
std::string CheminOptionMenu(std::uint16_t id);

}  // namespace trigonel
