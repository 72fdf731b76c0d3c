/*
 * Runs the platform layer on Qt: each platform window maps to a Qt widget, and the calls made on
 * the backend become operations on widgets, menus, cursors and timers. Posted messages travel from
 * QueueChanged, which posts one event to the pump object, to DispatchQueue, which empties the
 * queue from inside Qt's loop. Timers follow a similar path through a single-shot QTimer armed for
 * the next due tick. While a DispatchBlock is in force no queued message is dispatched here, and
 * the work resumes through QueueChanged. Install must run before the rest, since it creates the
 * single backend that Instance returns.
 */
#include "platform/qt_backend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QEventLoop>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QWindow>
#include <utility>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/qt_window_widget.h"
#include "platform/window.h"
#include "qt_backend_impl.h"
#include "qt_menu_mirror.h"
#include "qt_window_paint.h"

namespace platform::qt {
namespace {

// Created by Install and deleted when the pump is destroyed, which happens with the application
// that owns it.
QtBackend* instance = nullptr;
PaintHook paintHook;

// The QPointer turns null when Qt deletes a widget, so a stale entry gives a null lookup instead
// of a dangling pointer.
std::map<std::uint32_t, QPointer<WindowWidget>>& Widgets() {
  static std::map<std::uint32_t, QPointer<WindowWidget>> widgets;
  return widgets;
}

// A type number reserved through Qt, so the pump's event cannot be mistaken for another registered
// one.
const QEvent::Type kPumpEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

WindowWidget* WidgetOf(Hwnd window) { return WindowWidget::FromHwnd(window); }

struct ButtonText {
  int id;
  const char* utf8;
};
constexpr ButtonText kButtons[] = {
    {IDOK, "OK"},        {IDCANCEL, "Annuler"}, {IDABORT, "Abandonner"}, {IDRETRY, "Réessayer"},
    {IDIGNORE, "Ignorer"}, {IDYES, "Oui"},      {IDNO, "Non"},
};

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// CR, LF and CR LF all break a line.
QString BoxText(std::string_view cp1252) {
  QString s = ToQString(cp1252);
  // The pair must go first: "a\r\nb" becomes "a\nb", whereas replacing the lone CR first would
  // leave two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QCursor MonochromeCursor(const CursorImage& img) {
  // Rows are padded to whole 16-bit words: a width of 17 gives (17 + 15) / 16 * 2 = 4 bytes per
  // row.
  int stride = (img.width + 15) / 16 * 2;
  QImage bitmap(img.width, img.height, QImage::Format_Mono);
  QImage mask(img.width, img.height, QImage::Format_Mono);
  bitmap.fill(0);
  mask.fill(0);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // The leftmost pixel is the high bit of its byte: x = 10 reads byte 1 of the row, bit 5.
      int byte = y * stride + x / 8, bit = 7 - x % 8;
      bool a = (img.andPlane[byte] >> bit) & 1, o = (img.xorPlane[byte] >> bit) & 1;
      // Qt: mask 1 bitmap 1 black, mask 1 bitmap 0 white, mask 0 bitmap 0 clear, 0/1 inverted.
      mask.setPixel(x, y, a ? 0 : 1);
      // With the AND bit clear, XOR 0 gives black and XOR 1 white; with it set, XOR 0 leaves the
      // screen as it is and XOR 1 inverts it.
      bitmap.setPixel(x, y, a ? (o ? 1 : 0) : (o ? 0 : 1));
    }
  }
  return QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), img.xHotSpot, img.yHotSpot);
}

}  // namespace

bool Pump::event(QEvent* e) {
  if (e->type() != kPumpEvent) return QObject::event(e);
  // The test matters because the pump exists before Install has stored the new backend in
  // instance.
  if (instance) instance->DispatchQueue();
  return true;
}

QtBackend* Instance() { return instance; }

void RegisterWidget(Hwnd window, WindowWidget* widget) { Widgets()[window.value] = widget; }
void UnregisterWidget(Hwnd window) { Widgets().erase(window.value); }

WindowWidget* WindowWidget::FromHwnd(Hwnd window) {
  auto it = Widgets().find(window.value);
  return it == Widgets().end() ? nullptr : it->second.data();
}

QtBackend::QtBackend(QApplication& app) {
  clock_.start();
  pump = new Pump(&app);
  timer = new QTimer(pump);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  // The timer is single-shot, so after the due ticks are posted it has to be armed again for the
  // next one.
  QObject::connect(timer, &QTimer::timeout, pump, [this] {
    PostDueTimers(TickCount());
    TimersChanged();
  });
  // Qt emits destroyed before it deletes the pump's children. The backend is uninstalled first,
  // then instance is cleared before the deletion, so neither still leads to the object being
  // deleted.
  QObject::connect(pump, &QObject::destroyed, [] {
    InstallBackend(nullptr);
    delete std::exchange(instance, nullptr);
  });
}

QtBackend::~QtBackend() = default;

// Milliseconds since construction, cut to 32 bits, so the count wraps after about 49.7 days. Code
// that compares two ticks subtracts them and reads the difference as signed.
std::uint32_t QtBackend::TickCount() { return static_cast<std::uint32_t>(clock_.elapsed()); }

std::uint32_t QtBackend::TimeOfDayHundredths() {
  return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 10);
}

// Sleeps while Qt keeps running, with user input held back and the platform queue blocked. The
// remaining time is computed again after each loop, so an early wake-up does not shorten the wait.
// The signed difference survives the wrap: from tick 0xFFFFFFF0 a wait of 32 ends at 0x10, and the
// subtraction still gives 32.
void QtBackend::Wait(std::uint32_t ms) {
  DispatchBlock block;
  std::uint32_t deadline = TickCount() + ms;
  for (;;) {
    auto left = static_cast<std::int32_t>(deadline - TickCount());
    if (left <= 0) break;
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  }
}

bool QtBackend::WaitForMessage() {
  // Any Qt event ends this wait, not just one that queues a message, so the caller has to look at
  // the queue again.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return true;
}

void QtBackend::CollectInput() {
  // Not from inside a paint, nor recursively: Qt forbids the one and the other would nest.
  if (collecting_ || PaintingWindow()) return;
  collecting_ = true;
  {
    // Qt's events may add messages to the queue, but the block keeps them from being dispatched
    // here. The inner scope ends the block while collecting_ is still set.
    DispatchBlock block;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::ExcludeSocketNotifiers);
  }
  collecting_ = false;
}

void QtBackend::QueueChanged() {
  if (!DispatchBlocked() && !repaintAfterWait_.empty()) {
    // The list is swapped for an empty one before the loop, so a widget added meanwhile lands in
    // the new list and the iteration stays valid.
    for (auto& w : std::exchange(repaintAfterWait_, {}))
      if (w) w->update();
  }
  // One pump event at most is pending: ten messages posted in a row cause a single dispatch.
  if (pumpPosted_ || QueuedMessageCount() == 0) return;
  pumpPosted_ = true;
  QCoreApplication::postEvent(pump, new QEvent(kPumpEvent));
}

void QtBackend::DispatchQueue() {
  // Cleared before the handlers run, so that QueueChanged can post a new event meanwhile, for
  // instance when a handler opens a message box with its own loop.
  pumpPosted_ = false;
  if (DispatchBlocked()) return;  // the end of the block posts again
  // Only what was queued now, so that Qt's own events interleave with a busy queue.
  std::size_t n = QueuedMessageCount();
  Msg m;
  // Handlers can remove messages or start a block, so both the block and the result of the peek
  // are checked on each turn.
  for (std::size_t i = 0; i < n && !DispatchBlocked(); ++i) {
    if (!PeekQueuedMessage(&m, Hwnd(), 0, 0, PM_REMOVE)) break;
    if (m.message == WM_QUIT) {
      // The exit code travels in 16 bits and gets its sign back here: 0xFFFF exits with -1.
      QCoreApplication::exit(static_cast<std::int16_t>(m.wParam));
      continue;
    }
    DispatchMessage(m);
  }
  // Messages beyond the counted ones get a new pump event, behind the events Qt already has
  // waiting.
  QueueChanged();
}

void QtBackend::TimersChanged() {
  auto next = NextTimerDue();
  if (!next) {
    timer->stop();
    return;
  }
  // Signed, so a tick already overdue gives a negative number, which is raised to 0 and fires on
  // the next turn of Qt's loop. Starting a running timer replaces its former delay.
  auto left = static_cast<std::int32_t>(*next - TickCount());
  timer->start(std::max(0, left));
}

int QtBackend::ShowMessageBox(Hwnd owner, std::string_view text, std::string_view title, unsigned style) {
  QWidget* parent = WidgetOf(owner);
  // The box is attached to the top-level widget that contains the owner; without a widget it has
  // no parent and blocks the whole application.
  if (parent) parent = parent->window();
  QMessageBox box(IconOf(style), BoxText(title), BoxText(text), QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  if (style & (MB_TASKMODAL | MB_SYSTEMMODAL) || !parent) box.setWindowModality(Qt::ApplicationModal);
  // Action roles keep the buttons in the Windows order and give Qt no escape button to guess:
  // Escape answers Cancel, or the only button, and does nothing otherwise, as in Windows.
  std::vector<int> ids = MessageBoxButtons(style);
  int defaultId = MessageBoxDefaultButton(style);
  // Stays 0 when there are several buttons and none is Cancel, as with Yes and No; no escape
  // button is then set.
  int escapeId = ids.size() == 1 ? ids.front() : 0;
  for (int id : ids)
    if (id == IDCANCEL) escapeId = IDCANCEL;
  std::vector<std::pair<QAbstractButton*, int>> buttons;
  for (int id : ids) {
    for (const ButtonText& b : kButtons) {
      if (b.id != id) continue;
      QPushButton* button = box.addButton(QString::fromUtf8(b.utf8), QMessageBox::ActionRole);
      buttons.emplace_back(button, id);
      if (id == defaultId) box.setDefaultButton(button);
      if (id == escapeId) box.setEscapeButton(button);
    }
  }
  box.exec();
  // The answer is found by button pointer. If the box closes without a recorded click, the escape
  // answer is given, or the default one when there is none.
  for (auto& [button, id] : buttons)
    if (box.clickedButton() == button) return id;
  return escapeId ? escapeId : defaultId;
}

// Runs the menu to its end and returns the number stored in the chosen action, or 0 when it is
// dismissed.
unsigned QtBackend::ShowPopupMenu(Hmenu menu, unsigned, Point screen, Hwnd) {
  QMenu popup;
  FillMenu(&popup, menu, Hwnd(), 0);
  QAction* chosen = popup.exec(QPoint(screen.x, screen.y));
  return chosen ? chosen->data().toUInt() : 0;
}

// Joins the key state noted by the platform with what Qt reports now for modifiers and mouse
// buttons; either source is enough to count as down. Down is the high bit alone, so the result is
// negative.
std::int16_t QtBackend::KeyState(int virtualKey) {
  bool down = IsKeyDown(NotedKeyState(virtualKey));
  Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers() | QGuiApplication::keyboardModifiers();
  Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  switch (virtualKey) {
    case VK_SHIFT: down = down || mods.testFlag(Qt::ShiftModifier); break;
    case VK_CONTROL: down = down || mods.testFlag(Qt::ControlModifier); break;
    case VK_MENU: down = down || mods.testFlag(Qt::AltModifier); break;
    case VK_LBUTTON: down = down || buttons.testFlag(Qt::LeftButton); break;
    case VK_RBUTTON: down = down || buttons.testFlag(Qt::RightButton); break;
    case VK_MBUTTON: down = down || buttons.testFlag(Qt::MiddleButton); break;
    default: break;
  }
  return down ? static_cast<std::int16_t>(0x8000) : 0;
}

Point QtBackend::CursorPosition() {
  const QPoint p = QCursor::pos();
  return Point{p.x(), p.y()};
}

void QtBackend::MoveCursor(Point screen) { QCursor::setPos(screen.x, screen.y); }

Point QtBackend::ClientOrigin(Hwnd window) {
  WindowWidget* w = WidgetOf(window);
  if (!w) return Backend::ClientOrigin(window);
  const QPoint p = w->mapToGlobal(QPoint(0, 0));
  return Point{p.x(), p.y()};
}

// The widget whose outline is the window's: a frame that holds it as its client (a main window
// with its menu bar, a captioned child) stands for it.
Rect QtBackend::WindowScreenRect(Hwnd window) {
  WindowWidget* w = WidgetOf(window);
  if (!w) return Backend::WindowScreenRect(window);
  QWidget* outer = w;
  while (!outer->isWindow() && outer->parentWidget() &&
         outer->parentWidget()->property(kFrameProperty).toBool())
    outer = outer->parentWidget();
  QRect r;
  // A top-level widget includes the system's frame; a child is measured by its own size, placed on
  // the screen.
  if (outer->isWindow()) {
    r = outer->frameGeometry();
  } else {
    r = QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
  }
  // QRect::right() is the last column inside, while Rect excludes its right edge: left 10 and
  // width 100 give 110, not 109.
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

int QtBackend::ScreenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().width() : 1024;
}

int QtBackend::ScreenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().height() : 768;
}

int QtBackend::SystemMetric(int index) {
  QStyle* style = QApplication::style();
  switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return style->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CYCAPTION: return style->pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CXICON:
    case SM_CYICON: return style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    case SM_CXFRAME:
    case SM_CYFRAME: return style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    case SM_CYMENU: {
      // A temporary bar with one entry is measured, so the height follows the current style and
      // font.
      QMenuBar bar;
      bar.addAction(QStringLiteral("M"));
      return bar.sizeHint().height();
    }
    default: return Backend::SystemMetric(index);
  }
}

void QtBackend::Beep(unsigned) { QApplication::beep(); }

void QtBackend::WindowMoved(Hwnd window, const Rect& r) {
  if (WindowWidget* w = WidgetOf(window)) w->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void QtBackend::WindowShown(Hwnd window, bool show) {
  if (WindowWidget* w = WidgetOf(window)) w->setVisible(show);
}

void QtBackend::WindowTextChanged(Hwnd window) {
  if (WindowWidget* w = WidgetOf(window)) w->setWindowTitle(ToQString(GetWindowText(window)));
}

void QtBackend::WindowInvalidated(Hwnd window, const Rect& r) {
  if (WindowWidget* w = WidgetOf(window)) w->update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void QtBackend::WindowDestroyed(Hwnd window) {
  if (WindowWidget* w = WidgetOf(window)) {
    w->Detach();
    w->hide();
    // Deletion is deferred because the window may be destroyed from within one of its widget's own
    // event handlers.
    w->deleteLater();
  }
  UnregisterWidget(window);
  ForgetWindowBacking(window);
}

void QtBackend::FocusChanged(Hwnd window) {
  if (WindowWidget* w = WidgetOf(window)) {
    // As in Windows, focusing a window activates its top-level window.
    if (w->isVisible() && !w->isActiveWindow()) w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
  } else if (!window) {
    // Focus held by an ordinary Qt widget, such as a dialog's field, is left alone.
    if (auto* focused = qobject_cast<QWidget*>(QApplication::focusWidget());
        focused && dynamic_cast<WindowWidget*>(focused))
      focused->clearFocus();
  }
}

void QtBackend::CaptureChanged(Hwnd window) {
  // The former grab is released first, and only if a platform widget holds it. A null window
  // therefore just ends the capture.
  if (QWidget* grabber = QWidget::mouseGrabber(); grabber && dynamic_cast<WindowWidget*>(grabber))
    grabber->releaseMouse();
  if (WindowWidget* w = WidgetOf(window); w && w->isVisible()) w->grabMouse();
}

QCursor QtBackend::CursorFor(Hcursor cursor) const {
  if (cursor == LoadCursor(IDC_IBEAM)) return Qt::IBeamCursor;
  if (cursor == LoadCursor(IDC_WAIT)) return Qt::WaitCursor;
  if (cursor == LoadCursor(IDC_CROSS)) return Qt::CrossCursor;
  if (cursor == LoadCursor(IDC_UPARROW)) return Qt::UpArrowCursor;
  if (cursor == LoadCursor(IDC_SIZEWE)) return Qt::SizeHorCursor;
  if (cursor == LoadCursor(IDC_SIZENS)) return Qt::SizeVerCursor;
  // Reached after the stock shapes; a null handle hides the cursor and an unknown one falls back
  // to the arrow.
  if (auto it = cursors_.find(cursor.value); it != cursors_.end()) return it->second;
  if (!cursor) return Qt::BlankCursor;
  return Qt::ArrowCursor;
}

// The hourglass covers the whole program; other cursors belong to the platform window that has
// the mouse (the capture window, else the one under the mouse).
void QtBackend::ApplyCursor() {
  Hcursor current = GetCursor();
  if (current == LoadCursor(IDC_WAIT)) {
    // Qt keeps override cursors on a stack. One entry is pushed, then changed in place, so the
    // single restore below is enough to remove it.
    if (overrideActive_) {
      QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      overrideActive_ = true;
    }
    return;
  }
  if (overrideActive_) {
    QGuiApplication::restoreOverrideCursor();
    overrideActive_ = false;
  }
  WindowWidget* target = WidgetOf(GetCapture());
  if (!target) target = dynamic_cast<WindowWidget*>(QApplication::widgetAt(QCursor::pos()));
  if (target) target->setCursor(CursorFor(current));
}

void QtBackend::CursorChanged(Hcursor) { ApplyCursor(); }

void QtBackend::CursorCreated(Hcursor cursor, const CursorImage& image) {
  cursors_[cursor.value] = MonochromeCursor(image);
}

void QtBackend::CursorDestroyed(Hcursor cursor) { cursors_.erase(cursor.value); }

// Merges a burst of changes into one refresh: adding twenty items in a row rebuilds the mirrors
// once, when Qt's loop runs again. The flag is cleared before the refresh, so a change made during
// it schedules another.
void QtBackend::MenuChanged(Hmenu) {
  if (mirrorsPosted_) return;
  mirrorsPosted_ = true;
  QMetaObject::invokeMethod(pump, [this] {
    mirrorsPosted_ = false;
    RefreshMirrors();
  }, Qt::QueuedConnection);
}

void QtBackend::MenuDestroyed(Hmenu menu) { MenuChanged(menu); }

void QtBackend::RefreshMirrors() { RefreshAllMirrors(); }

void QtBackend::WindowMenuChanged(Hwnd window) {
  WindowWidget* w = WidgetOf(window);
  if (!w) return;
  // Applies just to windows hosted in a QMainWindow, whose menuBar() creates the bar if it has
  // none.
  if (auto* main = qobject_cast<QMainWindow*>(w->window())) MirrorMenuBar(main->menuBar(), GetMenu(window), window);
}

// Keeps each widget once; QueueChanged asks for the repaints when dispatching is no longer
// blocked.
void QtBackend::RepaintLater(WindowWidget* widget) {
  for (auto& w : repaintAfterWait_)
    if (w == widget) return;
  repaintAfterWait_.emplace_back(widget);
}

void Install(QApplication& app) {
  // A second call keeps the existing backend and installs it again.
  if (!instance) instance = new QtBackend(app);
  InstallBackend(instance);
}

// False as well when another backend has replaced this one since Install.
bool Installed() { return instance != nullptr && &CurrentBackend() == instance; }

void SetPaintHook(PaintHook hook) { paintHook = std::move(hook); }

const PaintHook& CurrentPaintHook() { return paintHook; }

}  // namespace platform::qt
