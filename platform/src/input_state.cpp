/*
 * Answers key state and screen metric queries through the current backend. NoteKey fills a shared
 * key table, and Backend::KeyState reads it back through NotedKeyState.
 */
#include "core_state.h"
#include "platform/backend.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"

namespace platform {

std::int16_t NotedKeyState(int virtualKey) {
  auto& keys = detail::Core().keys;
  // find rather than [], so asking about a key adds no entry.
  auto it = keys.find(virtualKey);
  // The high bit marks a held key, so the 16-bit result is negative; a key not yet noted reads as
  // up.
  return it != keys.end() && it->second ? static_cast<std::int16_t>(0x8000) : 0;
}

void NoteKey(int virtualKey, bool down) { detail::Core().keys[virtualKey] = down; }

std::int16_t GetKeyState(int virtualKey) { return CurrentBackend().KeyState(virtualKey); }
std::int16_t GetAsyncKeyState(int virtualKey) { return CurrentBackend().KeyState(virtualKey); }

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return CurrentBackend().ScreenWidth();
    case SM_CYSCREEN: return CurrentBackend().ScreenHeight();
    default: return CurrentBackend().SystemMetric(index);
  }
}

// Fixed sizes; an index not listed gives 0.
int Backend::SystemMetric(int index) {
  switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CYMENU: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    default: return 0;
  }
}

}  // namespace platform
