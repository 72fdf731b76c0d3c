#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/qt_window_widget.h"
#include "platform/types.h"
#include "platform/window.h"

namespace velmaris {

class TutorWindow;

namespace detail {
// Set once the derived window exists: WM_CREATE and the first WM_SIZE, which the platform
// sends while the widget is still being built, get the default handling.
struct HandlerSlot {
  TutorWindow* window = nullptr;
};
}  // namespace detail

// How a window stands among the others.
enum class GenreFenetre {
  Enfant,  // inside its parent's client area (a frame's client is one too)
  Popup,   // a window of its own, owned by its parent: in front of it, destroyed with it
};

// The base of the program's windows: a Qt widget that owns a platform window and hands the
// messages Qt's events turn into (platform/qt_window_widget.h) to WindowProc.
//
// A menu or toolbar command (WM_COMMAND with lParam's low word 0; a toolbar puts its bitmap id
// in the high word) that reaches a window is offered first to the window with the keyboard
// focus when that one lies below it (a child at any depth, or a popup it owns), then to each
// parent up to the window that received it, which is offered it last. The first Commande that
// answers ends the route; its answer is the message's result.
//
// A window of its own (a popup, or a frame's client) gets WM_ACTIVATE (WA_ACTIVE or
// WA_INACTIVE) as its window gains or loses the activation.
//
// Lifetime: the object is built, then MakeWindow sets it up and shows it. DestroyWindow(hwnd())
// (or the default handling of WM_CLOSE) destroys the platform window with its children and
// popups and deletes the widgets later; deleting the object does the same at once. A handler
// of WM_DESTROY in a derived class runs only when the platform window goes first.
class TutorWindow : private detail::HandlerSlot, public platform::qt::WindowWidget {
 public:
  TutorWindow(QWidget* parent, GenreFenetre genre);
  ~TutorWindow() override;
  TutorWindow(const TutorWindow&) = delete;
  TutorWindow& operator=(const TutorWindow&) = delete;

  // The class library's MakeWindow: SetupWindow, then the window (or its frame) is shown.
  void MakeWindow();

  static TutorWindow* FromHwnd(platform::Hwnd window);

  // Sends the message to the window now.
  platform::Lresult Send(unsigned message, platform::Wparam wParam, platform::Lparam lParam);

 protected:
  virtual void SetupWindow() {}
  // The window's message handler; what it leaves alone goes to DefaultProc.
  virtual platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                                       platform::Lparam lParam);
  // A command offered to this window; nullopt passes it on.
  virtual std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam);
  // Routes commands as above, turns the system command Close into WM_CLOSE, and hands the rest
  // to DefWindowProc.
  platform::Lresult DefaultProc(unsigned message, platform::Wparam wParam, platform::Lparam lParam);

  // The close button of the title bar is the system command Close.
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  static platform::WindowProc Proc(detail::HandlerSlot* slot);
  platform::Lresult RouteCommande(unsigned id, platform::Lparam lParam);
};

// The frame of a window with a menu bar: the Qt main window around its client, whose bar shows
// the client's menu (SetMenu on the client's handle), whose title is the client's and whose
// close button is the client's system command Close. The client is built with the frame as
// parent (GenreFenetre::Enfant) and handed to SetClient.
class TutorFrame : public QMainWindow {
 public:
  // owner: the window that owns the frame, nullptr for a top-level one.
  explicit TutorFrame(QWidget* owner = nullptr);
  void SetClient(TutorWindow* client);
  TutorWindow* Client() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
};

// Destroys the window now (its widgets go a moment later) and forgets it.
template <typename W>
void DetruitFenetre(QPointer<W>& fenetre) {
  if (W* w = fenetre.data()) {
    fenetre = nullptr;
    platform::DestroyWindow(w->hwnd());
  }
}

// The application's main window, the owner of the dialogs (nullptr until one is set).
void FixeFenetrePrincipale(TutorWindow* fenetre);
TutorWindow* FenetrePrincipale();

// Enabling as the system does it: a disabled window (and everything inside it) gets no mouse
// or keyboard input and its close button does nothing; it stays drawn as it is. For a frame's
// client the whole frame, menu bar included, is meant.
void EnableWindow(QWidget* fenetre, bool active);
bool IsWindowEnabled(const QWidget* fenetre);
bool EnableWindow(platform::Hwnd fenetre, bool active);
bool IsWindowEnabled(platform::Hwnd fenetre);

// While set, the window that takes the activation back when a disabled window gets it (the
// open modal window), as the system does when the user clicks a disabled owner.
void FixeFenetreModale(QWidget* fenetre);

// The task's top-level windows: every window of the program, shown or not, but its menus and
// tooltips.
std::vector<QWidget*> FenetresDeTache();

// The top-left corner of a window's client area on the screen.
platform::Point OrigineClient(const QWidget* fenetre);

// Places a window that has a caption the way the system's sizes count: (x, y) is its outer
// top-left corner on the screen, and its client area is largeur wide and hauteur minus the
// caption height high.
void PlaceFenetreAvecLegende(QWidget* fenetre, int x, int y, int largeur, int hauteur);

}  // namespace velmaris
