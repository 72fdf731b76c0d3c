#pragma once

// Internal state of the platform library: one window table, one queue, one set of timers,
// as one Windows would have. Single GUI thread, no locking.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/types.h"
#include "platform/window.h"

namespace platform::detail {

struct WindowRecord {
  std::shared_ptr<WindowProc> proc;  // shared so that a handler survives its window's destruction
  Hwnd parent;
  std::vector<Hwnd> children;
  std::intptr_t userData = 0;
  std::string text;
  Rect bounds;
  bool visible = true;
  bool destroying = false;
  bool invalid = false;
  Rect update;
  Hmenu menu;
};

struct TimerRecord {
  Hwnd window;
  unsigned id = 0;
  std::uint32_t interval = 1;
  std::uint32_t due = 0;
  std::uint64_t order = 0;
};

struct CoreState {
  std::map<std::uint32_t, WindowRecord> windows;
  std::uint32_t nextWindow = 1;
  std::deque<Msg> queue;
  std::vector<TimerRecord> timers;
  std::uint64_t timerOrder = 0;
  Hwnd focus;
  Hwnd capture;
  Hwnd painting;
  int blockDepth = 0;
  std::map<int, bool> keys;
};

CoreState& Core();
WindowRecord* FindWindow(Hwnd window);
// Ticks and due times wrap: compare by signed difference.
constexpr bool TimeReached(std::uint32_t now, std::uint32_t due) {
  return static_cast<std::int32_t>(now - due) >= 0;
}
void KillTimersOf(Hwnd window);
void ResetWindows();
void ResetTimers();
void ResetMenus();
void ResetCursors();

class HeadlessBackend;
HeadlessBackend& Headless();

}  // namespace platform::detail
