/*
 * Checks that what a window procedure paints reaches the pixels of its Qt widget, and how device
 * contexts and handles behave around the destruction of a window. Each test installs the Qt
 * backend and drawing before creating a widget, then either grabs the widget as an image or draws
 * through GetDC.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include "platform/device.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/paint.h"
#include "platform/qt_backend.h"
#include "platform/qt_drawing.h"
#include "platform/qt_window_widget.h"
#include "platform/window.h"
#include "reference_scene.h"

using namespace platform;

namespace {

Lresult PaintRed(Hwnd window, unsigned message, Wparam wParam, Lparam lParam) {
  if (message == WM_PAINT) {
    PaintStruct ps;
    Hdc dc = BeginPaint(window, &ps);
    Hbrush red = CreateSolidBrush(Rgb(255, 0, 0));
    // Larger than the 120 x 80 windows on purpose of coverage: clipping trims the fill to the
    // client area.
    FillRect(dc, Rect{0, 0, 1000, 1000}, red);
    DeleteObject(red);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

Lresult PaintNothing(Hwnd window, unsigned message, Wparam wParam, Lparam lParam) {
  if (message == WM_PAINT) {
    PaintStruct ps;
    // The pair is needed even with nothing to draw: in the Windows model it validates the window,
    // which would otherwise stay due for painting.
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

TEST(WindowPainting, BeginPaintDrawsIntoWhatTheWidgetShowsAndGetDcToo) {
  qt::Install(qt_test::Application());
  qt::InstallDrawing();
  auto* widget = new qt::WindowWidget(&PaintRed);
  widget->resize(120, 80);
  widget->show();
  QImage shown = widget->grab().toImage();
  EXPECT_EQ(shown.pixel(60, 40), qRgb(255, 0, 0));

  Hdc dc = GetDC(widget->hwnd());
  ASSERT_TRUE(dc);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 120);
  Hbrush blue = CreateSolidBrush(Rgb(0, 0, 255));
  FillRect(dc, Rect{0, 0, 10, 10}, blue);
  DeleteObject(blue);
  EXPECT_EQ(ReleaseDC(widget->hwnd(), dc), 1);
  // A null window stands for the whole screen, whose context is released with the same null
  // handle.
  Hdc screen = GetDC(Hwnd());
  EXPECT_GT(GetDeviceCaps(screen, LOGPIXELSX), 0);
  ReleaseDC(Hwnd(), screen);
  DestroyWindow(widget->hwnd());
}

TEST(WindowPainting, ANewWindowWithTheHandleOfADestroyedOneStartsBlank) {
  qt::Install(qt_test::Application());
  qt::InstallDrawing();
  headless::Reset();  // handles start again from the first
  auto* first = new qt::WindowWidget(&PaintRed);
  first->resize(120, 80);
  first->show();
  ASSERT_EQ(first->grab().toImage().pixel(60, 40), qRgb(255, 0, 0));
  const Hwnd handle = first->hwnd();
  DestroyWindow(handle);
  // The second reset makes the next window take the first handle again.
  headless::Reset();

  auto* second = new qt::WindowWidget(&PaintNothing);
  second->resize(120, 80);
  second->show();
  // Without this equality the white pixel below would prove nothing about remains of the red
  // window stored under the same handle.
  ASSERT_EQ(second->hwnd(), handle);
  EXPECT_EQ(second->grab().toImage().pixel(60, 40), qRgb(255, 255, 255));
  DestroyWindow(second->hwnd());
}

TEST(WindowPainting, AContextStillOpenWhenItsWindowGoesDrawsOnUntilReleased) {
  qt::Install(qt_test::Application());
  qt::InstallDrawing();
  auto* widget = new qt::WindowWidget(&PaintNothing);
  widget->resize(120, 80);
  widget->show();
  const Hwnd window = widget->hwnd();
  Hdc dc = GetDC(window);
  ASSERT_TRUE(dc);
  // The context is deliberately still held here: drawing and release must both succeed after this,
  // and only the release makes the handle unknown to LookupDC.
  DestroyWindow(window);
  EXPECT_TRUE(Rectangle(dc, 1, 1, 50, 50));
  EXPECT_EQ(ReleaseDC(window, dc), 1);
  EXPECT_FALSE(LookupDC(dc));
}
