#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/editors/find_replace.h"
#include "framework/base/tutor_window.h"

class QCheckBox;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMimeData;

// The text window the two editors are built on: a frame with a menu bar around one multiline
// edit control, with the search settings and the find, find-next and replace commands.
namespace velmaris {

// Menu commands of the editors.
inline constexpr unsigned kCommandeCouper = 24320;
inline constexpr unsigned kCommandeCopier = 24321;
inline constexpr unsigned kCommandeColler = 24322;
inline constexpr unsigned kCommandeSupprimer = 24323;
inline constexpr unsigned kCommandeToutSupprimer = 24324;
inline constexpr unsigned kCommandeAnnuler = 24325;
inline constexpr unsigned kCommandeTrouver = 24326;
inline constexpr unsigned kCommandeRemplacer = 24327;
inline constexpr unsigned kCommandeSuivant = 24328;
// The figure window's help command; lParam's high word carries the help context.
inline constexpr unsigned kCommandeAideFigure = 272;

inline constexpr std::uint16_t kDialogueChercher = 32528;
inline constexpr std::uint16_t kDialogueRemplacer = 32529;

// The edit controls keep lines apart by CR LF, as the program's texts do; the controls themselves
// show them by '\n'. A lone CR or LF becomes a line break too.
QString VersEditeur(std::string_view texte);
std::string DepuisEditeur(const QString& texte);

// Whether each character has its place in the program's Windows-1252 texts.
bool RepresentableWindows1252(const QString& texte);

// A multiline edit whose text goes into the program's Windows-1252 texts: a key, a paste, a
// drop or an input-method text holding a character the code page lacks (it would come back
// as '?') is refused with a message, and the text stays as it was.
class TEditionTexte : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  // Whether texte may go in the place of the selection; when not, the user was told why.
  virtual bool Accepte(const QString& texte);
};

// The modal dialog of find (32528) or replace (32529) on the settings: they are written back
// on OK only.
class TSearchBox : public QDialog {
 public:
  TSearchBox(QWidget* parent, std::uint16_t ressource, TSearchSettings& reglages);
  // kBoutonOk or kBoutonAnnuler.
  int Execute();

  QLineEdit* Cherche = nullptr;        // 100
  QCheckBox* Casse = nullptr;          // 101
  QLineEdit* Remplace = nullptr;       // 102, replace only
  QCheckBox* Tout = nullptr;           // 103
  QCheckBox* Acquiescement = nullptr;  // 104

 protected:
  void accept() override;

 private:
  TSearchSettings& reglages_;
};

class TZoneEditeur;

class TSearchEditWindow : public TutorWindow {
 public:
  // parent: the figure window that owns the editor (it may be nullptr in tests).
  TSearchEditWindow(TutorWindow* parent, std::string_view titre);
  ~TSearchEditWindow() override;

  TEditionTexte* Editeur;  // id 200
  TSearchSettings Recherche;

  // The edit control's text with CR LF, and its selection as offsets in that text.
  std::string TexteEditeur() const;
  void FixeTexteEditeur(std::string_view texte);
  std::size_t DebutSelection() const;
  std::size_t FinSelection() const;
  void SelectionneTexte(std::size_t debut, std::size_t fin);
  // The same by positions in the control's own text (line breaks counting one); montre
  // scrolls the selection into view.
  void SelectionnePositions(int debut, int fin, bool montre = true);
  void RemplaceSelection(std::string_view texte);
  bool EditeurModifie() const;
  void FixeEditeurModifie(bool modifie);
  int NombreLignes() const;

  // The window's frame (the window of its own on the screen).
  QWidget* Cadre() const { return cadre_; }

  void OuvreRecherche();
  void OuvreRemplacement();
  void RechercheSuivante();
  virtual void ExecuteRecherche();

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;
  // Runs the dialog on Recherche; true on OK.
  bool DemandeReglages(std::uint16_t ressource);
  // Runs the search of Recherche over the zone and shows where it ended.
  void LanceRecherche(TZoneEditeur& zone);
  // Closing from the title bar: CanClose, then the figure window's command that closes the
  // editor.
  virtual bool CanClose() { return true; }
  virtual unsigned CommandeFermeture() const = 0;
  void EnvoieAuParent(unsigned message, platform::Wparam wParam, platform::Lparam lParam);
  // Sizes and shows the editor from its lines, as the figure window places it.
  void AjusteTaille(int longueurMin, int retraitLargeur, int hauteurLigne, int decalageX);
  // Appends the "&Editer" and "&Chercher" popups; toutSupprimer adds 24324.
  void AjouteMenusEdition(platform::Hmenu barre, bool toutSupprimer);

  platform::Hmenu menu_{};

 private:
  TutorWindow* parent_;
  QPointer<QWidget> cadre_;
};

// The search loop on an edit control, with the window's boxes.
class TZoneEditeur : public TZoneRecherche {
 public:
  explicit TZoneEditeur(TSearchEditWindow& fenetre);
  const std::string& Texte() override;
  std::size_t FinSelection() override;
  void Selectionne(std::size_t debut, std::size_t fin) override;
  void RemplaceSelection(std::string_view texte) override;
  int DemandeRemplacement() override;
  void SignalePasTrouve(const std::string& texte) override;

 protected:
  // The text changed otherwise than by this zone: read it again.
  void RelitTexte() { lu_ = false; }
  TSearchEditWindow& fenetre_;

 private:
  // The control's position of an offset, counted on from the last one asked while the search
  // moves forward: a replace-all stays linear in the text's length.
  int Position(std::size_t decalage);

  std::string texte_;  // the control's text with CR LF, kept level with each replacement
  bool lu_ = false;
  std::size_t debut_ = 0, fin_ = 0;
  int positionDebut_ = 0;
  std::size_t repereDecalage_ = 0;
  int reperePosition_ = 0;
};

}  // namespace velmaris
