#pragma once

// Services that the figure-text lines call in the drawing, window, deletion and naming
// units. Those units are not in the engine yet; pending_services.cpp holds a
// stand-in for each, doing what can be done without its unit (state fields, values,
// recomputation, models) and nothing that needs it (occluders, drawables, painting, the
// figure menu). Each stand-in goes away when its unit defines the service.

#include <array>
#include <cstdint>
#include <span>

#include "record/reel.h"
#include "record/figure_record.h"
#include "platform/types.h"
#include "trigonel/trigonel.h"

namespace trigonel {


}  // namespace trigonel
