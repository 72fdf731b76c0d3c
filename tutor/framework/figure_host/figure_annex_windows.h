#pragma once

// The small windows a figure window opens beside its figure: what an object is, the keyboard
// step, and the construction history step by step. Each tells the figure window when it is to
// be closed; the figure window destroys it.

#include <QPushButton>
#include <QScrollBar>
#include <cstdint>
#include <string>

#include "framework/base/tutor_window.h"
#include "platform/types.h"

namespace velmaris {

// WM_FENETREPILOTAGE lParam from the step window: close it, a '+' or '-' typed in it
// (wParam the key or character), or a key message to pass on (high word the message).
inline constexpr std::uint16_t kPilotageFermer = 1013;
inline constexpr std::uint16_t kPilotagePlusMoins = 1015;
inline constexpr std::uint16_t kPilotageTransmet = 1016;
// The character a key code of a kPilotagePlusMoins message stands for in the figure: '+' or
// '-', or Ctrl '+' (246) and Ctrl '-' (247) while the step shown is the rotation step; other
// codes stay as they are.
platform::Wparam CaractereDePilotage(platform::Wparam touche, bool rotation);
// WM_HISTORIQUE lParam: close (wParam kHistoriqueAbandon to abandon the history) or advance.
inline constexpr platform::Lparam kHistoriqueFermer = 1013;
inline constexpr platform::Lparam kHistoriqueAvance = 1014;
inline constexpr platform::Wparam kHistoriqueAbandon = 1018;

// A popup showing a recorded picture, scrolled sideways in steps of 15 pixels when it has a
// scroll bar. The system menu's Close and the loss of the activation ask the owner to close
// it, once.
class TPictureWindow : public TutorWindow {
 public:
  ~TPictureWindow() override;

  platform::Hmetafile image{};
  // The picture's width; the sideways scroll bar, nullptr when there is none.
  int largeurContenu = 0;
  QScrollBar* barre = nullptr;

 protected:
  explicit TPictureWindow(TutorWindow* figure);
  // The bar's range for a client area that wide.
  virtual int PlageDefilement(int largeurClient) const = 0;
  // Posts the closing message to the figure window.
  virtual void DemandeFermeture() = 0;

  void CreeBarre();
  void PlaceBarre();
  void MetAJourPlage();
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

  platform::Hwnd fenetreFigure_;
  bool fermetureDemandee_ = false;
};

// The phrase of an object Ctrl+clicked in the figure and what protects it.
class TObjectInfoWindow : public TPictureWindow {
 public:
  // y, x: the figure window's top below its caption and its right edge, on the screen;
  // genre 0-6: none, access forbidden (no phrase then), not to be piloted, protected, both,
  // protected with limited recall, protected except a redefinition.
  TObjectInfoWindow(TutorWindow* figure, int y, int x, std::string phrase, int genre);
  static TObjectInfoWindow* Ouvre(TutorWindow* figure, int y, int x, std::string phrase, int genre);

  bool defile = false;
  int hauteurContenu = 0;
  std::string message;

 protected:
  int PlageDefilement(int largeurClient) const override;
  void DemandeFermeture() override;
};

// The piloting step of the active free object (genre 0) or the keyboard rotation step (1),
// in a small box inside the figure window; the keys typed in it go back to the figure.
class TPilotWindow : public TutorWindow {
 public:
  // (x, y) in the figure window's client area.
  TPilotWindow(TutorWindow* figure, int x, int y, double pas, int genre);
  static TPilotWindow* Ouvre(TutorWindow* figure, int x, int y, double pas, int genre);
  void ActualisePas(double pas);

  int genrePas;
  std::string texte;

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void Dimensionne();
  void Transmet(unsigned message, platform::Wparam touche);
  platform::Hwnd fenetreFigure_;
  // A key that changes the step was sent: its character is not sent again.
  bool caractereAttendu_ = false;
};

// One step of the construction history: "Ok" goes on, "Annuler" abandons.
class THistoryWindow : public TPictureWindow {
 public:
  THistoryWindow(TutorWindow* figure, std::string phrase, bool derniere);
  static THistoryWindow* Ouvre(TutorWindow* figure, std::string phrase, bool derniere);
  void AfficheEtape(std::string phrase, bool derniere);

  std::string phrase;
  bool derniere;
  // The outer height as the system counts it, the phrase's width, the buttons' row and height.
  int hauteurFenetre = 0;
  int largeurPhrase = 0;
  int hautBoutons = 0;
  int hauteurBoutons = 23;
  // The phrase's colour index.
  std::uint8_t couleurPhrase = 1;
  QPushButton* boutonOk = nullptr;
  QPushButton* boutonAnnuler = nullptr;

 protected:
  int PlageDefilement(int largeurClient) const override;
  void DemandeFermeture() override;

 private:
  void DessinePhrase();
  void Envoie(platform::Wparam wParam, platform::Lparam lParam);
  int HauteurClient() const;
};

}  // namespace velmaris
