#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"
#include "platform/types.h"
#include "platform/window.h"

namespace platform {

struct CursorImage {
  int xHotSpot = 0;
  int yHotSpot = 0;
  int width = 0;
  int height = 0;
  const std::uint8_t* andPlane = nullptr;  // see CreateCursor
  const std::uint8_t* xorPlane = nullptr;
};

// What the platform asks of the system it runs on. The window table, the queue, the timers,
// focus, capture, the menu models and the key table live in the platform itself; a backend
// supplies the clock, waits, boxes and the real counterparts of windows, menus and cursors.
// The headless backend is the default; platform_qt installs the Qt backend.
class PLATFORM_API Backend {
 public:
  virtual ~Backend();

  virtual std::uint32_t TickCount() = 0;
  virtual std::uint32_t TimeOfDayHundredths() = 0;
  // Must not spin, must not dispatch messages; due timers are posted meanwhile.
  virtual void Wait(std::uint32_t ms) = 0;
  // GetMessage found the queue empty: wait for more; false when nothing can come.
  virtual bool WaitForMessage() = 0;

  // Called with the queue not dispatchable (PeekMessage, RemoveQueuedMessages): move input the
  // toolkit still holds into the queue so that it can be inspected or dropped.
  virtual void CollectInput() {}
  // A message was posted, or dispatching became possible again after a blocked stretch.
  virtual void QueueChanged() {}
  // The earliest timer due time may have changed (NextTimerDue).
  virtual void TimersChanged() {}
  // True when WM_PAINT comes from the queue (headless); false when the toolkit paints.
  virtual bool PaintsFromQueue() const { return false; }

  virtual int ShowMessageBox(Hwnd owner, std::string_view text, std::string_view title, unsigned style) = 0;
  // The chosen command id, 0 for none.
  virtual unsigned ShowPopupMenu(Hmenu menu, unsigned flags, Point screen, Hwnd owner) = 0;

  virtual std::int16_t KeyState(int virtualKey);
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // A GetSystemMetrics index other than the screen size; the default gives the classic VGA sizes.
  virtual int SystemMetric(int index);
  // MessageBeep.
  virtual void Beep(unsigned type);
  // The mouse pointer in screen coordinates; the default keeps a position of its own.
  virtual Point CursorPosition() { return cursor_; }
  virtual void MoveCursor(Point screen) { cursor_ = screen; }
  // The screen position of the window's client origin; the default adds up the window
  // rectangles of the platform's table, a top-level window's rectangle being in screen
  // coordinates.
  virtual Point ClientOrigin(Hwnd window);

  // Notifications of changes the platform made, for the backend to show.
  virtual void WindowMoved(Hwnd, const Rect&) {}
  virtual void WindowShown(Hwnd, bool) {}
  virtual void WindowTextChanged(Hwnd) {}
  virtual void WindowInvalidated(Hwnd, const Rect&) {}
  virtual void WindowDestroyed(Hwnd) {}
  virtual void FocusChanged(Hwnd) {}
  virtual void CaptureChanged(Hwnd) {}
  virtual void CursorChanged(Hcursor) {}
  virtual void CursorCreated(Hcursor, const CursorImage&) {}
  virtual void CursorDestroyed(Hcursor) {}
  virtual void MenuChanged(Hmenu) {}
  virtual void MenuDestroyed(Hmenu) {}
  virtual void WindowMenuChanged(Hwnd) {}

 private:
  Point cursor_;
};

// Installs a backend (not owned); nullptr goes back to the headless one.
PLATFORM_API void InstallBackend(Backend* backend);
// hook runs each time a backend is installed (not when going back to the headless one), so
// that what a library took from the clock at load, from the headless clock then, is taken
// again from the real one. A hook given twice runs once.
PLATFORM_API void WhenBackendInstalled(void (*hook)());
PLATFORM_API Backend& CurrentBackend();

// For backends: the platform's side of the loop.
// Queues WM_TIMER for every timer due at now and schedules its next tick.
PLATFORM_API void PostDueTimers(std::uint32_t now);
// The earliest due time of a running timer.
PLATFORM_API std::optional<std::uint32_t> NextTimerDue();
PLATFORM_API std::size_t QueuedMessageCount();
// PeekMessage without CollectInput, for the backend's own pump.
PLATFORM_API bool PeekQueuedMessage(Msg* msg, Hwnd window, unsigned first, unsigned last, unsigned flags);
// While blocked (inside a wait or while collecting input) the backend must not dispatch.
PLATFORM_API bool DispatchBlocked();
class PLATFORM_API DispatchBlock {
 public:
  DispatchBlock();
  ~DispatchBlock();
  DispatchBlock(const DispatchBlock&) = delete;
  DispatchBlock& operator=(const DispatchBlock&) = delete;
};
// The toolkit moved focus or resized a window: update the platform and send the messages
// (WM_KILLFOCUS/WM_SETFOCUS, WM_SIZE) without calling the backend back.
PLATFORM_API void NoteFocus(Hwnd window);
PLATFORM_API void NoteWindowRect(Hwnd window, const Rect& rect);
PLATFORM_API void NoteVisible(Hwnd window, bool visible);
// The toolkit is about to repaint area: make it the window's update rectangle.
PLATFORM_API void NoteInvalid(Hwnd window, const Rect& area);
// Posts WM_MOUSEMOVE, replacing one of the same window still waiting at the end of the queue
// (as Windows keeps only the latest mouse position).
PLATFORM_API bool PostMouseMove(Hwnd window, Wparam wParam, Lparam lParam);
// The toolkit saw a key go down or up (for GetKeyState of keys it cannot query).
PLATFORM_API void NoteKey(int virtualKey, bool down);
PLATFORM_API std::int16_t NotedKeyState(int virtualKey);
// Which window's WM_PAINT is being handled right now (the null handle outside WM_PAINT).
PLATFORM_API Hwnd PaintingWindow();

}  // namespace platform
