#pragma once

#include <string_view>

#include "framework/editors/search_edit_window.h"

namespace velmaris {

// The figure window's command that opens and closes the comment editor.
inline constexpr unsigned kCommandeCommentaire = 168;

// The editor of a figure's comment. "A&ctualiser" hands the text to the figure window
// (WM_COMMENTAIREMODIFIE), which takes it and closes the editor with its command 168; closing
// the editor otherwise asks before changes are lost.
//
// Opening, as the figure window does: new TCommentWindow(figureWindow, title), MakeWindow(),
// FixeTexteEditeur(comment), FixeEditeurModifie(false), SelectionneTexte(0, 0),
// AjusteTailleCommentaire(), then the focus to Editeur. The figure window destroys it
// (DestroyWindow on hwnd(), or delete).
class TCommentWindow : public TSearchEditWindow {
 public:
  TCommentWindow(TutorWindow* parent, std::string_view titre);

  void AjusteTailleCommentaire();
  // True when the text is unchanged or the user agrees to lose the changes.
  bool DemandeFermeture();

 protected:
  bool CanClose() override { return DemandeFermeture(); }
  unsigned CommandeFermeture() const override { return kCommandeCommentaire; }
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;
};

}  // namespace velmaris
