#pragma once

#include "platform/export.h"

namespace platform {

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

// SM_CXSCREEN / SM_CYSCREEN: the desktop size in pixels (headless 1024 x 768 unless a test
// sets another). 0 for other indexes.
PLATFORM_API int GetSystemMetrics(int index);

}  // namespace platform
