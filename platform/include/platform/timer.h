#pragma once

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

// Starts (or restarts) the timer id of window: every ms milliseconds a WM_TIMER (wParam id,
// lParam 0) is queued for window. A timer has at most one WM_TIMER waiting in the queue; ticks
// that fall due meanwhile merge into it. Timers due at the same time fire in the order they
// were set. Returns id, or 0 for an unknown window. ms 0 counts as 1.
PLATFORM_API unsigned SetTimer(Hwnd window, unsigned id, unsigned ms);
// Stops the timer and drops its WM_TIMER if one is queued, so no tick arrives after the stop.
// False when no such timer runs.
PLATFORM_API bool KillTimer(Hwnd window, unsigned id);

}  // namespace platform
