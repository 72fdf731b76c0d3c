#pragma once

#include <cstdint>

#include "platform/export.h"

namespace platform {

// Key states: bit 15 set (a negative value) while the key is down, bit 0 set when a toggle
// key (caps lock) is on. GetKeyState gives the state as of the message being handled,
// GetAsyncKeyState the state now; both give the live state here, as nothing runs ahead of the
// queue. Shift, Ctrl and Alt are read from the toolkit under Qt; headless a test sets them.
PLATFORM_API std::int16_t GetKeyState(int virtualKey);
PLATFORM_API std::int16_t GetAsyncKeyState(int virtualKey);

constexpr bool IsKeyDown(std::int16_t state) { return (state & 0x8000) != 0; }

}  // namespace platform
