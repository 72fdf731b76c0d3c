#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "framework/base/icons.h"
#include "framework/base/tutor_window.h"

// The program's own modal message windows: a text that may hold formulas, an optional icon, a
// coloured frame and up to four buttons whose captions use the text library's '$' mark-up.
// One at a time: while one is open a second request answers 0 at once, and every caller takes
// 0 as a cancel (neither Ok nor Oui).
namespace velmaris {

// Button ids.
inline constexpr std::uint16_t kBoutonOk = 1;
inline constexpr std::uint16_t kBoutonAnnuler = 2;
inline constexpr std::uint16_t kBoutonRecommencer = 4;
inline constexpr std::uint16_t kBoutonOui = 6;
inline constexpr std::uint16_t kBoutonNon = 7;
inline constexpr std::uint16_t kBoutonAide = 9;

// The answer of a request refused because a styled dialog is open already.
inline constexpr int kAucunDialogue = 0;

// Texts and titles: at most 255 characters, lines separated by CR. x and y: the place of the
// dialog in character cells of the text library from the main window's client area; a
// negative x centres it on the screen.
void AfficheMessage(std::string_view texte, std::string_view titre, unsigned idIcone);
void AfficheMessagePosition(std::string_view texte, std::string_view titre, common::Reel6 x,
                            common::Reel6 y);
int DemandeOkAnnuler(std::string_view texte, std::string_view titre, std::uint16_t defaut,
                     unsigned idIcone);
int DemandeOuiNon(std::string_view texte, std::string_view titre, std::uint16_t defaut);
int DemandeOuiNonIcone(std::string_view texte, std::string_view titre, std::uint16_t defaut,
                       unsigned idIcone);
int DemandeOuiNonPosition(std::string_view texte, std::string_view titre, common::Reel6 x,
                          common::Reel6 y, std::uint16_t defaut);
int DemandeOuiNonAnnuler(std::string_view texte, std::string_view titre, std::uint16_t defaut,
                         unsigned idIcone);

class TStyledMessageDialog;

// An owner-drawn push button of a styled dialog; the dialog draws it. It never takes the
// keyboard focus: keys go to the dialog.
class TStyledButton : public TutorWindow {
 public:
  // InitBoutonStyle.
  TStyledButton(TStyledMessageDialog& dialogue, std::uint16_t id, std::string_view legende, int x,
                int y, int largeur, int hauteur, bool courant);

  std::uint16_t Id() const { return id_; }

  std::string Legende;       // at most 80 characters, with '$' mark-up
  std::uint8_t Courant = 0;  // 1: the dialog's current button
  std::uint8_t Enfonce = 0;  // 1 while the mouse holds it down

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  TStyledMessageDialog& dialogue_;
  std::uint16_t id_;
};

// The dialog itself; the modal functions above make one, run its loop and dispose it.
class TStyledMessageDialog : public TutorWindow {
 public:
  struct Boutons {
    bool ok = false, oui = false, non = false, recommencer = false, annuler = false, aide = false;
  };
  // InitDialogueStyle: the window owned by the main window, its buttons and the places of its
  // text and icon.
  TStyledMessageDialog(std::string_view texte, std::string_view titre, common::Reel6 x,
                       common::Reel6 y, Boutons boutons, std::uint16_t defaut, unsigned idIcone);
  ~TStyledMessageDialog() override;

  // Makes id the current button; ids of buttons the dialog lacks change nothing.
  void SelectionneBouton(std::uint16_t id);
  // Draws a button of this dialog into dc (its whole client area).
  void DessineBoutonStyle(platform::Hdc dc, const TStyledButton& bouton) const;

  // The loop's end: a chosen button, Enter or one of the letters that end the dialog.
  bool Fini() const { return fini_; }
  void FixeLettresDeFin(std::string_view lettres) { lettresDeFin_ = lettres; }

  int Largeur() const { return largeur_; }  // of the whole window, caption included
  int Hauteur() const { return hauteur_; }
  int PositionX() const { return x_; }  // its outer top-left corner on the screen
  int PositionY() const { return y_; }
  TStyledButton* Bouton(int index) const;

  std::uint16_t BoutonCourant = 0;
  std::uint16_t DernierIndex = 0;
  std::uint8_t IndexCourant = 0;
  std::uint8_t AvecOk = 0;
  std::uint8_t AvecAide = 0;
  std::array<TStyledButton*, 4> BoutonsStyle{};
  std::array<std::uint16_t, 4> IdsBoutons{};
  common::Reel6 TexteX = 0;
  common::Reel6 TexteY = 0;
  std::string Message;
  unsigned IdIcone = 0;
  int IconeX = 0;
  int IconeY = 0;
  DessinIcone Icone;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void Paint();
  void TraiteCaractere(unsigned char c);
  bool Possede(std::uint16_t id) const;

  int largeur_ = 0;
  int hauteur_ = 0;
  int x_ = 0;
  int y_ = 0;
  std::string lettresDeFin_;
  bool fini_ = false;
};

// The open styled dialog, nullptr when none.
TStyledMessageDialog* DialogueStyleOuvert();

}  // namespace velmaris
