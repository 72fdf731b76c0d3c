#pragma once

// The engine's four hand cursors of the mouse gestures, by resource name: "main" (open hand,
// panning), "mainPincee" (a free object held), "mainTournante" (view rotation) and
// "mainPlateTournante" (rotation while the face plane is held facing the viewer).

#include <string_view>

#include "platform/types.h"

namespace trigonel {

// A new monochrome 32 x 32 cursor that the caller destroys; the null handle for an unknown name.
platform::Hcursor ChargeCurseurMoteur(std::string_view nom);

}  // namespace trigonel
