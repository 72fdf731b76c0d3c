/*
 * Builds a module window with no exercise in it, so that tests can take the main window through a
 * course. The factory at the end creates it as a child of the main window. Messages then reach
 * WindowProc, which counts the starts and paints the page, while RouteCommande logs each command
 * id and answers id 600 by posting WM_FERMEMODULE to the parent.
 */
#include "module_stand_ins.h"

#include "framework/base/private_messages.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/paint.h"
#include "scribano/scribano.h"

namespace velmaris {

TModuleStandIn::TModuleStandIn(TutorWindow* parent, std::uint8_t module, std::string_view titre)
    : TModuleWindow(parent), Module(module), Titre(titre), principale_(parent) {
  setFocusPolicy(Qt::StrongFocus);
  platform::SetWindowText(hwnd(), titre);
}

void TModuleStandIn::RouteCommande(unsigned id, platform::Lparam) {
  Commandes.push_back(id);
  // Posted, not sent: this method returns before the main window handles the message, which may
  // end this window. With no parent or no handle, the id is only recorded.
  if (id == 600 && principale_ && principale_->hwnd())
    platform::PostMessage(principale_->hwnd(), WM_FERMEMODULE, 0, 0);
}

void TModuleStandIn::RedimensionneFenetreExercice(int largeur, int hauteur) {
  setGeometry(0, 0, largeur, hauteur);
}

platform::Lresult TModuleStandIn::WindowProc(unsigned message, platform::Wparam wParam,
                                             platform::Lparam lParam) {
  switch (message) {
    case WM_DEMARREMODULE:
      ++Demarrages;
      return 0;
    case platform::WM_PAINT: {
      platform::PaintStruct ps;
      const platform::Hdc dc = platform::BeginPaint(hwnd(), &ps);
      platform::FillRect(dc, ps.paint, platform::GetStockObject(platform::WHITE_BRUSH));
      scribano::EMESSSTYLE(dc, Titre, 2, 2, 4, 4);
      scribano::EMESS(dc, platform::Ansi<"Ce module n'est pas encore disponible.">(), 2, 4);
      scribano::EMESS(dc, platform::Ansi<"Appuyez sur SUITE pour continuer.">(), 2, 5);
      platform::EndPaint(hwnd(), &ps);
      return 0;
    }
    default:
      return DefaultProc(message, wParam, lParam);
  }
}

TModuleWindow* CreeFenetreModuleProvisoire(std::uint8_t module, TutorWindow* parent,
                                           std::string_view titre) {
  return new TModuleStandIn(parent, module, titre);
}

}  // namespace velmaris
