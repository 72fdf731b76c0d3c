/*
 * Keeps the windows, focus, capture and message queue in one shared state and carries messages to
 * window procedures. SendMessage calls a procedure directly; posted messages wait in the queue
 * until PeekMessage or GetMessage takes them and DispatchMessage sends them on. Paint messages are
 * not queued but made from a window's invalid flag when nothing queued matches. Changes are
 * reported to the backend, while the Note functions change the same state without that report. A
 * procedure may destroy windows, so records are looked up again by handle after a send.
 */
#include "platform/window.h"

#include <algorithm>
#include <utility>

#include "core_state.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/menu.h"

namespace platform {
namespace detail {

CoreState& Core() {
  static CoreState state;
  return state;
}

// The pointer lasts only as long as the window's record. Look it up again after anything that can
// run a window procedure.
WindowRecord* FindWindow(Hwnd window) {
  auto& windows = Core().windows;
  auto it = windows.find(window.value);
  return it == windows.end() ? nullptr : &it->second;
}

namespace {

// Gives the bounding box of both, which may cover area in neither.
Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// The client area is the full size of the bounds moved to the origin; no frame is taken off.
Rect ClientOf(const WindowRecord& w) { return {0, 0, w.bounds.right - w.bounds.left, w.bounds.bottom - w.bounds.top}; }

// Handles stay within 16 bits so that they travel in a wParam; freed ones are reused last.
Hwnd AllocateWindow() {
  auto& core = Core();
  // Tries each 16-bit value once at most, stepping from 0xFFFF back to 1 so that 0 stays the null
  // handle. A null result means all are in use.
  for (std::uint32_t tries = 0; tries < 0xFFFF; ++tries) {
    std::uint32_t v = core.nextWindow;
    core.nextWindow = v >= 0xFFFF ? 1 : v + 1;
    if (!core.windows.contains(v)) return Hwnd(v);
  }
  return Hwnd();
}

// A null window matches messages for any window, and a 0 to 0 range matches any message.
bool Matches(const Msg& m, Hwnd window, unsigned first, unsigned last) {
  if (window && m.hwnd != window) return false;
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

// Leaves the invalid flag alone, so the same window is reported again until it is validated.
// Hidden windows keep their flag and wait.
bool PaintWaiting(Msg* msg, Hwnd window, unsigned first, unsigned last) {
  if (!(first == 0 && last == 0) && !(WM_PAINT >= first && WM_PAINT <= last)) return false;
  for (auto& [value, w] : Core().windows) {
    if (!w.invalid || !w.visible || w.destroying) continue;
    if (window && window.value != value) continue;
    *msg = Msg{Hwnd(value), WM_PAINT, 0, 0, GetTickCount()};
    return true;
  }
  return false;
}

// The window hears WM_DESTROY before its children do, but its record goes after theirs, so
// children can still reach their parent while they are being destroyed.
void DestroyTree(Hwnd window) {
  WindowRecord* w = FindWindow(window);
  if (!w) return;
  // Set before the send, so a DestroyWindow call from the WM_DESTROY handler returns false instead
  // of recursing.
  w->destroying = true;
  SendMessage(window, WM_DESTROY, 0, 0);
  w = FindWindow(window);
  if (!w) return;
  // Works on a copy, because each child erases itself from its parent's list as it goes.
  std::vector<Hwnd> children = w->children;
  for (Hwnd child : children) {
    if (WindowRecord* c = FindWindow(child); c && !c->destroying) DestroyTree(child);
  }
  auto& core = Core();
  // Timers go before the queue is swept, so no new tick can be queued for the window after the
  // sweep.
  KillTimersOf(window);
  RemoveQueuedMessages(window);
  if (core.focus == window) core.focus = Hwnd();
  if (core.capture == window) {
    core.capture = Hwnd();
    CurrentBackend().CaptureChanged(Hwnd());
  }
  if (core.painting == window) core.painting = Hwnd();
  w = FindWindow(window);
  if (w) {
    if (WindowRecord* p = FindWindow(w->parent)) std::erase(p->children, window);
    core.windows.erase(window.value);
  }
  CurrentBackend().WindowDestroyed(window);
}

// A null window clears the focus. Giving the focus to its present holder sends nothing.
void ChangeFocus(Hwnd window, bool tellBackend) {
  auto& core = Core();
  if (window && !FindWindow(window)) return;
  Hwnd old = core.focus;
  if (old == window) return;
  // Stored before the messages go out, so GetFocus inside a handler already gives the new window.
  core.focus = window;
  if (tellBackend) CurrentBackend().FocusChanged(window);
  if (old && FindWindow(old)) SendMessage(old, WM_KILLFOCUS, HwndToWparam(window), 0);
  // The WM_KILLFOCUS handler may have moved the focus elsewhere; that nested change sent its own
  // messages, so this one is dropped.
  if (window && core.focus == window) SendMessage(window, WM_SETFOCUS, HwndToWparam(old), 0);
}

void ChangeRect(Hwnd window, const Rect& rect, bool tellBackend) {
  WindowRecord* w = FindWindow(window);
  if (!w) return;
  Rect old = w->bounds;
  w->bounds = rect;
  if (tellBackend) CurrentBackend().WindowMoved(window, rect);
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // WM_SIZE is sent only when the width or height differs; a pure move sends none.
  if (width != old.right - old.left || height != old.bottom - old.top) {
    SendMessage(window, WM_SIZE, SIZE_RESTORED,
                MakeLong(static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)));
  }
}

}  // namespace

void ResetWindows() {
  auto& core = Core();
  // Handles are gathered first, because DestroyWindow erases from the map being walked. Children
  // go with their parents.
  std::vector<Hwnd> tops;
  for (auto& [value, w] : core.windows)
    if (!w.parent) tops.push_back(Hwnd(value));
  for (Hwnd h : tops) DestroyWindow(h);
  core.windows.clear();
  core.nextWindow = 1;
  core.queue.clear();
  core.focus = Hwnd();
  core.capture = Hwnd();
  core.painting = Hwnd();
  core.keys.clear();
}

}  // namespace detail

using detail::Core;
using detail::FindWindow;
using detail::WindowRecord;

// Returns a null handle when the parent is unknown, no handle is free, WM_CREATE returns -1, or a
// handler destroys the window before the call ends.
Hwnd CreateWindow(WindowProc proc, const CreateParams& params) {
  if (params.parent && !FindWindow(params.parent)) return Hwnd();
  Hwnd h = detail::AllocateWindow();
  if (!h) return h;
  WindowRecord rec;
  rec.proc = std::make_shared<WindowProc>(std::move(proc));
  rec.parent = params.parent;
  rec.userData = params.userData;
  rec.text = std::string(params.title);
  rec.bounds = params.bounds;
  rec.visible = params.visible;
  // A window created visible starts wholly invalid, which brings its first WM_PAINT.
  rec.invalid = params.visible;
  rec.update = detail::ClientOf(rec);
  // The record is stored and linked to its parent before WM_CREATE, so the handler can already use
  // the handle.
  Core().windows.emplace(h.value, std::move(rec));
  if (WindowRecord* p = FindWindow(params.parent)) p->children.push_back(h);
  if (SendMessage(h, WM_CREATE, 0, 0) == -1) {
    // On refusal the record is unlinked and erased directly, with no WM_DESTROY. The lookup covers
    // a handler that destroyed the window itself.
    if (WindowRecord* w = FindWindow(h)) {
      if (WindowRecord* p = FindWindow(w->parent)) std::erase(p->children, h);
      Core().windows.erase(h.value);
    }
    return Hwnd();
  }
  if (WindowRecord* w = FindWindow(h)) {
    Rect c = detail::ClientOf(*w);
    SendMessage(h, WM_SIZE, SIZE_RESTORED,
                MakeLong(static_cast<std::uint16_t>(c.right), static_cast<std::uint16_t>(c.bottom)));
  }
  return FindWindow(h) ? h : Hwnd();
}

bool DestroyWindow(Hwnd window) {
  WindowRecord* w = FindWindow(window);
  if (!w || w->destroying) return false;
  detail::DestroyTree(window);
  return true;
}

bool IsWindow(Hwnd window) { return FindWindow(window) != nullptr; }

WindowProc SetWindowProc(Hwnd window, WindowProc proc) {
  WindowRecord* w = FindWindow(window);
  if (!w) return {};
  WindowProc old = *w->proc;
  // Installs a new shared object rather than assigning to the old one, so a call still running in
  // the old procedure keeps its function alive.
  w->proc = std::make_shared<WindowProc>(std::move(proc));
  return old;
}

Lresult DefWindowProc(Hwnd window, unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SETCURSOR: {
      // The parent is asked first, and its own default handling asks further up, so the outermost
      // window to return nonzero decides the cursor. The arrow is set only if none did and the
      // pointer is in the client area.
      Hwnd parent = GetParent(window);
      if (parent && SendMessage(parent, WM_SETCURSOR, wParam, lParam) != 0) return 1;
      if (LoWord(lParam) == HTCLIENT) {
        SetCursor(LoadCursor(IDC_ARROW));
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

Hwnd GetParent(Hwnd window) {
  WindowRecord* w = FindWindow(window);
  return w ? w->parent : Hwnd();
}

std::intptr_t GetWindowUserData(Hwnd window) {
  WindowRecord* w = FindWindow(window);
  return w ? w->userData : 0;
}

// Returns the earlier value; 0 may also mean that the window does not exist.
std::intptr_t SetWindowUserData(Hwnd window, std::intptr_t data) {
  WindowRecord* w = FindWindow(window);
  if (!w) return 0;
  return std::exchange(w->userData, data);
}

std::string GetWindowText(Hwnd window) {
  WindowRecord* w = FindWindow(window);
  return w ? w->text : std::string();
}

bool SetWindowText(Hwnd window, std::string_view text) {
  WindowRecord* w = FindWindow(window);
  if (!w) return false;
  w->text = std::string(text);
  CurrentBackend().WindowTextChanged(window);
  return true;
}

bool GetClientRect(Hwnd window, Rect* rect) {
  WindowRecord* w = FindWindow(window);
  if (!w || !rect) return false;
  *rect = detail::ClientOf(*w);
  return true;
}

bool GetWindowRect(Hwnd window, Rect* rect) {
  if (!FindWindow(window) || !rect) return false;
  *rect = CurrentBackend().WindowScreenRect(window);
  return true;
}

// Negative sizes count as 0: x 10 with width -5 gives left and right both 10.
bool MoveWindow(Hwnd window, int x, int y, int width, int height, bool repaint) {
  if (!FindWindow(window)) return false;
  detail::ChangeRect(window, Rect{x, y, x + std::max(0, width), y + std::max(0, height)}, true);
  if (repaint) InvalidateRect(window, nullptr, true);
  return true;
}

// Returns whether the window was visible before. Only the step from hidden to shown invalidates
// it; showing it again does not.
bool ShowWindow(Hwnd window, bool show) {
  WindowRecord* w = FindWindow(window);
  if (!w) return false;
  bool was = w->visible;
  w->visible = show;
  if (show && !was) {
    w->invalid = true;
    w->update = detail::ClientOf(*w);
  }
  CurrentBackend().WindowShown(window, show);
  return was;
}

bool IsWindowVisible(Hwnd window) {
  WindowRecord* w = FindWindow(window);
  return w && w->visible;
}

bool InvalidateRect(Hwnd window, const Rect* rect, bool) {
  WindowRecord* w = FindWindow(window);
  if (!w) return false;
  Rect client = detail::ClientOf(*w);
  Rect r = rect ? *rect : client;
  // An old update area counts only while the window is invalid. Rectangles 0,0,10,10 and
  // 20,20,30,30 merge to 0,0,30,30.
  w->update = w->invalid ? detail::Union(w->update, r) : r;
  w->invalid = true;
  CurrentBackend().WindowInvalidated(window, r);
  return true;
}

bool ValidateRect(Hwnd window, const Rect* rect) {
  WindowRecord* w = FindWindow(window);
  if (!w) return false;
  // A bounding rectangle cannot lose a part of itself; only a full cover validates.
  if (!rect || (rect->left <= w->update.left && rect->top <= w->update.top &&
                rect->right >= w->update.right && rect->bottom >= w->update.bottom)) {
    w->invalid = false;
    w->update = Rect{};
  }
  return true;
}

bool GetUpdateRect(Hwnd window, Rect* rect) {
  WindowRecord* w = FindWindow(window);
  if (!w || !w->invalid) {
    if (rect) *rect = Rect{};
    return false;
  }
  if (rect) *rect = w->update;
  return true;
}

// Paints at once, ahead of anything queued. Going through DispatchMessage sets the painting window
// and validates it afterwards.
void UpdateWindow(Hwnd window) {
  WindowRecord* w = FindWindow(window);
  if (w && w->invalid && w->visible) DispatchMessage(Msg{window, WM_PAINT, 0, 0, GetTickCount()});
}

Hwnd SetFocus(Hwnd window) {
  Hwnd old = Core().focus;
  if (window && !FindWindow(window)) return Hwnd();
  detail::ChangeFocus(window, true);
  return old;
}

Hwnd GetFocus() { return Core().focus; }

Lresult SendMessage(Hwnd window, unsigned message, Wparam wParam, Lparam lParam) {
  WindowRecord* w = FindWindow(window);
  if (!w) return 0;
  // This copy keeps the procedure alive while it runs, even if it destroys its window or replaces
  // itself through SetWindowProc.
  std::shared_ptr<WindowProc> proc = w->proc;
  if (!*proc) return DefWindowProc(window, message, wParam, lParam);
  return (*proc)(window, message, wParam, lParam);
}

// A null window is allowed: the message can be read from the queue, but DispatchMessage ignores
// it.
bool PostMessage(Hwnd window, unsigned message, Wparam wParam, Lparam lParam) {
  if (window && !FindWindow(window)) return false;
  Core().queue.push_back(Msg{window, message, wParam, lParam, GetTickCount()});
  CurrentBackend().QueueChanged();
  return true;
}

// WM_QUIT waits its turn behind messages already queued. It has no window, so a read filtered to
// one window does not find it.
void PostQuitMessage(int exitCode) {
  Core().queue.push_back(Msg{Hwnd(), WM_QUIT, static_cast<Wparam>(exitCode), 0, GetTickCount()});
  CurrentBackend().QueueChanged();
}

// Takes the oldest match and looks for paint work only when the queue has none, so painting yields
// to other messages. PM_REMOVE has no effect on a paint message, which stays due until the window
// is validated.
bool PeekQueuedMessage(Msg* msg, Hwnd window, unsigned first, unsigned last, unsigned flags) {
  auto& queue = Core().queue;
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!detail::Matches(*it, window, first, last)) continue;
    if (msg) *msg = *it;
    if (flags & PM_REMOVE) queue.erase(it);
    return true;
  }
  if (CurrentBackend().PaintsFromQueue()) {
    Msg paint;
    if (detail::PaintWaiting(&paint, window, first, last)) {
      if (msg) *msg = paint;
      return true;
    }
  }
  return false;
}

bool PeekMessage(Msg* msg, Hwnd window, unsigned first, unsigned last, unsigned flags) {
  CurrentBackend().CollectInput();
  return PeekQueuedMessage(msg, window, first, last, flags);
}

// Returns false for WM_QUIT and also when the backend's wait fails; in the second case msg is
// blanked.
bool GetMessage(Msg* msg, Hwnd window, unsigned first, unsigned last) {
  Msg m;
  for (;;) {
    if (PeekMessage(&m, window, first, last, PM_REMOVE)) {
      if (msg) *msg = m;
      return m.message != WM_QUIT;
    }
    if (!CurrentBackend().WaitForMessage()) {
      if (msg) *msg = Msg{};
      return false;
    }
  }
}

bool WaitMessage() { return CurrentBackend().WaitForMessage(); }

Lresult DispatchMessage(const Msg& msg) {
  if (!msg.hwnd) return 0;
  if (msg.message != WM_PAINT) return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  auto& core = Core();
  // The previous value is kept and put back, since a paint handler may cause another window to
  // paint, as UpdateWindow does.
  Hwnd outer = std::exchange(core.painting, msg.hwnd);
  Lresult r = SendMessage(msg.hwnd, WM_PAINT, msg.wParam, msg.lParam);
  core.painting = outer;
  // Validates even if the handler did not; otherwise PaintWaiting would report the same window
  // without end.
  ValidateRect(msg.hwnd, nullptr);
  return r;
}

int RemoveQueuedMessages(Hwnd window, unsigned first, unsigned last) {
  // Brings pending input into the queue first, so that it is caught as well. Unlike in
  // PeekMessage, a null window here matches only messages without a window.
  CurrentBackend().CollectInput();
  auto& queue = Core().queue;
  auto n = std::erase_if(queue, [&](const Msg& m) { return m.hwnd == window && detail::Matches(m, window, first, last); });
  return static_cast<int>(n);
}

std::size_t QueuedMessageCount() { return Core().queue.size(); }

void NoteFocus(Hwnd window) { detail::ChangeFocus(window, false); }

void NoteWindowRect(Hwnd window, const Rect& rect) { detail::ChangeRect(window, rect, false); }

// Unlike ShowWindow, this does not mark a newly shown window invalid.
void NoteVisible(Hwnd window, bool visible) {
  if (WindowRecord* w = FindWindow(window)) w->visible = visible;
}

void NoteInvalid(Hwnd window, const Rect& area) {
  if (WindowRecord* w = FindWindow(window)) {
    w->invalid = true;
    // Replaces the update area, where InvalidateRect would merge with it.
    w->update = area;
  }
}

bool PostMouseMove(Hwnd window, Wparam wParam, Lparam lParam) {
  auto& queue = Core().queue;
  // Only the newest entry is overwritten, so a move is not carried across a click or key queued in
  // between. Runs of moves thus take one place in the queue.
  if (!queue.empty() && queue.back().hwnd == window && queue.back().message == WM_MOUSEMOVE) {
    queue.back() = Msg{window, WM_MOUSEMOVE, wParam, lParam, GetTickCount()};
    return true;
  }
  return PostMessage(window, WM_MOUSEMOVE, wParam, lParam);
}

Hwnd PaintingWindow() { return Core().painting; }

bool DispatchBlocked() { return Core().blockDepth > 0; }

DispatchBlock::DispatchBlock() { ++Core().blockDepth; }

// Blocks nest, and only the end of the outermost one wakes the backend to look at what was queued
// meanwhile.
DispatchBlock::~DispatchBlock() {
  if (--Core().blockDepth == 0) CurrentBackend().QueueChanged();
}

}  // namespace platform
