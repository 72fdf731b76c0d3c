#pragma once

#include "platform/export.h"

namespace platform::qt {

// Installs the Qt side of drawing: memory contexts compatible with the screen draw into Qt
// images, the clipboard publishes to the system clipboard, and BeginPaint/GetDC of the
// backend's windows draw into each window's backing image, which its widget shows (also
// during waits). Call after platform::qt::Install.
PLATFORM_API void InstallDrawing();

}  // namespace platform::qt
