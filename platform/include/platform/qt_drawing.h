#pragma once

#include "platform/export.h"

namespace platform::qt {

// Installs the Qt side of drawing: memory contexts compatible with the screen draw into Qt
// images, and the clipboard publishes to the system clipboard. Needs a QGuiApplication.
PLATFORM_API void InstallDrawing();

}  // namespace platform::qt
