/*
 * Checks that one call handles the messages already waiting, in order, and then returns. The
 * fixture's window procedure notes each user message as its offset from WM_USER, so the tests post
 * numbered messages, make the call, and compare the notes with what is still in the queue.
 */
#include "common/pending_messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/window.h"

namespace {

using namespace platform;

class PendingMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    // The handler captures the fixture, so it must not be called once the test object is gone.
    window_ = CreateWindow([this](Hwnd h, unsigned m, Wparam w, Lparam l) -> Lresult {
      if (m >= WM_USER) {
        seen_.push_back(m - WM_USER);
        // Message 9 posts itself again each time it is handled, so a loop that ran until the queue
        // was empty would not return.
        if (m == WM_USER + 9) PostMessage(h, WM_USER + 9, 0, 0);  // without end
      }
      return DefWindowProc(h, m, w, l);
    });
    headless::Pump();
  }
  void TearDown() override { headless::Reset(); }

  Hwnd window_;
  std::vector<unsigned> seen_;
};

TEST_F(PendingMessages, DispatchesWhatWaitsInOrderAndReturnsWhenNothingIs) {
  common::TraiteMessagesEnAttente();  // an empty queue: back at once
  EXPECT_TRUE(seen_.empty());

  PostMessage(window_, WM_USER + 1, 0, 0);
  PostMessage(window_, WM_USER + 2, 0, 0);
  PostMessage(window_, WM_USER + 3, 0, 0);
  common::TraiteMessagesEnAttente();
  EXPECT_EQ(seen_, (std::vector<unsigned>{1, 2, 3}));
  EXPECT_FALSE(PeekMessage(nullptr, Hwnd(), 0, 0, PM_NOREMOVE));
}

TEST_F(PendingMessages, WhatHandlersPostMeanwhileIsLeftForTheCaller) {
  PostMessage(window_, WM_USER + 9, 0, 0);
  common::TraiteMessagesEnAttente();
  EXPECT_EQ(seen_, std::vector<unsigned>{9});
  Msg left;
  ASSERT_TRUE(PeekMessage(&left, Hwnd(), 0, 0, PM_NOREMOVE));
  EXPECT_EQ(left.message, WM_USER + 9);
}

TEST_F(PendingMessages, AQuitMessageStaysForTheMainLoop) {
  PostMessage(window_, WM_USER + 1, 0, 0);
  PostQuitMessage(3);
  PostMessage(window_, WM_USER + 2, 0, 0);
  common::TraiteMessagesEnAttente();
  EXPECT_EQ(seen_, std::vector<unsigned>{1});
  Msg m;
  // WM_QUIT is handed out after the posted messages, so number 2 comes first although it was
  // posted later.
  ASSERT_TRUE(PeekMessage(&m, Hwnd(), 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 2);
  ASSERT_TRUE(PeekMessage(&m, Hwnd(), 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3);
}

}  // namespace
