/*
 * Pins down how messages travel in the headless platform: sent ones run at once, posted ones wait
 * in a common queue until the test pumps or fetches them. Most tests open logging windows, queue
 * some messages, and compare the log with the expected order. Others cover creation, destruction,
 * painting, focus and quitting, where the platform produces messages itself. The closing test
 * checks the coordinates of nested windows.
 */
#include <gtest/gtest.h>

#include "message_log.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/window.h"

namespace {

using namespace platform;
using platform_test::Logged;

class MessageQueue : public platform_test::PlatformTest {};

TEST_F(MessageQueue, SendIsImmediatePostWaitsAndKeepsOrderAcrossWindows) {
  Hwnd a = LoggingWindow(), b = LoggingWindow();
  PostMessage(a, WM_USER + 1, 1, 10);
  PostMessage(b, WM_USER + 2, 2, 20);
  SendMessage(b, WM_USER + 3, 3, 30);
  PostMessage(a, WM_USER + 4, 4, 40);
  // Only the sent message has run, although two posts were made before it; the three posts wait
  // for the pump.
  ASSERT_EQ(log, (std::vector<Logged>{{b, WM_USER + 3, 3, 30}}));
  log.clear();
  headless::Pump();
  EXPECT_EQ(log, (std::vector<Logged>{{a, WM_USER + 1, 1, 10}, {b, WM_USER + 2, 2, 20}, {a, WM_USER + 4, 4, 40}}));
}

TEST_F(MessageQueue, SendReturnsTheHandlerResultAndUnknownWindowsGetNothing) {
  Hwnd h = CreateWindow([](Hwnd, unsigned m, Wparam w, Lparam) -> Lresult { return m == WM_USER ? w * 2 : 0; });
  EXPECT_EQ(SendMessage(h, WM_USER, 21, 0), 42);
  EXPECT_EQ(SendMessage(Hwnd(999), WM_USER, 21, 0), 0);
  EXPECT_FALSE(PostMessage(Hwnd(999), WM_USER, 0, 0));
}

TEST_F(MessageQueue, PeekFiltersByWindowAndRangeAndRemovesOnlyWithPmRemove) {
  Hwnd a = LoggingWindow(), b = LoggingWindow();
  PostMessage(b, WM_KEYDOWN, VK_LEFT, 0);
  PostMessage(a, WM_TIMER, 7, 0);
  PostMessage(a, WM_KEYDOWN, VK_RIGHT, 0);
  PostMessage(a, WM_CHAR, 'x', 0);
  Msg m;
  // The filter passes over an older key for the other window and an older timer for this one.
  // Without removal the same message is found again by the next call.
  ASSERT_TRUE(PeekMessage(&m, a, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
  EXPECT_EQ(m.wParam, VK_RIGHT);
  ASSERT_TRUE(PeekMessage(&m, a, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
  EXPECT_EQ(m.wParam, VK_RIGHT);
  ASSERT_TRUE(PeekMessage(&m, a, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
  EXPECT_EQ(m.message, WM_CHAR);
  EXPECT_FALSE(PeekMessage(&m, a, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
  // A null window with the range 0 to 0 means no filter, so the oldest message left is returned.
  ASSERT_TRUE(PeekMessage(&m, Hwnd(), 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.hwnd, b);
  headless::Pump();
  EXPECT_EQ(log, (std::vector<Logged>{{b, WM_KEYDOWN, VK_LEFT, 0}, {a, WM_TIMER, 7, 0}}));
}

TEST_F(MessageQueue, RemovesQueuedMessagesOfOneNumberForOneWindowOnly) {
  Hwnd a = LoggingWindow(), b = LoggingWindow();
  PostMessage(a, WM_KEYDOWN, 1, 0);
  PostMessage(b, WM_KEYDOWN, 2, 0);
  PostMessage(a, WM_CHAR, 3, 0);
  PostMessage(a, WM_KEYDOWN, 4, 0);
  // The result is the number of messages removed, here those with wParam 1 and 4; the other
  // window's key and the WM_CHAR keep their places.
  EXPECT_EQ(RemoveQueuedMessages(a, WM_KEYDOWN, WM_KEYDOWN), 2);
  headless::Pump();
  EXPECT_EQ(log, (std::vector<Logged>{{b, WM_KEYDOWN, 2, 0}, {a, WM_CHAR, 3, 0}}));
  log.clear();
  PostMessage(a, WM_USER, 1, 0);
  PostMessage(b, WM_USER, 2, 0);
  PostMessage(a, WM_TIMER, 3, 0);
  // Without a range, messages of all numbers for that window go.
  EXPECT_EQ(RemoveQueuedMessages(a), 2);
  headless::Pump();
  EXPECT_EQ(log, (std::vector<Logged>{{b, WM_USER, 2, 0}}));
}

TEST_F(MessageQueue, DestroyingAWindowDropsItsMessagesAndDestroysChildrenAfterIt) {
  Hwnd parent = LoggingWindow();
  Hwnd child = LoggingWindow(parent);
  Hwnd other = LoggingWindow();
  PostMessage(child, WM_USER, 1, 0);
  PostMessage(other, WM_USER, 2, 0);
  // The parent hears WM_DESTROY before its child, and the child's queued message is lost with it,
  // while the unrelated window still gets its own.
  EXPECT_TRUE(DestroyWindow(parent));
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(DestroyWindow(parent));
  headless::Pump();
  EXPECT_EQ(log, (std::vector<Logged>{{parent, WM_DESTROY, 0, 0}, {child, WM_DESTROY, 0, 0}, {other, WM_USER, 2, 0}}));
}

TEST_F(MessageQueue, AHandlerMayDestroyItsOwnWindow) {
  int destroyed = 0;
  Hwnd h = CreateWindow([&](Hwnd self, unsigned m, Wparam w, Lparam l) -> Lresult {
    if (m == WM_DESTROY) ++destroyed;
    return DefWindowProc(self, m, w, l);
  });
  // The default procedure answers WM_CLOSE by destroying the window, so the handler is entered
  // again for WM_DESTROY while its first call is still running.
  PostMessage(h, WM_CLOSE, 0, 0);
  headless::Pump();
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(destroyed, 1);
}

TEST_F(MessageQueue, CreationGivesUserDataToWmCreateAndMinusOneCancels) {
  std::intptr_t seen = 0;
  Hwnd h = CreateWindow(
      [&](Hwnd self, unsigned m, Wparam, Lparam) -> Lresult {
        // The user data must be in place before WM_CREATE is sent, since a handler may need it
        // there.
        if (m == WM_CREATE) seen = GetWindowUserData(self);
        return 0;
      },
      CreateParams{.userData = 77});
  EXPECT_EQ(seen, 77);
  EXPECT_TRUE(IsWindow(h));
  Hwnd refused = CreateWindow([](Hwnd, unsigned m, Wparam, Lparam) -> Lresult { return m == WM_CREATE ? -1 : 0; });
  EXPECT_FALSE(refused);
}

TEST_F(MessageQueue, SizeAndPaint) {
  std::vector<unsigned> seen;
  Lparam size = 0;
  Hwnd h = CreateWindow(
      [&](Hwnd self, unsigned m, Wparam w, Lparam l) -> Lresult {
        seen.push_back(m);
        if (m == WM_SIZE) size = l;
        return DefWindowProc(self, m, w, l);
      },
      CreateParams{.bounds = {10, 20, 110, 70}});
  // WM_SIZE carries the client size with the width in the low word: 110 - 10 = 100 and 70 - 20 =
  // 50.
  EXPECT_EQ(size, MakeLong(100, 50));
  PostMessage(h, WM_USER, 0, 0);
  headless::Pump();
  // A new window is invalid; its paint comes after the posted message, and once.
  EXPECT_EQ(seen, (std::vector<unsigned>{WM_CREATE, WM_SIZE, WM_USER, WM_PAINT}));
  // The paint left the window valid, so there is nothing more to dispatch.
  EXPECT_EQ(headless::Pump(), 0);
  Rect r{5, 5, 10, 10};
  InvalidateRect(h, &r, false);
  Rect update;
  ASSERT_TRUE(GetUpdateRect(h, &update));
  EXPECT_EQ(update, r);
  MoveWindow(h, 0, 0, 300, 200, false);
  EXPECT_EQ(size, MakeLong(300, 200));
  seen.clear();
  // The paint is delivered inside this call, without a pump, and clears the update rectangle.
  UpdateWindow(h);
  EXPECT_EQ(seen, (std::vector<unsigned>{WM_PAINT}));
  EXPECT_FALSE(GetUpdateRect(h, &update));
  DestroyWindow(h);  // its handler writes to locals of this test
}

TEST_F(MessageQueue, FocusMessagesNameTheOtherWindow) {
  Hwnd a = LoggingWindow(), b = LoggingWindow();
  EXPECT_EQ(SetFocus(a), Hwnd());
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  // Each message's wParam names the other side of the change: the loser is told who gains the
  // focus, the gainer who lost it. It is 0 when there was no previous window.
  EXPECT_EQ(log, (std::vector<Logged>{{a, WM_SETFOCUS, 0, 0},
                                      {a, WM_KILLFOCUS, HwndToWparam(b), 0},
                                      {b, WM_SETFOCUS, HwndToWparam(a), 0}}));
  DestroyWindow(b);
  EXPECT_EQ(GetFocus(), Hwnd());
}

TEST_F(MessageQueue, GetMessageStopsAtQuitAndOnAnEmptyQueue) {
  Hwnd h = LoggingWindow();
  // A new window would yield a WM_PAINT; validating it leaves the queue truly empty for the last
  // GetMessage.
  ValidateRect(h, nullptr);
  PostMessage(h, WM_USER, 0, 0);
  PostQuitMessage(3);
  Msg m;
  ASSERT_TRUE(GetMessage(&m, Hwnd(), 0, 0));
  DispatchMessage(m);
  EXPECT_FALSE(GetMessage(&m, Hwnd(), 0, 0));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3);
  // The quit was consumed by the call before. An empty queue also returns false instead of
  // waiting, and WM_NULL tells the two cases apart.
  EXPECT_FALSE(GetMessage(&m, Hwnd(), 0, 0));
  EXPECT_EQ(m.message, WM_NULL);
  EXPECT_EQ(log, (std::vector<Logged>{{h, WM_USER, 0, 0}}));
}

TEST_F(MessageQueue, PumpStopsAtItsLimitWhenAHandlerPostsToItself) {
  Hwnd h = CreateWindow([](Hwnd self, unsigned m, Wparam, Lparam) -> Lresult {
    if (m == WM_USER) PostMessage(self, WM_USER, 0, 0);
    return 0;
  });
  PostMessage(h, WM_USER, 0, 0);
  // Each dispatched message posts the next, so the queue never runs dry and only the limit ends
  // the pump. The result is the number dispatched.
  EXPECT_EQ(headless::Pump(50), 50);
}

}  // namespace

namespace {

// Headless, a child's rectangle is placed at its parent's client origin: on the screen.
TEST(WindowRectangles, AChildsRectangleIsInScreenCoordinates) {
  // There is no fixture here, so the test resets the platform itself at both ends.
  platform::headless::Reset();
  const platform::Hwnd haut = platform::CreateWindow(nullptr, {.bounds = {100, 80, 500, 380}});
  const platform::Hwnd parent = platform::CreateWindow(nullptr, {.parent = haut, .bounds = {20, 30, 320, 230}});
  const platform::Hwnd enfant = platform::CreateWindow(nullptr, {.parent = parent, .bounds = {5, 7, 55, 47}});
  platform::Rect r;
  ASSERT_TRUE(platform::GetWindowRect(haut, &r));
  EXPECT_EQ(r, (platform::Rect{100, 80, 500, 380}));
  ASSERT_TRUE(platform::GetWindowRect(enfant, &r));
  // The origins add up along the parents: 100 + 20 + 5 = 125 and 80 + 30 + 7 = 117. The size stays
  // 50 by 40, which gives 175 and 157.
  EXPECT_EQ(r, (platform::Rect{125, 117, 175, 157}));
  platform::Point p{1, 2};
  ASSERT_TRUE(platform::ClientToScreen(enfant, &p));
  EXPECT_EQ(p, (platform::Point{126, 119}));
  platform::headless::Reset();
}

}  // namespace
