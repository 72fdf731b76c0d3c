/*
 * Checks timers and the time of day against a manual clock that moves when a test advances it or
 * waits. The fixture's windows log each WM_TIMER with the tick count read inside the handler, and
 * Ticks() turns that log into exact (time, id) pairs. AdvanceClock dispatches ticks as they fall
 * due, while Sleep moves the clock and leaves them queued.
 */
#include <gtest/gtest.h>

#include <utility>

#include "message_log.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

using namespace platform;

class Timers : public platform_test::PlatformTest {
 protected:
  // (time of the tick, timer id) for every WM_TIMER received.
  std::vector<std::pair<std::uint32_t, unsigned>> Ticks() const {
    std::vector<std::pair<std::uint32_t, unsigned>> out;
    for (const auto& l : log)
      if (l.message == WM_TIMER) out.emplace_back(static_cast<std::uint32_t>(l.lParam), l.wParam);
    return out;
  }
  Hwnd TimedWindow() {
    return CreateWindow([this](Hwnd h, unsigned m, Wparam w, Lparam l) -> Lresult {
      // The clock as the handler sees it replaces the lParam in the log.
      if (m == WM_TIMER) log.push_back({h, m, w, static_cast<Lparam>(GetTickCount())});
      return DefWindowProc(h, m, w, l);
    });
  }
};

TEST_F(Timers, FireFromTheTestClockInTimeOrder) {
  Hwnd a = TimedWindow(), b = TimedWindow();
  SetTimer(a, 271, 100);
  SetTimer(b, 14, 40);
  SetTimer(a, 15, 100);  // due with 271: set later, fires later (ties go in the order set)
  headless::AdvanceClock(250);
  // At 200 three timers are due together and fire in the order of their SetTimer calls: 271, 14,
  // 15.
  EXPECT_EQ(Ticks(), (std::vector<std::pair<std::uint32_t, unsigned>>{
                         {40, 14}, {80, 14}, {100, 271}, {100, 15}, {120, 14}, {160, 14},
                         {200, 271}, {200, 14}, {200, 15}, {240, 14}}));
  EXPECT_EQ(headless::Now(), 250u);
}

TEST_F(Timers, StopWhenKilledAndWithTheirWindow) {
  Hwnd a = TimedWindow(), b = TimedWindow();
  SetTimer(a, 1, 10);
  SetTimer(b, 2, 10);
  headless::AdvanceClock(10);
  EXPECT_TRUE(KillTimer(a, 1));
  EXPECT_FALSE(KillTimer(a, 1));
  DestroyWindow(b);
  log.clear();
  headless::AdvanceClock(100);
  EXPECT_TRUE(Ticks().empty());
}

TEST_F(Timers, KillDropsAQueuedTickAndMissedTicksMerge) {
  Hwnd a = TimedWindow();
  SetTimer(a, 1, 10);
  Sleep(35);  // a wait inside a message: ticks queue, nothing dispatches
  EXPECT_TRUE(log.empty());
  Msg m;
  // The ticks due at 10, 20 and 30 became one message, so a single removal empties the queue.
  ASSERT_TRUE(PeekMessage(&m, a, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_FALSE(PeekMessage(&m, a, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  // The clock reaches 45, so the tick due at 40 is queued when the timer is killed.
  Sleep(10);
  EXPECT_TRUE(KillTimer(a, 1));
  EXPECT_FALSE(PeekMessage(&m, a, WM_TIMER, WM_TIMER, PM_NOREMOVE));
}

TEST_F(Timers, SettingAgainRestartsWithTheNewInterval) {
  Hwnd a = TimedWindow();
  SetTimer(a, 1, 100);
  headless::AdvanceClock(50);
  // Set again at 50, the timer forgets its tick due at 100 and counts from now: 80, 110, then 140,
  // past the end at 120.
  SetTimer(a, 1, 30);
  headless::AdvanceClock(70);
  EXPECT_EQ(Ticks(), (std::vector<std::pair<std::uint32_t, unsigned>>{{80, 1}, {110, 1}}));
  EXPECT_EQ(SetTimer(Hwnd(500), 1, 10), 0u);
}

TEST_F(Timers, AHandlerThatSleepsDelaysLaterTicks) {
  Hwnd a = CreateWindow([this](Hwnd h, unsigned m, Wparam w, Lparam l) -> Lresult {
    if (m == WM_TIMER) {
      log.push_back({h, m, w, static_cast<Lparam>(GetTickCount())});
      Sleep(25);
    }
    return DefWindowProc(h, m, w, l);
  });
  SetTimer(a, 1, 10);
  // The tick at 10 sleeps until 35; those missed at 20 and 30 arrive as one at 35, which sleeps
  // until 60. The tick at 60 sleeps again, so the clock ends at 85, beyond the 60 asked for.
  headless::AdvanceClock(60);
  EXPECT_EQ(Ticks(), (std::vector<std::pair<std::uint32_t, unsigned>>{{10, 1}, {35, 1}, {60, 1}}));
  EXPECT_EQ(headless::Now(), 85u);
}

TEST(Clock, TimeOfDayFollowsTheManualClockAndWrapsAtMidnight) {
  headless::Reset();
  EXPECT_EQ(TimeOfDayHundredths(), 10u * 3600u * 100u);
  // Fifty hundredths are 500 ms: 490 ms reach the day's last hundredth and 10 more wrap to zero.
  headless::SetTimeOfDay(kHundredthsPerDay - 50);
  headless::AdvanceClock(490);
  EXPECT_EQ(TimeOfDayHundredths(), kHundredthsPerDay - 1);
  headless::AdvanceClock(10);
  EXPECT_EQ(TimeOfDayHundredths(), 0u);
  std::uint32_t t0 = GetTickCount();
  WaitUntilTick(t0 + 1234);
  EXPECT_EQ(GetTickCount(), t0 + 1234);
  WaitUntilTick(t0);  // already past: no wait
  EXPECT_EQ(GetTickCount(), t0 + 1234);
}

}  // namespace
