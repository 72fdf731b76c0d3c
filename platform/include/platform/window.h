#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/export.h"
#include "platform/types.h"

namespace platform {

// Window messages, with the standard Windows numbers.
constexpr unsigned WM_NULL = 0x0000;
constexpr unsigned WM_CREATE = 0x0001;
constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_MOVE = 0x0003;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_ENABLE = 0x000A;
constexpr unsigned WM_SETTEXT = 0x000C;
constexpr unsigned WM_GETTEXT = 0x000D;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_QUIT = 0x0012;
constexpr unsigned WM_ERASEBKGND = 0x0014;
constexpr unsigned WM_SHOWWINDOW = 0x0018;
constexpr unsigned WM_SETCURSOR = 0x0020;
constexpr unsigned WM_ACTIVATEAPP = 0x001C;
constexpr unsigned WM_GETMINMAXINFO = 0x0024;
constexpr unsigned WM_KEYFIRST = 0x0100;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_DEADCHAR = 0x0103;
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
constexpr unsigned WM_SYSKEYUP = 0x0105;
constexpr unsigned WM_SYSCHAR = 0x0106;
constexpr unsigned WM_KEYLAST = 0x0108;
constexpr unsigned WM_INITDIALOG = 0x0110;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_HSCROLL = 0x0114;
constexpr unsigned WM_VSCROLL = 0x0115;
constexpr unsigned WM_INITMENU = 0x0116;
constexpr unsigned WM_INITMENUPOPUP = 0x0117;
constexpr unsigned WM_MENUSELECT = 0x011F;
constexpr unsigned WM_MOUSEFIRST = 0x0200;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
constexpr unsigned WM_MOUSELAST = 0x0209;
constexpr unsigned WM_USER = 0x0400;

// What WM_GETMINMAXINFO asks a window to fill: the size and place it takes when maximised and
// the limits of its size, in its parent's client coordinates.
struct MinMaxInfo {
  Point reserved{};
  Point maxSize{};
  Point maxPosition{};
  Point minTrackSize{};
  Point maxTrackSize{};
};

// WM_SYSCOMMAND wParam (its low four bits are the system's own).
constexpr Wparam SC_SIZE = 0xF000;
constexpr Wparam SC_MOVE = 0xF010;
constexpr Wparam SC_MINIMIZE = 0xF020;
constexpr Wparam SC_MAXIMIZE = 0xF030;
constexpr Wparam SC_NEXTWINDOW = 0xF040;
constexpr Wparam SC_PREVWINDOW = 0xF050;
constexpr Wparam SC_CLOSE = 0xF060;
constexpr Wparam SC_RESTORE = 0xF120;
constexpr Wparam SC_TASKLIST = 0xF130;

// WM_ACTIVATE wParam.
constexpr Wparam WA_INACTIVE = 0;
constexpr Wparam WA_ACTIVE = 1;
constexpr Wparam WA_CLICKACTIVE = 2;

// WM_VSCROLL and WM_HSCROLL wParam: what the scroll bar asks; lParam's low word is the thumb's
// position for SB_THUMBPOSITION and SB_THUMBTRACK.
constexpr Wparam SB_LINEUP = 0;
constexpr Wparam SB_LINEDOWN = 1;
constexpr Wparam SB_PAGEUP = 2;
constexpr Wparam SB_PAGEDOWN = 3;
constexpr Wparam SB_THUMBPOSITION = 4;
constexpr Wparam SB_THUMBTRACK = 5;
constexpr Wparam SB_TOP = 6;
constexpr Wparam SB_BOTTOM = 7;
constexpr Wparam SB_ENDSCROLL = 8;

// WM_SIZE wParam.
constexpr Wparam SIZE_RESTORED = 0;
constexpr Wparam SIZE_MINIMIZED = 1;
constexpr Wparam SIZE_MAXIMIZED = 2;

// Mouse message wParam bits.
constexpr Wparam MK_LBUTTON = 0x0001;
constexpr Wparam MK_RBUTTON = 0x0002;
constexpr Wparam MK_SHIFT = 0x0004;
constexpr Wparam MK_CONTROL = 0x0008;
constexpr Wparam MK_MBUTTON = 0x0010;

// WM_SETCURSOR lParam low word: the mouse is in the client area.
constexpr std::uint16_t HTCLIENT = 1;

// WM_KEYDOWN/WM_KEYUP lParam bits: bit 30 the key was already down (auto-repeat),
// bit 31 the key is being released.
constexpr Lparam kKeyWasDown = 0x40000000;
constexpr Lparam kKeyReleased = static_cast<Lparam>(0x80000000u);

// Virtual-key codes. Letters and digits are their upper-case ASCII codes ('A', '0').
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_CANCEL = 0x03;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_CLEAR = 0x0C;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_SELECT = 0x29;
constexpr int VK_PRINT = 0x2A;
constexpr int VK_SNAPSHOT = 0x2C;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_HELP = 0x2F;
constexpr int VK_NUMPAD0 = 0x60;
constexpr int VK_NUMPAD9 = 0x69;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SEPARATOR = 0x6C;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
// The key that types '=' and '+' on the US and French layouts alike.
constexpr int VK_OEM_PLUS = 0xBB;

// A window's message handler: (window, message, wParam, lParam) -> result.
using WindowProc = std::function<Lresult(Hwnd, unsigned, Wparam, Lparam)>;

struct CreateParams {
  std::string_view title{};    // Windows-1252
  Hwnd parent{};               // the null handle for a top-level window
  Rect bounds{};               // in the parent's client coordinates
  std::intptr_t userData = 0;  // readable from WM_CREATE on
  bool visible = true;
};

// Creates a window: sends WM_CREATE (a handler result of -1 cancels the creation and gives the
// null handle), then WM_SIZE with the client size. A null proc means DefWindowProc.
PLATFORM_API Hwnd CreateWindow(WindowProc proc, const CreateParams& params = {});
// Sends WM_DESTROY to the window, then to its children (parents before children), kills their
// timers, drops their queued messages, releases focus and capture. False for an unknown window
// or one already being destroyed.
PLATFORM_API bool DestroyWindow(Hwnd window);
PLATFORM_API bool IsWindow(Hwnd window);
// Replaces the handler (subclassing); returns the old one.
PLATFORM_API WindowProc SetWindowProc(Hwnd window, WindowProc proc);
// Handling of messages a handler leaves alone: WM_CLOSE destroys the window, WM_SETCURSOR over
// the client area sets the arrow; the rest gives 0.
PLATFORM_API Lresult DefWindowProc(Hwnd window, unsigned message, Wparam wParam, Lparam lParam);

PLATFORM_API Hwnd GetParent(Hwnd window);
PLATFORM_API std::intptr_t GetWindowUserData(Hwnd window);
// Returns the previous value.
PLATFORM_API std::intptr_t SetWindowUserData(Hwnd window, std::intptr_t data);
PLATFORM_API std::string GetWindowText(Hwnd window);
PLATFORM_API bool SetWindowText(Hwnd window, std::string_view text);

// Client rectangle: left and top are 0.
PLATFORM_API bool GetClientRect(Hwnd window, Rect* rect);
// The window's outer rectangle (its caption and frame included) in screen coordinates, as the
// system gives it.
PLATFORM_API bool GetWindowRect(Hwnd window, Rect* rect);
// Moves and sizes the window, in its parent's client coordinates (the screen's for a top-level
// window); WM_SIZE follows when the size changed.
PLATFORM_API bool MoveWindow(Hwnd window, int x, int y, int width, int height, bool repaint);
PLATFORM_API bool ShowWindow(Hwnd window, bool show);
PLATFORM_API bool IsWindowVisible(Hwnd window);

// Painting. An invalid window gets WM_PAINT: headless, when no posted message waits (as in
// Windows, paint comes last); under Qt, when Qt repaints the widget. DispatchMessage validates
// the window after WM_PAINT returns, so a handler that draws nothing is not asked again.
// rect null: the whole client area.
PLATFORM_API bool InvalidateRect(Hwnd window, const Rect* rect, bool erase);
PLATFORM_API bool ValidateRect(Hwnd window, const Rect* rect);
// The bounding rectangle of the area to repaint; false when the window is valid.
PLATFORM_API bool GetUpdateRect(Hwnd window, Rect* rect);
// Sends WM_PAINT now when the window is invalid.
PLATFORM_API void UpdateWindow(Hwnd window);

// Focus: SetFocus sends WM_KILLFOCUS to the old window (wParam the new one) and WM_SETFOCUS
// to the new one (wParam the old one), and returns the old one. Handles travel in a wParam as
// their low 16 bits; window handles never exceed 0xFFFF.
PLATFORM_API Hwnd SetFocus(Hwnd window);
PLATFORM_API Hwnd GetFocus();
constexpr Wparam HwndToWparam(Hwnd window) { return static_cast<Wparam>(window.value); }
constexpr Hwnd WparamToHwnd(Wparam w) { return Hwnd(w); }

// Messages.
struct Msg {
  Hwnd hwnd;
  unsigned message = WM_NULL;
  Wparam wParam = 0;
  Lparam lParam = 0;
  std::uint32_t time = 0;  // GetTickCount() when posted
};

constexpr unsigned PM_NOREMOVE = 0x0000;
constexpr unsigned PM_REMOVE = 0x0001;

// Calls the window's handler now and returns its result; 0 for an unknown window.
PLATFORM_API Lresult SendMessage(Hwnd window, unsigned message, Wparam wParam, Lparam lParam);
// Appends to the queue (one queue for all windows, first in first out in posting order).
// A null window posts a message of the program itself. False for an unknown window.
PLATFORM_API bool PostMessage(Hwnd window, unsigned message, Wparam wParam, Lparam lParam);
PLATFORM_API void PostQuitMessage(int exitCode);
// The first queued message for window (any window when null) whose number lies in
// [first, last] (every number when both are 0); PM_REMOVE takes it out of the queue.
PLATFORM_API bool PeekMessage(Msg* msg, Hwnd window, unsigned first, unsigned last, unsigned flags);
// Takes the next message, waiting for one; false on WM_QUIT. Headless there is nothing to wait
// for: false as well when the queue is empty (msg->message is then WM_NULL).
PLATFORM_API bool GetMessage(Msg* msg, Hwnd window, unsigned first, unsigned last);
// Waits until a message may be queued; false when none can come (headless).
PLATFORM_API bool WaitMessage();
PLATFORM_API Lresult DispatchMessage(const Msg& msg);
// Drops every queued message of window whose number lies in [first, last] (every number when
// both are 0); returns how many were dropped.
PLATFORM_API int RemoveQueuedMessages(Hwnd window, unsigned first = 0, unsigned last = 0);

}  // namespace platform
