#include "language/menu_option_services.h"

namespace trigonel {

// Without the figure menu's tree, every forbidden id is listed in id order.
void ListeOptionsInterdites(const TEnsemble& autorisees, std::uint8_t& nombre, std::array<std::uint16_t, 250>& ids) {
  nombre = 0;
  for (unsigned id = 0; id < autorisees.size() && nombre < ids.size(); ++id)
    if (!autorisees.test(id)) ids[nombre++] = static_cast<std::uint16_t>(id);
}

std::string CheminOptionMenu(std::uint16_t) { return {}; }

}  // namespace trigonel
