/*
 * Shows the opening's title picture and tells the parent once it is painted. The constructor loads
 * the bitmap and derives the window's size and place from it. WM_PAINT then goes through
 * WindowProc to Paint, which draws the picture, frames it and posts the message that moves the
 * opening on.
 */
#include "framework/program/title_picture.h"

#include <algorithm>

#include "framework/base/private_messages.h"
#include "framework/base/program_resources.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/paint.h"

namespace velmaris {

TTitleBitmapWindow::TTitleBitmapWindow(TutorWindow* parent, std::uint16_t idBitmap)
    : TutorWindow(parent, GenreFenetre::Popup), Bitmap(ChargeBitmap(idBitmap)), parent_(parent) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  platform::BitmapInfo info{};
  if (Bitmap && platform::GetObject(Bitmap, &info)) {
    LargeurBitmap = info.width;
    HauteurBitmap = info.height;
  }
  // Without its picture the window still shows, as a small empty frame, and the opening goes
  // on once it has painted.
  const int l = std::max(LargeurBitmap, 2), h = std::max(HauteurBitmap, 2);
  // Half the spare width goes on each side: a 400 pixel picture on a 1024 pixel screen starts at
  // 312.
  const int x = (platform::GetSystemMetrics(platform::SM_CXSCREEN) - l) / 2;
  const int y = (platform::GetSystemMetrics(platform::SM_CYSCREEN) - h) / 2;
  setGeometry(x, y, l, h);
}

TTitleBitmapWindow::~TTitleBitmapWindow() {
  // The window goes first, so that no paint can select the bitmap once it is deleted.
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
  if (Bitmap) platform::DeleteObject(Bitmap);
}

void TTitleBitmapWindow::Paint() {
  platform::PaintStruct ps;
  const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
  // The border is taken from the window's rectangle: the picture shows inside it.
  const platform::Hdc memoire = platform::CreateCompatibleDC(dc);
  const platform::Hgdiobj avant = platform::SelectObject(memoire, Bitmap);
  // Two pixels smaller than the window each way: a 400 x 300 picture shows its first 398 columns
  // and 298 rows.
  platform::BitBlt(dc, 1, 1, width() - 2, height() - 2, memoire, 0, 0, platform::SRCCOPY);
  platform::SelectObject(memoire, avant);
  platform::DeleteDC(memoire);
  // The empty brush keeps Rectangle from filling over the picture just drawn.
  const platform::Hgdiobj brosse = platform::SelectObject(dc, platform::GetStockObject(platform::NULL_BRUSH));
  const platform::Hgdiobj stylo = platform::SelectObject(dc, platform::GetStockObject(platform::BLACK_PEN));
  platform::Rectangle(dc, 0, 0, width(), height());
  platform::SelectObject(dc, brosse);
  platform::SelectObject(dc, stylo);
  platform::EndPaint(hwnd(), &ps);
  // Posted, not sent: the parent handles it after this paint is over.
  if (parent_ && parent_->hwnd())
    platform::PostMessage(parent_->hwnd(), WM_ETAPEDEMARRAGE, 2, 0);
}

platform::Lresult TTitleBitmapWindow::WindowProc(unsigned message, platform::Wparam wParam,
                                                 platform::Lparam lParam) {
  if (message == platform::WM_PAINT) {
    Paint();
    return 0;
  }
  return DefaultProc(message, wParam, lParam);
}

}  // namespace velmaris
