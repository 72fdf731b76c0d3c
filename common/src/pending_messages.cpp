#include "common/pending_messages.h"

#include "platform/backend.h"
#include "platform/window.h"

namespace common {

void TraiteMessagesEnAttente() {
  platform::Msg m;
  // The first look lets the toolkit hand over the input it holds.
  if (!platform::PeekMessage(&m, platform::Hwnd{}, 0, 0, platform::PM_NOREMOVE)) return;
  for (std::size_t waiting = platform::QueuedMessageCount(); waiting > 0; --waiting) {
    if (!platform::PeekQueuedMessage(&m, platform::Hwnd{}, 0, 0, platform::PM_REMOVE)) return;
    if (m.message == platform::WM_QUIT) {
      platform::PostQuitMessage(static_cast<std::int16_t>(m.wParam));
      return;
    }
    platform::DispatchMessage(m);
  }
}

}  // namespace common
