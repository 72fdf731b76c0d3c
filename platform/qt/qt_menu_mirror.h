#pragma once

#include "platform/types.h"

class QMenu;

namespace platform::qt {

// Fills qmenu with the items of menu (popups become sub-menus). Each action's data is its
// command id; with a target, choosing it posts WM_COMMAND to target.
void FillMenu(QMenu* qmenu, Hmenu menu, Hwnd target, int depth);
// Rebuilds every mirrored menu bar from its model.
void RefreshAllMirrors();

}  // namespace platform::qt
