#pragma once

#include "platform/types.h"

namespace platform::qt {

// Connects BeginPaint/GetDC of Qt windows to their backing images and the widgets' paint hook.
void InstallWindowPainting();
// Frees the backing image of a destroyed window, so that a later window with its handle starts
// blank.
void ForgetWindowBacking(Hwnd window);

}  // namespace platform::qt
