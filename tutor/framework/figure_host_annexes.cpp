// The windows around a figure that the figure window opens but does not build itself: the
// style palette, the object information, piloting-step and history windows and the two
// editors. The information, step and history windows are not built yet: their commands find
// they cannot be made.
#include "framework/comment_window.h"
#include "framework/figure_host_window.h"
#include "framework/figure_text_window.h"
#include "framework/style_palette.h"

namespace velmaris {

TutorWindow* TFigureHostWindow::CreeFenetreStyle() { return TStyleWindow::Ouvre(this, styleParDefaut); }

TutorWindow* TFigureHostWindow::CreeFenetreInfo(const std::string&, int, int, int) { return nullptr; }

TutorWindow* TFigureHostWindow::CreeFenetrePas(double, int, int, int) { return nullptr; }

void TFigureHostWindow::ActualiseFenetrePas(double, int) {}

TutorWindow* TFigureHostWindow::CreeFenetreHistorique(const std::string&, bool) { return nullptr; }

void TFigureHostWindow::ActualiseFenetreHistorique(const std::string&, bool) {}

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
