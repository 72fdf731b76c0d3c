/*
 * Joins Qt widgets to a message-driven window model: a platform message goes through the function
 * made by Proc to the virtual WindowProc, and by default on to DefaultProc, which routes commands
 * and leaves most other messages to the platform. Close buttons close nothing by themselves; they
 * post the system command Close, so the message handlers decide. Disabling is kept apart from Qt's
 * own enabled state, in one list shared by the whole application, which an event filter on qApp
 * consults for input events. Both window constructors and EnableWindow see to it that this filter
 * is installed. The main and modal windows are held in guarded pointers that turn null when their
 * widget is deleted.
 */
#include "framework/base/tutor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/backend.h"
#include "platform/desktop.h"

namespace velmaris {
namespace {

using platform::Hwnd;
using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

QPointer<TutorWindow>& Principale() {
  static QPointer<TutorWindow> principale;
  return principale;
}

QPointer<QWidget>& Modale() {
  static QPointer<QWidget> modale;
  return modale;
}

// An entry whose widget has been deleted reads as null and stays here until the next EnableWindow
// call sweeps it out.
std::vector<QPointer<QWidget>>& Desactivees() {
  static std::vector<QPointer<QWidget>> desactivees;
  return desactivees;
}

// The window that enabling means: a frame's client stands for its frame.
QWidget* Cible(QWidget* fenetre) {
  // Null passes through, so callers test the result instead of the argument.
  if (!fenetre) return nullptr;
  if (auto* frame = dynamic_cast<TutorFrame*>(fenetre->parentWidget());
      frame && frame->centralWidget() == fenetre)
    return frame;
  return fenetre;
}

// fenetre must not be null: a leftover entry of a deleted widget also reads as null and would
// match.
bool EstDesactivee(const QWidget* fenetre) {
  return std::any_of(Desactivees().begin(), Desactivees().end(),
                     [fenetre](const QPointer<QWidget>& w) { return w == fenetre; });
}

// Whether input for w is refused: w or one of its parents up to its window is disabled.
bool Bloque(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    // The test comes before the stop at the window, so that the window itself counts. Stopping
    // there keeps a popup usable while its owner is disabled.
    if (EstDesactivee(w)) return true;
    if (w->isWindow()) return false;
  }
  return false;
}

bool EstEntree(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

// Keeps input away from disabled windows, for the whole application.
class PorteEntrees : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* cible, QEvent* e) override {
    if (Desactivees().empty() || !cible->isWidgetType()) return false;
    // The activation itself is let through; it is only handed back afterwards.
    if (e->type() == QEvent::WindowActivate) {
      RendActivation(static_cast<QWidget*>(cible));
      return false;
    }
    // A spontaneous close comes from the window system, such as the title bar's button. A close()
    // called by the program is not spontaneous and passes even for a disabled window.
    const bool fermeture = e->type() == QEvent::Close && e->spontaneous();
    if (!fermeture && !EstEntree(e->type())) return false;
    if (!Bloque(static_cast<QWidget*>(cible))) return false;
    e->ignore();
    // Returning true ends the delivery, so the widget does not see the event.
    return true;
  }

 private:
  static void RendActivation(QWidget* activee) {
    QWidget* modale = Modale();
    if (!modale || !activee->isWindow() || activee == modale || !EstDesactivee(activee)) return;
    // The zero timer lets the activation in progress finish before it is changed again. With
    // modale as the context object, Qt drops the call if that widget is deleted first, so the
    // captured pointer stays valid.
    QTimer::singleShot(0, modale, [modale] {
      if (modale->isVisible() && !modale->isActiveWindow()) modale->activateWindow();
    });
  }
};

void InstallePorte() {
  // The filter belongs to qApp and is deleted with it; the guarded pointer then turns null, and a
  // later application object would get a new filter.
  static QPointer<PorteEntrees> porte;
  if (porte || !qApp) return;
  porte = new PorteEntrees(qApp);
  qApp->installEventFilter(porte);
}

bool EstFenetreDeTache(const QWidget* w) {
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
      return false;
    default:
      return w->isWindow();
  }
}

}  // namespace

// HandlerSlot is the first base, so it exists before WindowWidget's constructor can send messages
// through Proc. The slot is filled in last; until then Proc falls back to DefWindowProc.
TutorWindow::TutorWindow(QWidget* parent, GenreFenetre genre)
    : HandlerSlot{}, WindowWidget(Proc(this), parent) {
  InstallePorte();
  // With Qt::Window a widget that has a parent becomes a separate window owned by that parent,
  // instead of a child drawn inside it.
  if (genre == GenreFenetre::Popup) setWindowFlags(Qt::Window);
  HandlerSlot::window = this;
}

TutorWindow::~TutorWindow() {
  // Emptied first, so that messages sent during DestroyWindow go to DefWindowProc and not to an
  // object whose derived part is already gone.
  HandlerSlot::window = nullptr;
  if (Hwnd h = hwnd()) platform::DestroyWindow(h);
}

platform::WindowProc TutorWindow::Proc(detail::HandlerSlot* slot) {
  return [slot](Hwnd h, unsigned message, Wparam wParam, Lparam lParam) -> Lresult {
    if (slot->window) return slot->window->WindowProc(message, wParam, lParam);
    return platform::DefWindowProc(h, message, wParam, lParam);
  };
}

void TutorWindow::MakeWindow() {
  SetupWindow();
  // SetupWindow may have destroyed the window; there is nothing to show then.
  if (!hwnd()) return;
  if (auto* frame = dynamic_cast<TutorFrame*>(parentWidget()); frame && frame->Client() == this)
    frame->show();
  else
    show();
}

// Null when the handle belongs to a widget that is not a TutorWindow.
TutorWindow* TutorWindow::FromHwnd(Hwnd window) {
  return dynamic_cast<TutorWindow*>(WindowWidget::FromHwnd(window));
}

Lresult TutorWindow::Send(unsigned message, Wparam wParam, Lparam lParam) {
  return platform::SendMessage(hwnd(), message, wParam, lParam);
}

Lresult TutorWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  return DefaultProc(message, wParam, lParam);
}

std::optional<Lresult> TutorWindow::Commande(unsigned, Lparam) { return std::nullopt; }

Lresult TutorWindow::DefaultProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_COMMAND:
      if (platform::LoWord(lParam) == 0) return RouteCommande(wParam, lParam);
      // A control tells its parent.
      return Commande(wParam, lParam).value_or(0);
    case platform::WM_SYSCOMMAND:
      // The low four bits of wParam are masked off, as they are not part of the system command's
      // number.
      if ((wParam & 0xFFF0) == platform::SC_CLOSE) return Send(platform::WM_CLOSE, 0, 0);
      return 0;
    default:
      return platform::DefWindowProc(hwnd(), message, wParam, lParam);
  }
}

Lresult TutorWindow::RouteCommande(unsigned id, Lparam lParam) {
  const Hwnd soi = hwnd();
  Hwnd focus = platform::GetFocus();
  if (!focus) {
    // A Qt control has the focus: the window that holds it.
    for (QWidget* w = QApplication::focusWidget(); w && !focus; w = w->parentWidget())
      if (auto* ww = dynamic_cast<WindowWidget*>(w)) focus = ww->hwnd();
  }
  Hwnd depart = soi;
  // The focus window starts the route only if this window is among its parents; otherwise the
  // command is offered to this window alone.
  for (Hwnd w = focus; w; w = platform::GetParent(w)) {
    if (w == soi) {
      depart = focus;
      break;
    }
  }
  // Windows that are not a TutorWindow are stepped over. The stop at soi keeps the command from
  // climbing to this window's own parents.
  for (Hwnd w = depart; w; w = platform::GetParent(w)) {
    if (TutorWindow* fenetre = FromHwnd(w))
      if (std::optional<Lresult> r = fenetre->Commande(id, lParam)) return *r;
    if (w == soi) break;
  }
  return 0;
}

void TutorWindow::closeEvent(QCloseEvent* e) {
  // Ignoring the event keeps Qt from hiding or deleting the widget. The command is posted, so it
  // is handled after this event has returned, and a handler may still refuse to close.
  e->ignore();
  if (hwnd()) platform::PostMessage(hwnd(), platform::WM_SYSCOMMAND, platform::SC_CLOSE, 0);
}

bool TutorWindow::event(QEvent* e) {
  auto* frame = dynamic_cast<TutorFrame*>(parentWidget());
  const bool client = frame && frame->Client() == this;
  if (e->type() == QEvent::WindowTitleChange && !isWindow() && client)
    frame->setWindowTitle(windowTitle());
  // Qt passes these events on to the children of a window as well; the last test leaves ordinary
  // children without WM_ACTIVATE.
  if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) && hwnd() &&
      (isWindow() || client)) {
    const Wparam etat = e->type() == QEvent::WindowActivate ? platform::WA_ACTIVE : platform::WA_INACTIVE;
    // Inside a wait, handlers run afterwards.
    if (platform::DispatchBlocked())
      platform::PostMessage(hwnd(), platform::WM_ACTIVATE, etat, 0);
    else
      Send(platform::WM_ACTIVATE, etat, 0);
  }
  return WindowWidget::event(e);
}

TutorFrame::TutorFrame(QWidget* owner) : QMainWindow(owner, Qt::Window) { InstallePorte(); }

void TutorFrame::SetClient(TutorWindow* client) {
  setCentralWidget(client);
  // Takes the title the client already has; later changes reach the frame through
  // TutorWindow::event.
  if (client) setWindowTitle(client->windowTitle());
}

TutorWindow* TutorFrame::Client() const { return dynamic_cast<TutorWindow*>(centralWidget()); }

void TutorFrame::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (TutorWindow* client = Client(); client && client->hwnd())
    platform::PostMessage(client->hwnd(), platform::WM_SYSCOMMAND, platform::SC_CLOSE, 0);
}

void FixeFenetreModale(QWidget* fenetre) { Modale() = fenetre ? fenetre->window() : nullptr; }

void FixeFenetrePrincipale(TutorWindow* fenetre) { Principale() = fenetre; }

TutorWindow* FenetrePrincipale() { return Principale().data(); }

void EnableWindow(QWidget* fenetre, bool active) {
  QWidget* cible = Cible(fenetre);
  if (!cible) return;
  auto& desactivees = Desactivees();
  // Taking the window out before adding it again keeps it in the list at most once, so one
  // enabling call undoes any number of disabling ones.
  std::erase_if(desactivees, [cible](const QPointer<QWidget>& w) { return !w || w == cible; });
  if (!active) {
    InstallePorte();
    desactivees.emplace_back(cible);
  }
}

// Null counts as not enabled, which also covers a handle without a widget in the overload below.
bool IsWindowEnabled(const QWidget* fenetre) {
  const QWidget* cible = Cible(const_cast<QWidget*>(fenetre));
  return cible && !EstDesactivee(cible);
}

bool EnableWindow(Hwnd fenetre, bool active) {
  QWidget* w = platform::qt::WindowWidget::FromHwnd(fenetre);
  if (!w) return false;
  EnableWindow(w, active);
  return true;
}

bool IsWindowEnabled(Hwnd fenetre) {
  return IsWindowEnabled(platform::qt::WindowWidget::FromHwnd(fenetre));
}

std::vector<QWidget*> FenetresDeTache() {
  std::vector<QWidget*> fenetres;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (EstFenetreDeTache(w)) fenetres.push_back(w);
  return fenetres;
}

platform::Point OrigineClient(const QWidget* fenetre) {
  if (!fenetre) return {};
  const QPoint p = fenetre->mapToGlobal(QPoint(0, 0));
  return {p.x(), p.y()};
}

void PlaceFenetreAvecLegende(QWidget* fenetre, int x, int y, int largeur, int hauteur) {
  QWidget* w = fenetre ? fenetre->window() : nullptr;
  if (!w) return;
  const int legende = platform::GetSystemMetrics(platform::SM_CYCAPTION);
  // Qt sizes a window without its caption, so the caption is taken off: with a caption of 20, a
  // height of 188 gives a client height of 168. Neither side goes below 1.
  w->resize(std::max(1, largeur), std::max(1, hauteur - legende));
  w->move(x, y);
}

}  // namespace velmaris
