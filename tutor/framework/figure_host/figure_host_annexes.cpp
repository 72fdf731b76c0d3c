// The windows around a figure that the figure window opens but does not build itself: the
// style palette, the object information, piloting-step and history windows and the two
// editors.
#include "framework/editors/comment_window.h"
#include "framework/figure_host/figure_annex_windows.h"
#include "framework/figure_host/figure_host_window.h"
#include "framework/editors/figure_text_window.h"
#include "framework/figure_host/style_palette.h"

namespace velmaris {

TutorWindow* TFigureHostWindow::CreeFenetreStyle() { return TStyleWindow::Ouvre(this, styleParDefaut); }

TutorWindow* TFigureHostWindow::CreeFenetreInfo(const std::string& texte, int genre, int x, int y) {
  return TObjectInfoWindow::Ouvre(this, y, x, texte, genre);
}

// (x, y) on the screen; the step window lives inside the figure window's client area.
TutorWindow* TFigureHostWindow::CreeFenetrePas(double pas, int genre, int x, int y) {
  const platform::Point o = OrigineClient(this);
  return TPilotWindow::Ouvre(this, x - o.x, y - o.y, pas, genre);
}

void TFigureHostWindow::ActualiseFenetrePas(double pas, int genre) {
  auto* fenetre = dynamic_cast<TPilotWindow*>(fenetrePas);
  if (!fenetre) return;
  if (fenetre->genrePas != genre) {
    // The other step takes the window: its colours change with it.
    fenetre->genrePas = genre;
    platform::InvalidateRect(fenetre->hwnd(), nullptr, true);
  }
  fenetre->ActualisePas(pas);
}

TutorWindow* TFigureHostWindow::CreeFenetreHistorique(const std::string& phrase, bool derniere) {
  return THistoryWindow::Ouvre(this, phrase, derniere);
}

void TFigureHostWindow::ActualiseFenetreHistorique(const std::string& phrase, bool derniere) {
  if (auto* fenetre = dynamic_cast<THistoryWindow*>(fenetreHistorique)) fenetre->AfficheEtape(phrase, derniere);
}

TutorWindow* TFigureHostWindow::CreeEditeurTexte(const std::string& texte, const std::string& nomFichier) {
  auto* editeur = new TFigureTextWindow(this, "", texte);
  editeur->MakeWindow();
  editeur->FixeNomFichier(nomFichier);
  editeur->AjusteTailleEditeur();
  editeur->Editeur->setFocus();
  return editeur;
}

std::string TFigureHostWindow::TexteEditeur() {
  auto* editeur = dynamic_cast<TFigureTextWindow*>(editeurTexte);
  return editeur ? editeur->DonneTexteComplet() : std::string();
}

void TFigureHostWindow::MontreLigneEditeur(int ligne) {
  if (auto* editeur = dynamic_cast<TFigureTextWindow*>(editeurTexte)) editeur->MontreLigne(ligne);
}

TutorWindow* TFigureHostWindow::CreeEditeurCommentaire(const std::string& titre, const std::string& commentaire) {
  auto* editeur = new TCommentWindow(this, titre);
  editeur->MakeWindow();
  editeur->FixeTexteEditeur(commentaire);
  editeur->FixeEditeurModifie(false);
  editeur->SelectionneTexte(0, 0);
  editeur->AjusteTailleCommentaire();
  editeur->Editeur->setFocus();
  return editeur;
}

std::string TFigureHostWindow::TexteCommentaire() {
  auto* editeur = dynamic_cast<TCommentWindow*>(editeurCommentaire);
  return editeur ? editeur->TexteEditeur() : std::string();
}

}  // namespace velmaris
