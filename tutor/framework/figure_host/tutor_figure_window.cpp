/*
 * Specialises the figure host for an exercise by adding ownership of the figure, a focus mark in
 * the caption and the relay of mouse messages to the parent. The host's message handler runs first
 * on a mouse message, then the parent receives a marked copy. The windows opened around the figure
 * go through one closing routine, with an offer to save when the exercise asks for it and without
 * one on destruction. The figure is destroyed after those windows, and only if possedeFigure is
 * still set.
 */
#include "framework/figure_host/tutor_figure_window.h"

#include "framework/editors/figure_text_window.h"
#include "framework/base/icons.h"
#include "framework/base/private_messages.h"
#include "framework/base/styled_dialogs.h"
#include "platform/cp1252.h"
#include "record/figure_record.h"

namespace velmaris {
namespace {

using platform::Lparam;
using platform::Lresult;
using platform::Wparam;

// The closing space is part of the mark: losing the focus strips the caption up to its first
// space, so the mark must hold no earlier one.
constexpr std::string_view kMarqueFocus = "\xA4@\xA4 ";

}  // namespace

TTutorFigureWindow::TTutorFigureWindow(QWidget* parent, trigonel::TFigure* figure,
                                       std::string_view titre, const platform::Rect& rectangle)
    : TFigureHostWindow(parent, figure, titre, rectangle) {}

// The annexes go first, since they were opened around this figure. The figure is detached from the
// window before the engine destroys it, and the pointer is cleared so that the base destructor
// finds no figure.
TTutorFigureWindow::~TTutorFigureWindow() {
  FermeAnnexes(false);
  if (possedeFigure && figure) {
    figure->fenetre = {};
    trigonel::DETRUITFIGUREVU(figure);
    figure = nullptr;
  }
}

bool TTutorFigureWindow::CanClose() {
  if (!editeurTexte) return true;
  AfficheMessage(platform::Ansi<"fermez la fenêtre de\rl'éditeur de texte.">(), "Avant de fermer,", IDI_HAND);
  return false;
}

// menuGrise is read before anything closes, because FermeAnnexes resets the very pointers it
// tests.
void TTutorFigureWindow::FermeAnnexesFigure() {
  // The lists, the history and the editors grey the figure menu while they are open: closed
  // all at once here, they give it back as their own closing does.
  const bool menuGrise = fenetreRappel || listeSelection || listeOptions || fenetreHistorique || editeurTexte ||
                         editeurCommentaire;
  // The figure shows every object again, as the history's Annuler leaves it.
  if (fenetreHistorique && figure) trigonel::ABANDONNEHISTORIQUE(figure);
  FermeAnnexes(true);
  if (menuGrise) platform::SendMessage(hwnd(), WM_MENUFIGURE, kMenuFigureActive, 0);
}

// The save offer has to come before the popups close, while the editor still holds its text. The
// cast gives null when no editor is open, so nothing is asked then.
void TTutorFigureWindow::FermeAnnexes(bool demandeEnregistrement) {
  // A changed figure text would be lost with its editor: the user may save it first.
  if (demandeEnregistrement)
    if (auto* editeur = dynamic_cast<TFigureTextWindow*>(editeurTexte)) editeur->ProposeEnregistrementAvantFermeture();
  FermeBoiteSaisie();
  FermeFenetreStyle();
  FermePopup(fenetreRappel);
  FermePopup(listeSelection);
  FermePopup(listeOptions);
  for (TutorWindow** popup : {&fenetreInfo, &fenetrePas, &fenetreHistorique, &editeurTexte, &editeurCommentaire})
    FermePopup(*popup);
}

Lresult TTutorFigureWindow::WindowProc(unsigned message, Wparam wParam, Lparam lParam) {
  switch (message) {
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONUP:
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONUP:
    case platform::WM_MOUSEMOVE: {
      // Both handles are read before the host handles the message, since that may close this
      // window. Afterwards the code uses these locals and no member.
      const platform::Hwnd moi = hwnd();
      const platform::Hwnd parent = platform::GetParent(moi);
      TFigureHostWindow::WindowProc(message, wParam, lParam);
      // The marker replaces the key state in wParam, so the parent can tell a relayed click from
      // its own. lParam is unchanged and still counts from this window's corner.
      if (platform::IsWindow(parent)) platform::SendMessage(parent, message, kSourisRelayee, lParam);
      return 0;
    }
    case platform::WM_SETFOCUS:
      // The flag keeps a repeated focus message from adding a second mark.
      if (!legendeMarquee) {
        legendeMarquee = true;
        const std::string legende = platform::GetWindowText(hwnd()).substr(0, 80);
        platform::SetWindowText(hwnd(), std::string(kMarqueFocus) + legende);
      }
      return DefaultProc(message, wParam, lParam);
    case platform::WM_KILLFOCUS:
      if (legendeMarquee) {
        legendeMarquee = false;
        const std::string legende = platform::GetWindowText(hwnd()).substr(0, 80);
        // For "Cube ABC" the marked caption has its first space at index 3, so the text from index
        // 4 gives "Cube ABC" back, inner space included.
        const std::size_t blanc = legende.find(' ');
        platform::SetWindowText(hwnd(), blanc == std::string::npos ? legende : legende.substr(blanc + 1));
      }
      return DefaultProc(message, wParam, lParam);
    default: return TFigureHostWindow::WindowProc(message, wParam, lParam);
  }
}

}  // namespace velmaris
