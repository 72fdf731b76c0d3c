#pragma once

#include <cstdint>
#include <vector>

#include "gdi_internal.h"

namespace platform::detail {

// The bytes behind each metafile handle.
SlotTable<std::vector<std::uint8_t>>& MetaFiles();

}  // namespace platform::detail
