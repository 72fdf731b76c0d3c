#pragma once

#include "platform/types.h"

namespace platform::qt {

// Connects BeginPaint/GetDC of Qt windows to their backing images and the widgets' paint hook.
void InstallWindowPainting();

}  // namespace platform::qt
