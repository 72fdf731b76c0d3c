#pragma once

#include <cstdint>

#include "platform/types.h"

namespace common {

// The 16-colour table of figures and styled texts; any other index is black.
platform::ColorRef CouleurRVB(int index);

}  // namespace common
