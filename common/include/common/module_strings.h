#pragma once

#include "platform/string_table.h"

namespace common {

// The string table of the deliverable this copy of the utility module is linked into.
// Each deliverable (and each test program) defines it through its generated table.
const platform::StringTable& ModuleStrings();

}  // namespace common
