#pragma once

namespace common {

// Dispatches the messages waiting in the task's queue (input the toolkit still holds
// included) and returns when none is left: it never waits for one. Messages that the handlers
// post meanwhile stay for the caller's own loop, so that a window that posts to itself cannot
// hold the caller here. A WM_QUIT found is posted again and ends the call.
void TraiteMessagesEnAttente();

}  // namespace common
