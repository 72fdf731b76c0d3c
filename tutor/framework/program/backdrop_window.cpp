/*
 * Covers the screen with a dark window and keeps the task's windows stacked in front of it.
 * Activation messages reach the backdrop's WindowProc, which shows it again and has
 * RangeDevantFond restore the order and pass the activation on. One registered pointer tells the
 * free functions which backdrop is in use.
 */
#include "framework/program/backdrop_window.h"

#include <QPointer>

#include "framework/base/icons.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/paint.h"

namespace velmaris {
namespace {

// QPointer becomes null by itself when the widget is destroyed, so FenetreFond does not return a
// dangling pointer.
QPointer<TBackdropWindow>& Fond() {
  static QPointer<TBackdropWindow> fond;
  return fond;
}

}  // namespace

TBackdropWindow* FenetreFond() { return Fond().data(); }
void FixeFenetreFond(TBackdropWindow* fond) { Fond() = fond; }

TBackdropWindow::TBackdropWindow(std::string_view titre) : TutorWindow(nullptr, GenreFenetre::Popup) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Keeps clicks and the Tab key from giving it the keyboard focus.
  setFocusPolicy(Qt::NoFocus);
  setWindowIcon(IconeQt(kIconeProgramme));
  platform::SetWindowText(hwnd(), titre);
  setGeometry(0, 0, platform::GetSystemMetrics(platform::SM_CXSCREEN),
              platform::GetSystemMetrics(platform::SM_CYSCREEN));
}

TBackdropWindow::~TBackdropWindow() {
  // Clears the registration only if it names this object, so destroying another backdrop leaves
  // the current one registered.
  if (FenetreFond() == this) FixeFenetreFond(nullptr);
  if (platform::Hwnd h = hwnd()) platform::DestroyWindow(h);
}

// Showing the window can bring it to the front, so the stacking is put right afterwards.
void TBackdropWindow::MontreDerriere() {
  showMaximized();
  RangeDevantFond(true);
}

void RangeDevantFond(bool activer) {
  if (TBackdropWindow* fond = FenetreFond()) fond->lower();
  TutorWindow* principale = FenetrePrincipale();
  if (!principale) return;
  QWidget* cadre = principale->QWidget::window();
  cadre->raise();
  // The windows the main window owns (dialogs, pages, the title) stay in front of it, and the
  // one shown last, a dialog that waits for an answer, keeps the activation.
  QWidget* active = cadre;
  // Each raise puts a window above the previous one, so the last visible window in the list ends
  // on top and becomes the candidate for activation.
  for (QWidget* w : FenetresDeTache()) {
    if (w == FenetreFond() || w == cadre || !w->isVisible()) continue;
    w->raise();
    active = w;
  }
  // If the top window refuses the focus, nothing is activated.
  if (activer && !(active->windowFlags() & Qt::WindowDoesNotAcceptFocus)) active->activateWindow();
}

platform::Lresult TBackdropWindow::WindowProc(unsigned message, platform::Wparam wParam,
                                              platform::Lparam lParam) {
  switch (message) {
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
      platform::FillRect(dc, ps.paint, platform::GetStockObject(platform::DKGRAY_BRUSH));
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    case platform::WM_ACTIVATEAPP:
      if (wParam != 0)
        MontreDerriere();
      else
        RenvoieActivation = 0;
      return 0;
    case platform::WM_ACTIVATE:
      if (wParam == platform::WA_INACTIVE) return 0;
      // Leaving the application sets the flag to 0. The first activation after that just sets it
      // back to 1; the next one is handed on.
      if (RenvoieActivation == 0) {
        RenvoieActivation = 1;
        return 0;
      }
      MontreDerriere();
      return 0;
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

}  // namespace velmaris
