#pragma once

#include "platform/export.h"

namespace platform {

// System metric indexes, with the standard Windows numbers.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;

// SM_CXSCREEN / SM_CYSCREEN: the desktop size in pixels (headless 1024 x 768 unless a test
// sets another). The other indexes above: sizes of the window parts in pixels (headless the
// classic VGA values: caption 20, menu bar 18, border 1, frame 4, icon 32, scroll bar 17; Qt:
// from the screen's style). 0 for other indexes.
PLATFORM_API int GetSystemMetrics(int index);

}  // namespace platform
