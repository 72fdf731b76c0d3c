// The engine's timed wait on the manual clock: it lasts until the first reading past the
// asked hundredths, across an hour and across midnight, and lets no message through.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

constexpr std::uint32_t Heure(std::uint32_t h, std::uint32_t m, std::uint32_t s, std::uint32_t c) {
  return ((h * 60 + m) * 60 + s) * 100 + c;
}

TEST(Temporisation, EndsAtTheFirstReadingPastTheWaitAcrossHoursAndMidnight) {
  struct Cas {
    std::uint32_t debut;
    std::uint8_t attente;
    std::uint32_t fin;
  };
  const Cas cas[] = {
      {Heure(10, 0, 0, 0), 0, Heure(10, 0, 0, 1)},      // 0 still waits for the clock to move
      {Heure(10, 0, 0, 0), 25, Heure(10, 0, 0, 26)},
      {Heure(10, 59, 59, 95), 10, Heure(11, 0, 0, 6)},  // 5 before the hour and 6 after it
      {Heure(23, 59, 59, 90), 255, Heure(0, 0, 2, 46)},  // 10 before midnight and 246 after it
  };
  for (const Cas& c : cas) {
    platform::headless::Reset();
    platform::headless::SetTimeOfDay(c.debut);
    TEMPORISATION(c.attente);
    EXPECT_EQ(platform::TimeOfDayHundredths(), c.fin) << c.debut << " + " << int{c.attente};
  }
}

TEST(Temporisation, TimersFallingDueMeanwhileStayQueued) {
  platform::headless::Reset();
  int ticks = 0;
  const platform::Hwnd fenetre = platform::CreateWindow([&](platform::Hwnd h, unsigned m, platform::Wparam w,
                                                            platform::Lparam l) {
    if (m == platform::WM_TIMER) ++ticks;
    return platform::DefWindowProc(h, m, w, l);
  });
  platform::SetTimer(fenetre, 271, 100);
  TEMPORISATION(50);
  EXPECT_EQ(ticks, 0);
  platform::headless::Pump();
  EXPECT_EQ(ticks, 1);
  platform::headless::Reset();
}

}  // namespace
}  // namespace trigonel
