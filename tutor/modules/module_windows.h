#pragma once

#include <cstdint>
#include <string_view>

#include "framework/program/module_window.h"

namespace velmaris {

// The window of an exercise module, in the main window's numbering of the modules, under the
// main window; the caller makes it on the screen.
TModuleWindow* CreeFenetreModule(std::uint8_t module, TutorWindow* parent, std::string_view titre);

}  // namespace velmaris
