#pragma once

#include <cstdint>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

// Stock cursor ids, with the standard Windows numbers.
constexpr unsigned IDC_ARROW = 32512;
constexpr unsigned IDC_IBEAM = 32513;
constexpr unsigned IDC_WAIT = 32514;
constexpr unsigned IDC_CROSS = 32515;
constexpr unsigned IDC_UPARROW = 32516;
constexpr unsigned IDC_SIZEWE = 32644;
constexpr unsigned IDC_SIZENS = 32645;

// A stock cursor; the null handle for an unknown id.
PLATFORM_API Hcursor LoadCursor(unsigned id);
// A monochrome cursor from its two planes, rows of ((width + 15) / 16) * 2 bytes, most
// significant bit first: AND 1 XOR 0 transparent, AND 0 XOR 0 black, AND 0 XOR 1 white,
// AND 1 XOR 1 inverted.
PLATFORM_API Hcursor CreateCursor(int xHotSpot, int yHotSpot, int width, int height,
                                  const std::uint8_t* andPlane, const std::uint8_t* xorPlane);
// Stock cursors are never destroyed; false for those and for unknown handles.
PLATFORM_API bool DestroyCursor(Hcursor cursor);
// Sets the mouse cursor; returns the previous one.
PLATFORM_API Hcursor SetCursor(Hcursor cursor);
PLATFORM_API Hcursor GetCursor();

// Mouse capture: the window gets the mouse messages wherever the mouse is.
// SetCapture returns the previous capture window.
PLATFORM_API Hwnd SetCapture(Hwnd window);
PLATFORM_API bool ReleaseCapture();
PLATFORM_API Hwnd GetCapture();

// The mouse pointer in screen coordinates (headless: where the test or SetCursorPos put it).
PLATFORM_API bool GetCursorPos(Point* point);
PLATFORM_API bool SetCursorPos(int x, int y);
// Client coordinates of the window to screen coordinates and back; false for an unknown window.
PLATFORM_API bool ClientToScreen(Hwnd window, Point* point);
PLATFORM_API bool ScreenToClient(Hwnd window, Point* point);

}  // namespace platform
