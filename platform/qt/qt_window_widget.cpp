/*
 * Joins Qt widgets to the platform's Windows-style windows: a WindowWidget creates a platform
 * window in its constructor and turns Qt events into messages for that window's handler. Keys and
 * buttons are posted and handled later, while painting and the cursor query run the handler at
 * once. Visibility, geometry and focus are only noted in the platform's records. hwnd_ is the link
 * between the two sides; once it is empty, the event handlers send nothing more.
 */
#include "platform/qt_window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/cursor.h"
#include "platform/qt_backend.h"
#include "qt_backend_impl.h"

namespace platform::qt {
namespace {

struct KeyMap {
  int qt;
  int vk;
};
// Several Qt keys may share a code: Backtab is Tab with Shift held, and the keypad's Enter is the
// same key as Return to Windows.
constexpr KeyMap kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},      {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},      {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},      {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Select, VK_SELECT},    {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Help, VK_HELP},        {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
};

// Keys of the main block whose code is that of the key that types them on a French keyboard:
// '-' is on its '6' key, '=' and '+' on the key of code 0xBB (also the US one).
constexpr KeyMap kTouchesFrancaises[] = {
    {Qt::Key_Minus, '6'}, {Qt::Key_Equal, VK_OEM_PLUS}, {Qt::Key_Plus, VK_OEM_PLUS},
};

// Keys of the numeric keypad that have their own codes.
constexpr KeyMap kKeypad[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},      {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
};

// Qt gives the buttons held after the event, so a press includes its own button and a release
// leaves it out, as Windows does.
Wparam MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  Wparam w = 0;
  if (buttons & Qt::LeftButton) w |= MK_LBUTTON;
  if (buttons & Qt::RightButton) w |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) w |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) w |= MK_SHIFT;
  if (mods & Qt::ControlModifier) w |= MK_CONTROL;
  return w;
}

// Positions left of or above the widget are negative during a drag. The casts keep the low 16
// bits, so x = -5 is packed as 0xFFFB and reads as -5 again when the half is taken as signed.
Lparam MousePoint(const QMouseEvent* e) {
  QPoint p = e->position().toPoint();
  return MakeLong(static_cast<std::uint16_t>(static_cast<std::int16_t>(p.x())),
                  static_cast<std::uint16_t>(static_cast<std::int16_t>(p.y())));
}

// The message for a button going down (0), up (1) or double-clicked (2).
unsigned ButtonMessage(Qt::MouseButton button, int kind) {
  // Windows numbers the three messages of a button in a row: WM_LBUTTONDOWN is 0x0201, so kind 1
  // gives 0x0202, WM_LBUTTONUP.
  switch (button) {
    case Qt::LeftButton: return WM_LBUTTONDOWN + static_cast<unsigned>(kind);
    case Qt::RightButton: return WM_RBUTTONDOWN + static_cast<unsigned>(kind);
    case Qt::MiddleButton: return WM_MBUTTONDOWN + static_cast<unsigned>(kind);
    // WM_NULL is zero, which the callers take as "post nothing".
    default: return WM_NULL;
  }
}

// Climbs past plain Qt widgets and detached windows to the first one with a handle. An empty
// result makes the new window a top-level one.
Hwnd NearestWindow(QWidget* parent) {
  for (QWidget* w = parent; w; w = w->parentWidget())
    if (auto* ww = dynamic_cast<WindowWidget*>(w); ww && ww->hwnd()) return ww->hwnd();
  return Hwnd();
}

}  // namespace

// The keypad is tried first because '+' and '-' are in two tables: '+' gives VK_ADD there and
// VK_OEM_PLUS on the main block. Keypad keys without a code of their own, such as Enter, go on to
// the general tables. 0 means that no code is known; keyPressEvent then still sends the text.
int VirtualKeyFromQt(int qtKey, bool keypad) {
  if (keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return VK_NUMPAD0 + (qtKey - Qt::Key_0);
    for (const KeyMap& k : kKeypad)
      if (k.qt == qtKey) return k.vk;
  }
  // Qt and Windows both number these keys by their ASCII character, so the value passes unchanged.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // The function keys are consecutive on both sides: F5 gives VK_F1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
  for (const KeyMap& k : kTouchesFrancaises)
    if (k.qt == qtKey) return k.vk;
  for (const KeyMap& k : kKeys)
    if (k.qt == qtKey) return k.vk;
  return 0;
}

WindowWidget::WindowWidget(WindowProc proc, QWidget* parent, std::intptr_t userData) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt reports moves only while a button is held, and the handler could not set
  // the cursor as the mouse passes over.
  setMouseTracking(true);
  QRect g = geometry();
  // Created hidden, since the Show event reports visibility later. Right and bottom are one past
  // the last pixel, while QRect::right() is the last one itself: left 10 and width 100 give 110,
  // not 109.
  hwnd_ = CreateWindow(std::move(proc),
                       CreateParams{.title = {},
                                    .parent = NearestWindow(parent),
                                    .bounds = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()},
                                    .userData = userData,
                                    .visible = false});
  if (hwnd_) RegisterWidget(hwnd_, this);
}

WindowWidget::~WindowWidget() {
  // hwnd_ is emptied first, so code that reaches this widget during DestroyWindow finds no window.
  // The registration also goes before the window, so the handle no longer leads to a
  // half-destroyed widget.
  if (Hwnd h = std::exchange(hwnd_, Hwnd())) {
    UnregisterWidget(h);
    DestroyWindow(h);
  }
}

// Drops the link without destroying anything: the destructor then leaves both the registration and
// the window alone.
void WindowWidget::Detach() { hwnd_ = Hwnd(); }

bool WindowWidget::event(QEvent* e) {
  // Tab is a key for the handler, not a move to the next widget.
  if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      // Accepting the ShortcutOverride tells Qt that the key is wanted as a plain key press, which
      // follows as its own event, instead of as a shortcut.
      if (e->type() == QEvent::KeyPress) keyPressEvent(k);
      else e->accept();
      return true;
    }
  }
  if (hwnd_ && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
    // Mirror Qt's visibility into the platform without calling Qt back.
    NoteVisible(hwnd_, e->type() == QEvent::Show);
  }
  return QWidget::event(e);
}

void WindowWidget::paintEvent(QPaintEvent* e) {
  if (!hwnd_) return;
  QRect q = e->rect();
  Rect area{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
  QPainter painter(this);
  const PaintHook& hook = CurrentPaintHook();
  if (DispatchBlocked()) {
    // What the window showed stands in meanwhile; its handler paints once dispatching may run
    // again (a window first shown meanwhile has nothing to show before that).
    if (hook.whileBusy) hook.whileBusy(hwnd_, painter, area);
    if (QtBackend* b = Instance()) b->RepaintLater(this);
    return;
  }
  // Noted before the message goes out, so that the handler finds this area marked for painting.
  NoteInvalid(hwnd_, area);
  // The handler may destroy or detach the window, so the end hook gets the handle as it was
  // before.
  Hwnd h = hwnd_;
  if (hook.begin) hook.begin(h, painter, area);
  // Dispatched directly, not posted, because the painter lives only until this event returns. The
  // begin hook receives it before the handler runs, and the end hook finishes with it.
  DispatchMessage(Msg{h, WM_PAINT, 0, 0, GetTickCount()});
  if (hook.end) hook.end(h);
}

// A move and a resize both report the whole rectangle, with right and bottom exclusive as in the
// constructor.
void WindowWidget::NoteGeometry() {
  if (!hwnd_) return;
  QRect g = geometry();
  NoteWindowRect(hwnd_, Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
}

void WindowWidget::resizeEvent(QResizeEvent*) { NoteGeometry(); }

void WindowWidget::moveEvent(QMoveEvent*) { NoteGeometry(); }

void WindowWidget::keyPressEvent(QKeyEvent* e) {
  if (!hwnd_) return;
  int vk = VirtualKeyFromQt(e->key(), e->modifiers().testFlag(Qt::KeypadModifier));
  // Packed as Windows does: a repeat count of 1 in the low word, the scan code in bits 16 to 23,
  // and the "was down" bit for auto-repeat. Scan code 0x1E on a first press gives 0x001E0001.
  Lparam flags = 1 | (static_cast<Lparam>(e->nativeScanCode() & 0xFF) << 16) | (e->isAutoRepeat() ? kKeyWasDown : 0);
  if (vk) {
    // The key state changes at once, while the message waits in the queue.
    NoteKey(vk, true);
    PostMessage(hwnd_, WM_KEYDOWN, static_cast<Wparam>(vk), flags);
  }
  // Ctrl with a letter types its control character (1 for A ... 26 for Z), whatever text the
  // toolkit gives; AltGr, which some systems report as Ctrl+Alt, keeps its character.
  const Qt::KeyboardModifiers mods = e->modifiers();
  // Ctrl+C thus posts WM_KEYDOWN for 'C' and then WM_CHAR with 3.
  if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier) && e->key() >= Qt::Key_A &&
      e->key() <= Qt::Key_Z) {
    PostMessage(hwnd_, WM_CHAR, static_cast<Wparam>(e->key() - Qt::Key_A + 1), flags);
  } else {
    // One press can carry several characters, each getting its own WM_CHAR after the key-down;
    // arrows and the like carry none.
    for (QChar c : e->text()) {
      char16_t u = c.unicode();
      if (u == 0x7F || u == 0) continue;  // Delete is a key, not a character
      PostMessage(hwnd_, WM_CHAR, UnicodeToCp1252(u), flags);
    }
  }
  // Stops Qt from offering the key to the parent widget, which would post it again if it is a
  // WindowWidget too.
  e->accept();
}

void WindowWidget::keyReleaseEvent(QKeyEvent* e) {
  if (!hwnd_ || e->isAutoRepeat()) return;  // Windows repeats key-downs only
  int vk = VirtualKeyFromQt(e->key(), e->modifiers().testFlag(Qt::KeypadModifier));
  if (!vk) return;
  NoteKey(vk, false);
  // A key-up carries both the "was down" and the "released" bit in Windows.
  Lparam flags = 1 | (static_cast<Lparam>(e->nativeScanCode() & 0xFF) << 16) | kKeyWasDown | kKeyReleased;
  PostMessage(hwnd_, WM_KEYUP, static_cast<Wparam>(vk), flags);
  e->accept();
}

void WindowWidget::mousePressEvent(QMouseEvent* e) {
  if (unsigned m = ButtonMessage(e->button(), 0); hwnd_ && m)
    PostMessage(hwnd_, m, MouseFlags(e->buttons(), e->modifiers()), MousePoint(e));
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (unsigned m = ButtonMessage(e->button(), 1); hwnd_ && m)
    PostMessage(hwnd_, m, MouseFlags(e->buttons(), e->modifiers()), MousePoint(e));
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt sends this in place of the second press, so the handler sees down, up, double-click, up.
  // The base version would call mousePressEvent and add a button-down.
  if (unsigned m = ButtonMessage(e->button(), 2); hwnd_ && m)
    PostMessage(hwnd_, m, MouseFlags(e->buttons(), e->modifiers()), MousePoint(e));
}

void WindowWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!hwnd_) return;
  // The WM_SETCURSOR handler may destroy the window and this widget, so the rest works on a copy
  // of the handle and checks it again.
  Hwnd h = hwnd_;
  // As in Windows, a window that holds the capture keeps the cursor it set.
  if (!DispatchBlocked() && !GetCapture()) SendMessage(h, WM_SETCURSOR, HwndToWparam(h), MakeLong(HTCLIENT, WM_MOUSEMOVE));
  if (IsWindow(h)) PostMouseMove(h, MouseFlags(e->buttons(), e->modifiers()), MousePoint(e));
}

void WindowWidget::focusInEvent(QFocusEvent* e) {
  if (hwnd_) NoteFocus(hwnd_);
  QWidget::focusInEvent(e);
}

void WindowWidget::focusOutEvent(QFocusEvent* e) {
  // If another window has already taken the platform's focus, it is left alone.
  if (hwnd_ && GetFocus() == hwnd_) {
    // Qt may still name this widget when the whole application loses the focus. That case, a plain
    // Qt widget and no widget at all each leave the platform without a focused window.
    auto* next = dynamic_cast<WindowWidget*>(QApplication::focusWidget());
    NoteFocus(next && next != this ? next->hwnd() : Hwnd());
  }
  QWidget::focusOutEvent(e);
}

void WindowWidget::closeEvent(QCloseEvent* e) {
  // Refusing keeps Qt from hiding the window by itself; the handler decides when it gets WM_CLOSE.
  e->ignore();
  if (hwnd_) PostMessage(hwnd_, WM_CLOSE, 0, 0);
}

}  // namespace platform::qt
