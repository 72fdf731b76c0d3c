/*
 * Specialises the search editor for a figure's comment: it adds an update and a help item to the
 * edit menus and asks before changed text is lost. Both items send a message to the parent window,
 * which does the actual work. Other commands go to the base class.
 */
#include "framework/editors/comment_window.h"

#include "common/resource_texts.h"
#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "platform/menu.h"
#include "platform/message_box.h"

namespace velmaris {
namespace {

constexpr unsigned kTitreFermeture = 6202;
constexpr unsigned kQuestionFermeture = 6203;

}  // namespace

TCommentWindow::TCommentWindow(TutorWindow* parent, std::string_view titre)
    : TSearchEditWindow(parent, titre) {
  AjouteMenusEdition(menu_, true);
  platform::AppendMenu(menu_, platform::MF_STRING, texte::kActualiserCommentaire,
                       common::ChaineRessource(texte::kActualiserCommentaire));
  platform::AppendMenu(menu_, platform::MF_STRING, texte::kAideEditeur,
                       common::ChaineRessource(texte::kAideEditeur));
  platform::SetMenu(hwnd(), menu_);
}

void TCommentWindow::AjusteTailleCommentaire() { AjusteTaille(40, 64, 16, 64); }

bool TCommentWindow::DemandeFermeture() {
  if (!EditeurModifie()) return true;
  // An answer other than Yes keeps the editor open.
  return platform::MessageBox(hwnd(), common::ChaineRessource(kQuestionFermeture),
                              common::ChaineRessource(kTitreFermeture),
                              platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}

std::optional<platform::Lresult> TCommentWindow::Commande(unsigned id, platform::Lparam lParam) {
  switch (id) {
    case texte::kActualiserCommentaire:
      EnvoieAuParent(WM_COMMENTAIREMODIFIE, 0, 0);
      return 0;
    case texte::kAideEditeur:
      // The low word 0 marks a menu command, so the parent routes it as one; the high word tells
      // which editor asks for help, here 168.
      EnvoieAuParent(platform::WM_COMMAND, kCommandeAideFigure, platform::MakeLong(0, kCommandeCommentaire));
      return 0;
    default:
      return TSearchEditWindow::Commande(id, lParam);
  }
}

}  // namespace velmaris
