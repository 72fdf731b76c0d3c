#pragma once

#include <QListWidget>
#include <QPointer>
#include <string>
#include <string_view>

#include "framework/editors/paged_text.h"
#include "framework/base/printing.h"
#include "framework/editors/search_edit_window.h"

namespace velmaris {

// The figure window's command that opens and closes the figure-text editor.
inline constexpr unsigned kCommandeTexteFigure = 166;
// The command a template list sends its editor on a double click, the index in lParam's high
// word.
inline constexpr unsigned kCommandeInserePhrase = 300;

// File commands of the figure-text editor.
inline constexpr unsigned kCommandeNouveau = 24329;
inline constexpr unsigned kCommandeOuvrir = 24330;
inline constexpr unsigned kCommandeEnregistrer = 24333;
inline constexpr unsigned kCommandeEnregistrerSous = 24334;

class TFigureTextWindow;

// A list of sentence templates beside the editor; a double click inserts the template.
class TPhraseListWindow : public TutorWindow {
 public:
  TPhraseListWindow(TFigureTextWindow* editeur, std::string_view legende,
                    const std::vector<std::string>& lignes);
  QListWidget* Liste;  // id 200

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  TFigureTextWindow* editeur_;
};

// The editor of a figure's text, shown in pages of at most 8192 characters when it is longer.
// "E&xécuter" sends WM_REMPLACEFIGURE to the figure window, which takes the text from
// DonneTexteComplet and, when a line fails, has MontreLigne show it.
//
// Opening, as the figure window does: new TFigureTextWindow(figureWindow, "", text),
// MakeWindow(), FixeNomFichier(figure name), AjusteTailleEditeur(), then the focus to Editeur.
// Closing from the title bar asks DemandeEnregistrement and then sends the figure window
// WM_COMMAND 166, which destroys the editor (DestroyWindow on hwnd(), or delete).
class TFigureTextWindow : public TSearchEditWindow {
 public:
  TFigureTextWindow(TutorWindow* parent, std::string_view titre, std::string_view texte);
  ~TFigureTextWindow() override;

  void AjusteTailleEditeur();
  // The whole text with the page put back.
  std::string DonneTexteComplet();
  // Shows the page where line n (from 1) of the whole text starts and selects that line.
  void MontreLigne(int n);
  void FixeNomFichier(std::string_view nom);
  // True when the text may be dropped: unchanged, or saved, or the user says so.
  virtual bool DemandeEnregistrement();
  // Before the figure window drops the editor without a way back: a changed text is offered
  // for saving (Oui, Non).
  void ProposeEnregistrementAvantFermeture();
  // Loads the file as the new text; false, with a box and nothing changed, when it cannot be.
  bool ChargeFichierTexte(std::string_view chemin);

  // Puts the edit control's page back into the whole text; false, with a box and nothing lost,
  // when the page or the whole text would be too long.
  bool RemetPage();
  void MontrePage();

  bool ArticlesPagesPresents() const { return articlesPages_; }
  platform::Hmenu Menu() const { return menu_; }

  std::string NomFichier;
  std::string CheminFichier;
  bool RemplaceExistant = false;
  bool Modifie = false;
  bool PagineAvant = false;
  TTextePagine Texte;
  QPointer<TPhraseListWindow> FenetrePhrases;
  TImprimante Imprimante;

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;
  bool CanClose() override { return DemandeEnregistrement(); }
  unsigned CommandeFermeture() const override { return kCommandeTexteFigure; }
  void ExecuteRecherche() override;

 private:
  enum class Mode { Ouvrir, Inserer };
  enum class Quoi { Tout, Selection };

  void ActualiseArticlesPages();
  void AjouteArticlesPages();
  void ChangePage(void (TTextePagine::*mouvement)());
  void RemplaceDansPages();
  void BasculeListePhrases(unsigned commande);
  void InserePhrase(int index);
  void ImprimeTexte();
  void NouveauTexte();
  void ChoisitFichierTexte(Mode mode);
  bool LitFichierTexte(Mode mode);
  bool EnregistreTexte();
  bool EnregistreTexteSous(Quoi quoi);
  void EnregistreSelection();
  std::string TexteSelectionne() const;

  std::string titre_;
  bool articlesPages_ = false;
};

}  // namespace velmaris
