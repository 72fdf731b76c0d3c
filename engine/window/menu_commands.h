#pragma once

// The figure-menu commands that a host passes to the engine as WM_COMMAND: view and display
// options, trace modes, undo, and the commands on a selection of objects.

#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace trigonel {

// The command id is wParam; a selection command finds its object set at lParam (owned by
// the caller) and does nothing, false, without one. An unknown command says so in a box and
// gives false.
bool ExecuteCommandeMenu(TFigure& figure, TMessageFenetre& message);

}  // namespace trigonel
