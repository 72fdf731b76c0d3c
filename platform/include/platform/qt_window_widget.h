#pragma once

#include <QWidget>
#include <cstdint>
#include <string_view>

#include "platform/export.h"
#include "platform/window.h"

namespace platform::qt {

// A QWidget that owns a platform window and turns Qt's events into its messages, so that a
// Win16-style handler drives it:
//   resize and move   -> WM_SIZE (sent, when the size changed)
//   key press/release -> WM_KEYDOWN / WM_KEYUP (posted; wParam the VK_ code, lParam bit 30 on
//                        auto-repeat) and WM_CHAR for each character typed (posted, Windows-1252;
//                        Ctrl with a letter types 1..26); the keys are those of a French
//                        keyboard where layouts differ ('-' is the '6' key, '=' and '+' 0xBB)
//   mouse             -> WM_SETCURSOR (sent) then WM_MOUSEMOVE (posted; a move still waiting at
//                        the end of the queue is replaced), WM_[LRM]BUTTONDOWN/UP/DBLCLK
//                        (posted; wParam MK_ bits, lParam x and y as signed 16-bit words)
//   focus in/out      -> WM_SETFOCUS / WM_KILLFOCUS (sent)
//   close             -> WM_CLOSE (posted; DefWindowProc destroys the window)
//   paint             -> WM_PAINT through the paint hook (platform/qt_backend.h)
// The platform window's parent is the nearest WindowWidget among the widget's ancestors.
// DestroyWindow(hwnd()) hides the widget and deletes it later (so a widget whose window may be
// destroyed that way, by WM_CLOSE for one, must be created with new); deleting the widget destroys
// the platform window (WM_DESTROY reaches the handler from the widget's destructor, so a
// handler that uses a derived object must call DestroyWindow(hwnd()) in the derived
// destructor).
class PLATFORM_API WindowWidget : public QWidget {
 public:
  // WM_CREATE and the first WM_SIZE reach proc from inside the constructor.
  explicit WindowWidget(WindowProc proc, QWidget* parent = nullptr, std::intptr_t userData = 0);
  ~WindowWidget() override;

  Hwnd hwnd() const { return hwnd_; }
  static WindowWidget* FromHwnd(Hwnd window);

  // Called by the backend when the platform window is gone.
  void Detach();

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void NoteGeometry();
  Hwnd hwnd_;
};

// A Qt property that a widget holding one WindowWidget as its client (a frame with a caption or a
// menu bar around it) sets to true: the window's outer rectangle is the frame's.
inline constexpr char kFrameProperty[] = "platformFrame";

// The virtual-key code of a Qt key event, 0 when it has none.
PLATFORM_API int VirtualKeyFromQt(int qtKey, bool keypad);

}  // namespace platform::qt
