/*
 * Declares the Qt side of the platform backend and the pump that drives it. The pump receives an
 * event from Qt's loop and calls DispatchQueue, while the private flags keep pump events, input
 * collection and menu refreshes from piling up or nesting.
 */
#pragma once

#include <QCursor>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <vector>

#include "platform/backend.h"

class QApplication;

namespace platform::qt {

class WindowWidget;

// Posted to itself to dispatch the platform's queue from Qt's loop.
class Pump : public QObject {
 public:
  using QObject::QObject;
  // Handles the pump's own event type and leaves the others to QObject.
  bool event(QEvent* e) override;
};

class QtBackend final : public Backend {
 public:
  explicit QtBackend(QApplication& app);
  ~QtBackend() override;

  std::uint32_t TickCount() override;
  std::uint32_t TimeOfDayHundredths() override;
  void Wait(std::uint32_t ms) override;
  bool WaitForMessage() override;
  void CollectInput() override;
  void QueueChanged() override;
  void TimersChanged() override;

  int ShowMessageBox(Hwnd owner, std::string_view text, std::string_view title, unsigned style) override;
  unsigned ShowPopupMenu(Hmenu menu, unsigned flags, Point screen, Hwnd owner) override;

  std::int16_t KeyState(int virtualKey) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  int SystemMetric(int index) override;
  void Beep(unsigned type) override;
  Point CursorPosition() override;
  void MoveCursor(Point screen) override;
  Point ClientOrigin(Hwnd window) override;
  Rect WindowScreenRect(Hwnd window) override;

  void WindowMoved(Hwnd, const Rect&) override;
  void WindowShown(Hwnd, bool) override;
  void WindowTextChanged(Hwnd) override;
  void WindowInvalidated(Hwnd, const Rect&) override;
  void WindowDestroyed(Hwnd) override;
  void FocusChanged(Hwnd) override;
  void CaptureChanged(Hwnd) override;
  void CursorChanged(Hcursor) override;
  void CursorCreated(Hcursor, const CursorImage&) override;
  void CursorDestroyed(Hcursor) override;
  void MenuChanged(Hmenu) override;
  void MenuDestroyed(Hmenu) override;
  void WindowMenuChanged(Hwnd) override;

  void DispatchQueue();
  void RepaintLater(WindowWidget* widget);
  void ApplyCursor();
  QCursor CursorFor(Hcursor cursor) const;
  void RefreshMirrors();

  // Its destruction also deletes the backend, so the backend must not be deleted separately.
  Pump* pump = nullptr;  // child of the application
  QTimer* timer = nullptr;  // child of pump

 private:
  QElapsedTimer clock_;
  // True from the posting of a pump event until DispatchQueue starts.
  bool pumpPosted_ = false;
  bool collecting_ = false;
  bool mirrorsPosted_ = false;
  // True while this backend has an entry on Qt's override cursor stack.
  bool overrideActive_ = false;
  // Widgets whose repaint waits for the end of a dispatch block; a deleted one reads as null and
  // is skipped.
  std::vector<QPointer<WindowWidget>> repaintAfterWait_;
  // Program-made cursors by handle value, from CursorCreated until CursorDestroyed.
  std::map<std::uint32_t, QCursor> cursors_;
};

// Null before Install and after the pump is gone.
QtBackend* Instance();
// Widgets by platform window.
void RegisterWidget(Hwnd window, WindowWidget* widget);
void UnregisterWidget(Hwnd window);

}  // namespace platform::qt
