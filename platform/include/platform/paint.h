#pragma once

// Device contexts of windows: BeginPaint/EndPaint while a window repaints, GetDC/ReleaseDC
// at other times. The headless backend gives null contexts of the window's size; the Qt
// backend draws into each window's backing image, which its widget shows.

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

struct PaintStruct {
  Hdc hdc;
  bool erase = false;
  Rect paint{};  // the area to repaint, client coordinates
};

// Validates the window; the context clips to the area to repaint.
PLATFORM_API Hdc BeginPaint(Hwnd window, PaintStruct* ps);
PLATFORM_API bool EndPaint(Hwnd window, const PaintStruct* ps);
// GetDC(0) is a context of the screen, for its capabilities.
PLATFORM_API Hdc GetDC(Hwnd window);
PLATFORM_API int ReleaseDC(Hwnd window, Hdc dc);

// How a backend makes and releases the contexts of its windows; 0 from make: headless.
struct WindowDcBackend {
  Hdc (*make)(Hwnd window, bool painting) = nullptr;
  void (*release)(Hwnd window, Hdc dc, bool painting) = nullptr;
};
PLATFORM_API void SetWindowDcBackend(WindowDcBackend backend);

}  // namespace platform
