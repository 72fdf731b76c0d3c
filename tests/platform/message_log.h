/*
 * Gives the window tests a common fixture that resets the headless platform around each test and
 * opens windows that append their messages to one shared log.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/window.h"

namespace platform_test {

struct Logged {
  platform::Hwnd hwnd;
  unsigned message;
  platform::Wparam wParam;
  platform::Lparam lParam;
  // Member-wise equality lets tests compare a whole log with an expected list, order included.
  friend bool operator==(const Logged&, const Logged&) = default;
};

// A fresh headless platform per test, with windows whose handlers log what they receive.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::headless::Reset(); }
  void TearDown() override { platform::headless::Reset(); }

  platform::Hwnd LoggingWindow(platform::Hwnd parent = {}) {
    return platform::CreateWindow(
        [this](platform::Hwnd h, unsigned m, platform::Wparam w, platform::Lparam l) -> platform::Lresult {
          // Creation, size and paint messages are not logged, so expected lists stay short; they
          // still reach the default procedure.
          if (m != platform::WM_CREATE && m != platform::WM_SIZE && m != platform::WM_PAINT) log.push_back({h, m, w, l});
          return platform::DefWindowProc(h, m, w, l);
        },
        platform::CreateParams{.parent = parent, .bounds = {0, 0, 200, 100}});
  }

  std::vector<Logged> log;
};

}  // namespace platform_test
