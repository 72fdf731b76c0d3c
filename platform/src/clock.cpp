/*
 * Reads the time and waits through the current backend, so both follow the same clock.
 */
#include "platform/clock.h"

#include "platform/backend.h"

namespace platform {

std::uint32_t TimeOfDayHundredths() { return CurrentBackend().TimeOfDayHundredths() % kHundredthsPerDay; }

std::uint32_t GetTickCount() { return CurrentBackend().TickCount(); }

void Sleep(std::uint32_t ms) {
  if (ms > 0) CurrentBackend().Wait(ms);
}

void WaitUntilTick(std::uint32_t tick) {
  // The signed difference survives the wrap of the counter: from 0xFFFFFFFB to tick 5 it is 10 ms.
  // A past tick gives a negative value and no wait.
  std::int32_t left = static_cast<std::int32_t>(tick - GetTickCount());
  if (left > 0) Sleep(static_cast<std::uint32_t>(left));
}

}  // namespace platform
