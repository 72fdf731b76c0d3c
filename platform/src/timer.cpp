/*
 * Keeps the timers in the shared core state and turns those that fall due into queued WM_TIMER
 * messages. PostDueTimers does that for a given time, NextTimerDue tells how long a wait may last,
 * and the backend hears of changes to the timer list. Times are 32-bit ticks that wrap, so they
 * are compared by signed difference.
 */
#include "platform/timer.h"

#include <algorithm>

#include "core_state.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace platform {
namespace detail {

void KillTimersOf(Hwnd window) {
  auto& timers = Core().timers;
  if (std::erase_if(timers, [&](const TimerRecord& t) { return t.window == window; }) > 0)
    CurrentBackend().TimersChanged();
}

void ResetTimers() {
  Core().timers.clear();
  Core().timerOrder = 0;
}

}  // namespace detail

using detail::Core;

// A timer is known by its window and id together. Setting it again restarts the interval but keeps
// its place in the order; an interval of 0 becomes 1.
unsigned SetTimer(Hwnd window, unsigned id, unsigned ms) {
  if (!IsWindow(window)) return 0;
  std::uint32_t interval = std::max(1u, ms);
  auto& core = Core();
  std::uint32_t now = GetTickCount();
  auto it = std::find_if(core.timers.begin(), core.timers.end(),
                         [&](const detail::TimerRecord& t) { return t.window == window && t.id == id; });
  if (it == core.timers.end()) {
    core.timers.push_back(detail::TimerRecord{window, id, interval, now + interval, core.timerOrder++});
  } else {
    it->interval = interval;
    it->due = now + interval;
  }
  CurrentBackend().TimersChanged();
  return id;
}

bool KillTimer(Hwnd window, unsigned id) {
  auto& core = Core();
  auto n = std::erase_if(core.timers, [&](const detail::TimerRecord& t) { return t.window == window && t.id == id; });
  if (n == 0) return false;
  // A tick already queued goes too, so the window gets none after the kill.
  std::erase_if(core.queue, [&](const Msg& m) { return m.hwnd == window && m.message == WM_TIMER && m.wParam == id; });
  CurrentBackend().TimersChanged();
  return true;
}

void PostDueTimers(std::uint32_t now) {
  auto& core = Core();
  std::vector<detail::TimerRecord*> due;
  for (auto& t : core.timers)
    if (detail::TimeReached(now, t.due)) due.push_back(&t);
  if (due.empty()) return;
  std::sort(due.begin(), due.end(), [](const detail::TimerRecord* a, const detail::TimerRecord* b) {
    // The signed difference holds across the wrap: 0xFFFFFFF0 minus 0x10 is -32, so the former
    // sorts first. Equal times fall back to creation order.
    std::int32_t d = static_cast<std::int32_t>(a->due - b->due);
    return d != 0 ? d < 0 : a->order < b->order;
  });
  for (detail::TimerRecord* t : due) {
    bool waiting = std::any_of(core.queue.begin(), core.queue.end(), [&](const Msg& m) {
      return m.hwnd == t->window && m.message == WM_TIMER && m.wParam == t->id;
    });
    if (!waiting) core.queue.push_back(Msg{t->window, WM_TIMER, static_cast<Wparam>(t->id), 0, now});
    // Missed ticks merge into the one queued: the next falls due one interval after now.
    t->due += t->interval;
    // A slightly late tick keeps its rhythm: due 100, interval 10 and now 105 give 110. At now
    // 135, 110 has passed as well, so the next is 145.
    if (detail::TimeReached(now, t->due)) t->due = now + t->interval;
  }
  CurrentBackend().QueueChanged();
  CurrentBackend().TimersChanged();
}

// Empty when no timers are set.
std::optional<std::uint32_t> NextTimerDue() {
  std::optional<std::uint32_t> next;
  for (const auto& t : Core().timers)
    if (!next || static_cast<std::int32_t>(t.due - *next) < 0) next = t.due;
  return next;
}

}  // namespace platform
