#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/base/tutor_window.h"
#include "platform/types.h"
#include "trigonel/trigonel.h"

namespace velmaris {

class TInputBox;
class TFormulaListWindow;
class TOptionsListWindow;
class TImprimante;
class TFigurePrintout;

// The boxes and dialogs the figure window asks its user through (tests may replace them).
struct TDialoguesFigure {
  // A message box: the answer's button id.
  std::function<int(platform::Hwnd proprietaire, std::string_view texte, std::string_view titre,
                    unsigned style)>
      boite;
  // The file chooser on dialog ressource over the name nom; true when the user confirms.
  std::function<bool(platform::Hwnd proprietaire, std::uint16_t ressource, std::string& nom,
                     std::uint16_t aide)>
      choisitFichier;
  // The help file at a context (0: its contents).
  std::function<void(platform::Hwnd fenetre, std::uint32_t contexte)> aide;
};
TDialoguesFigure& DialoguesFigure();

// The file name of a path without its directories and its extension.
std::string NomSansRepertoireNiExtension(std::string_view chemin);

// The engine's picking, which a click in the figure asks for (tests may replace it): the
// object under the mouse of the message, and the current style applied to it.
struct TPicking {
  bool (*objetClique)(trigonel::TFigure*, trigonel::TMessageFenetre&, std::uint8_t&);
  void (*changeStyleClique)(trigonel::TFigure*, trigonel::TMessageFenetre&);
};
TPicking& Picking();

// The window that hosts one engine figure: it paints it, hands it its size, key, mouse and
// timer messages and the figure commands the engine runs itself, merges the figure menu into
// the main window's bar, and carries a creation dialog from the input box to the engine. It
// owns the windows opened around the figure, never the figure.
class TFigureHostWindow : public TutorWindow {
 public:
  TFigureHostWindow(QWidget* parent, trigonel::TFigure* figure, std::string_view titre,
                    const platform::Rect& rectangle);
  ~TFigureHostWindow() override;

  virtual void ConstruitMenuFigure();
  virtual void DetruitMenuFigure();
  virtual void OuvreBoiteSaisie(unsigned commande);
  virtual void FermeBoiteSaisie();

  // The figure's short name, else the caption, else the file name of cheminFigure.
  std::string NomFigureFenetre() const;

  // The figure's commands (the message's result is the answer, 0 when it has none).
  std::optional<platform::Lresult> CommandeFigure(unsigned id, platform::Lparam lParam);
  // Saves the figure: 1 when it was saved, else 0.
  platform::Lresult EnregistreFigure(platform::Lparam lParam);
  platform::Lresult EnregistreFigureSous(platform::Lparam lParam);
  void PrepareImpressionFigure();
  void ImprimeFigure();
  void OuvreInfoObjet(std::uint8_t objet);
  void FermeFenetreStyle();

  // The windows around the figure that are built elsewhere: each opens its window and gives
  // it back (nullptr when it could not be made); the default ones are in
  // figure_host_annexes.cpp.
  virtual TutorWindow* CreeFenetreStyle();
  // genre: the protection kind 0-6 of the object.
  virtual TutorWindow* CreeFenetreInfo(const std::string& texte, int genre, int x, int y);
  // genre 0: the piloting step, 1: the rotation step.
  virtual TutorWindow* CreeFenetrePas(double pas, int genre, int x, int y);
  virtual void ActualiseFenetrePas(double pas, int genre);
  virtual TutorWindow* CreeFenetreHistorique(const std::string& phrase, bool derniere);
  virtual void ActualiseFenetreHistorique(const std::string& phrase, bool derniere);
  // The figure-text editor on the text, its file name set; it sizes itself and takes the focus.
  virtual TutorWindow* CreeEditeurTexte(const std::string& texte, const std::string& nomFichier);
  // The editor's whole text, and the failing line shown and selected in it.
  virtual std::string TexteEditeur();
  virtual void MontreLigneEditeur(int ligne);
  // The comment editor holding the comment, marked unchanged, its caret at 0.
  virtual TutorWindow* CreeEditeurCommentaire(const std::string& titre, const std::string& commentaire);
  virtual std::string TexteCommentaire();

  trigonel::TFigure* figure;
  std::string cheminFigure;
  platform::Hmenu menuFigure{};
  TInputBox* boiteSaisie = nullptr;
  // The popups opened around the figure; nullptr while closed.
  TutorWindow* fenetreStyle = nullptr;
  TFormulaListWindow* fenetreRappel = nullptr;
  TFormulaListWindow* listeSelection = nullptr;
  TOptionsListWindow* listeOptions = nullptr;
  TutorWindow* fenetreInfo = nullptr;
  TutorWindow* fenetrePas = nullptr;
  TutorWindow* fenetreHistorique = nullptr;
  TutorWindow* editeurTexte = nullptr;
  TutorWindow* editeurCommentaire = nullptr;
  // The command whose object list is open (listeSelection).
  unsigned commandeListe = 0;
  // The style palette's default style; what the step window shows.
  std::uint8_t styleParDefaut = 0;
  bool fenetrePasAffichee = false;
  bool fenetreRotationAffichee = false;
  std::unique_ptr<TImprimante> imprimante;
  std::unique_ptr<TFigurePrintout> impression;

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;

  // The engine's handling of one message of this window.
  bool Transmet(unsigned message, platform::Wparam wParam, platform::Lparam lParam);
  // Closes a popup and forgets it.
  static void FermePopup(TutorWindow*& popup);
  static void FermePopup(TFormulaListWindow*& popup);
  static void FermePopup(TOptionsListWindow*& popup);
  // The main window's figure-menu state after a popup closed: 1023, or 1031 in wire-frame mode.
  platform::Wparam EtatMenuRetabli() const;

 private:
  void EnvoiePrincipale(unsigned message, platform::Wparam wParam, platform::Lparam lParam);
  // The figure menu's handle as the lParam of WM_MENUFIGURE.
  platform::Lparam PoigneeMenuFigure() const { return static_cast<platform::Lparam>(menuFigure.value); }
  int Boite(std::string_view texte, std::string_view titre, unsigned style);
  // Marks the command's item per the flag, and greys or enables it.
  void MarqueCommande(unsigned id, bool coche);
  void GriseCommande(unsigned id, bool grise);
  void Journal(std::string_view ligne);
  bool CommandeListeObjets(unsigned id, platform::Lparam lParam);
  void ModeTrace(unsigned id, bool notification);
  void AfficheRappelsFigure();
  void AfficheCommentaireFigure();
  void TraiteCommandeStyle(platform::Lparam lParam);
  void AppliqueStyleSelection(platform::Lparam lParam);
  void OuvreFermeListeOptions(platform::Lparam lParam);
  void EditeTexteFigure();
  void ExecuteTexteEditeur();
  void EditeCommentaireFigure();
  void ActualiseCommentaire();
  void TraiteFenetrePilotage(platform::Wparam wParam, platform::Lparam lParam);
  void TraiteHistorique(platform::Wparam wParam, platform::Lparam lParam);
  // "Rappels utiles" beside the control, answering with the message.
  TFormulaListWindow* OuvreRappelsUtiles(std::uint16_t filtre, int mode, unsigned message,
                                         TutorWindow* controle);
  void BoutonGauche(platform::Wparam wParam, platform::Lparam lParam);
  void TermineSaisie(platform::Lparam lParam);
  void AjouteObjetsSaisie(platform::Wparam wParam, platform::Lparam lParam);
};

}  // namespace velmaris
