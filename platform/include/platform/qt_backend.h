#pragma once

#include <functional>

#include "platform/export.h"
#include "platform/types.h"

class QApplication;
class QMenuBar;
class QPainter;

// The Qt backend of the platform. The program calls Install once, right after creating its
// QApplication; from then on Qt's event loop (app.exec(), QDialog::exec(), QMessageBox) drives
// the platform's queue and timers, message boxes are real QMessageBox boxes with French button
// captions, cursors are QCursors and menu models are mirrored to QMenuBar/QMenu/QAction.
// Windows that Qt shows are platform::qt::WindowWidget (platform/qt_window_widget.h).
//
// Waits (Sleep, WaitUntilTick) run a nested Qt loop that excludes user input and never
// dispatches the platform's queue, so a busy wait inside one message shows painted frames
// without re-entering a handler. PeekMessage and RemoveQueuedMessages first let Qt deliver
// pending input, which the widgets post to the queue, so that the engine can drop it.
namespace platform::qt {

// Installs the Qt backend for app (the headless backend returns when app is destroyed).
PLATFORM_API void Install(QApplication& app);
PLATFORM_API bool Installed();

// Painting: WindowWidget::paintEvent opens a QPainter on the widget, sets the window's update
// rectangle (GetUpdateRect) to the area Qt repaints, then
//   begin(hwnd, painter, area)  -- connect BeginPaint/GetDC of this window to painter;
//   WM_PAINT is dispatched       -- the handler draws through BeginPaint/EndPaint;
//   end(hwnd)                    -- the painter closes right after.
// While the program is inside a wait (DispatchBlocked()), WM_PAINT is not dispatched:
// whileBusy(hwnd, painter, area), when set, should draw what the window shows already (its
// backing image); otherwise the widget repaints normally once the wait is over.
struct PaintHook {
  std::function<void(Hwnd, QPainter&, const Rect&)> begin;
  std::function<void(Hwnd)> end;
  std::function<void(Hwnd, QPainter&, const Rect&)> whileBusy;
};
PLATFORM_API void SetPaintHook(PaintHook hook);
PLATFORM_API const PaintHook& CurrentPaintHook();

// Mirrors the menu model menu into bar; a chosen item posts WM_COMMAND (wParam its id, lParam 0)
// to target. The mirror follows every later change of the model; a null menu empties the bar.
// SetMenu(hwnd, menu) on a WindowWidget inside a QMainWindow does this for the main window's
// menu bar.
PLATFORM_API void MirrorMenuBar(QMenuBar* bar, Hmenu menu, Hwnd target);

}  // namespace platform::qt
