#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/types.h"

// The program's resources that are not texts: bitmaps by number and data by type and name.
namespace velmaris {

inline constexpr std::uint16_t kBitmapTitreProgramme = 3;

// The bitmap of that id in its own size, in the 16 colours of the system palette; the null
// handle when the program has none of that id.
platform::Hbitmap ChargeBitmap(unsigned id);

// The bytes of a resource of that type ("ToolBarData") and name; nullopt when none.
std::optional<std::vector<std::uint8_t>> ChargeRessource(std::string_view type,
                                                          std::string_view nom);

}  // namespace velmaris
