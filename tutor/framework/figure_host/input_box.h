#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <string>

#include "framework/base/tutor_window.h"

namespace trigonel {
struct TCreationDialog;
}

namespace velmaris {

// Messages of the input box's controls to the box (wParam: line, button id or combo id).
inline constexpr unsigned WM_CHAMPFOCUS = platform::WM_USER + 19;
inline constexpr unsigned WM_BOUTONEXPRESSION = platform::WM_USER + 50;
inline constexpr unsigned WM_SAISIEENTREE = platform::WM_USER + 110;
inline constexpr unsigned WM_SAISIETAB = platform::WM_USER + 111;
inline constexpr unsigned WM_SAISIEECHAP = platform::WM_USER + 112;
inline constexpr unsigned WM_SAISIEHAUT = platform::WM_USER + 113;
inline constexpr unsigned WM_SAISIEBAS = platform::WM_USER + 114;
inline constexpr unsigned WM_SAISIEAIDE = platform::WM_USER + 117;
inline constexpr unsigned WM_EXPRESSIONFERMEE = platform::WM_USER + 120;

// Answers of the box to its figure window (lParam of WM_FINSAISIE).
inline constexpr platform::Lparam kSaisieOk = 1000;
inline constexpr platform::Lparam kSaisieAnnulee = 1001;
inline constexpr platform::Lparam kSaisieAide = 1002;
inline constexpr platform::Lparam kSaisieExpression = 1003;

// Button ids of the box.
inline constexpr unsigned kIdBoutonE = 11;
inline constexpr unsigned kIdBoutonR = 12;
inline constexpr unsigned kIdBoutonAide = 13;
inline constexpr unsigned kIdBoutonAnnuler = 14;
inline constexpr unsigned kIdBoutonOk = 15;

// A pane that draws its text as a formula text of the text library, in a font type and a
// colour index; the grey variant on a light grey background.
class TFormulaStatic : public TutorWindow {
 public:
  TFormulaStatic(QWidget* parent, std::string texte, std::uint8_t typeFonte, std::uint8_t couleur,
                 bool gris);
  void FixeCouleur(std::uint8_t couleur);
  void FixeTexte(std::string texte);
  const std::string& Texte() const { return texte_; }
  std::uint8_t Couleur() const { return couleur_; }

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  std::string texte_;
  std::uint8_t type_;
  std::uint8_t couleur_;
  bool gris_;
};

// One answer field; knows its line.
class TLineEdit : public QLineEdit {
 public:
  TLineEdit(TutorWindow* boite, int ligne);
  int Ligne() const { return ligne_; }

 protected:
  bool event(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  TutorWindow* boite_;
  int ligne_;
};

// The choice line (id 35) or the trailing line (id 36).
class TChoiceCombo : public QComboBox {
 public:
  TChoiceCombo(TutorWindow* boite, int id);

 protected:
  bool event(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  TutorWindow* boite_;
  int id_;
};

class TBoxButton : public QPushButton {
 public:
  TBoxButton(TutorWindow* boite, unsigned id, const QString& legende);
  unsigned Id() const { return id_; }

 protected:
  bool event(QEvent* e) override;

 private:
  TutorWindow* boite_;
  unsigned id_;
};

// One expression template, drawn as a formula; a click inserts it.
class TExpressionButton : public TutorWindow {
 public:
  TExpressionButton(QWidget* parent, int numero, std::string texte);

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  int numero_;
  std::string texte_;
};

// The expression the engine prepared, with "Ok".
class TExpressionWindow : public TutorWindow {
 public:
  TExpressionWindow(TutorWindow* boite, const std::string& expression, int x, int y);
  TFormulaStatic* Texte;
  QPushButton* BoutonOk;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  TutorWindow* boite_;
};

// The dialog of a creation or parameter command of a figure, built from the figure's creation
// dialog record; it writes the answers back into the record and never reads them.
class TInputBox : public TutorWindow {
 public:
  TInputBox(TutorWindow* fenetreFigure, trigonel::TCreationDialog* dialogue, int x, int y);
  ~TInputBox() override;

  // Fields from the record (on activation); fields to the record (before every report).
  void ChargeSaisie();
  void SauveSaisie();

  TExpressionWindow* fenetreExpression = nullptr;
  trigonel::TCreationDialog* dialogue;
  int ligneCourante = 1;
  int nombreLignes = 0;
  int lignePrecedente = 1;
  TChoiceCombo* listeChoix = nullptr;
  TChoiceCombo* listeFinale = nullptr;
  bool finaleAffichee = false;
  std::array<TFormulaStatic*, 11> invites{};
  TFormulaStatic* inviteChoix = nullptr;
  TFormulaStatic* entete = nullptr;
  std::array<TLineEdit*, 10> champs{};
  std::array<bool, 10> premiereVisite{};
  std::array<TBoxButton*, 5> boutons{};  // E, R, Aide, Annuler, Ok
  std::array<TExpressionButton*, 9> boutonsExpression{};
  std::array<std::string, 9> textesExpression;
  int nombreChamps = 0;
  bool avecExpressions = false;
  bool listeDemandee = false;
  bool saisieChargee = false;

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  TLineEdit* Champ(int ligne) const;
  TBoxButton* Bouton(unsigned id) const;
  bool LigneAExpressions(int ligne) const;
  void Signale(unsigned message, platform::Wparam wParam, platform::Lparam lParam);
  void FermeExpression();
  void FocusLigne(int ligne);
  void Valide();
  void ActionBouton(unsigned id);
  void Tabulation(QWidget* depuis);
  void InsereExpression(int numero);
  void ExpressionPrete(bool prete);

  TutorWindow* fenetreFigure_;
  int largeur_ = 0;
  int hauteur_ = 0;
};

}  // namespace velmaris
