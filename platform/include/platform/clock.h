#pragma once

#include <cstdint>

#include "platform/export.h"

namespace platform {

// Hundredths of a second in a day: TimeOfDayHundredths() runs from 0 to this minus one.
constexpr std::uint32_t kHundredthsPerDay = 24u * 60u * 60u * 100u;

// The time of day in hundredths of a second since midnight (the system clock; headless: the
// manual clock a test sets and advances). It wraps to 0 at midnight.
PLATFORM_API std::uint32_t TimeOfDayHundredths();

// Milliseconds since an arbitrary start; wraps after about 49 days, so compare by difference.
PLATFORM_API std::uint32_t GetTickCount();

// Waits ms milliseconds without spinning the processor and without dispatching messages
// (a timed pause inside one message). Timers that fall due meanwhile queue their WM_TIMER.
// Headless: advances the manual clock by ms at once.
PLATFORM_API void Sleep(std::uint32_t ms);

// Waits until GetTickCount() has reached tick (no wait when it already has).
PLATFORM_API void WaitUntilTick(std::uint32_t tick);

}  // namespace platform
