// Stand-ins for services of units that the engine does not hold yet (see pending_services.h).
// Each one does the part that lives in the figure record or the models and leaves occluders,
// drawables, painting and the figure menu to its unit.

#include "stand_ins/pending_services.h"

#include <algorithm>
#include <cmath>

#include "compute/recomputation.h"
#include "draw/drawing_models.h"
#include "draw/model_building.h"
#include "draw/trace_records.h"
#include "draw/view_computation.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"
#include "compute/vector_algebra.h"
#include "language/figure_commands.h"
#include "language/figure_lifecycle.h"
#include "language/line_support.h"
#include "language/object_order.h"
#include "platform/window.h"
#include "window/figure_window_messages.h"

namespace trigonel {


}  // namespace trigonel
