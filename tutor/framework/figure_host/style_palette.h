#pragma once

#include <QPushButton>
#include <array>
#include <cstdint>
#include <string>

#include "framework/base/tutor_window.h"
#include "platform/types.h"

namespace velmaris {

// The palette's cells 0..38; 39 stands for a click on the preview.
inline constexpr int kNombreCellules = 39;
inline constexpr int kCelluleApercu = 39;

// What the palette sends its figure window: WM_COMMAND kCommandeStyle with lParam
// MakeLong(0, x), x being a cell's style code + 1, or one of these.
inline constexpr unsigned kCommandeStyle = 136;
inline constexpr std::uint16_t kStyleFermer = 100;
inline constexpr std::uint16_t kStyleAide = 101;
inline constexpr std::uint16_t kStyleParDefaut = 102;

// Button ids of the palette; etatClavier also takes kCelluleApercu.
inline constexpr unsigned kIdStyleFermer = 1;
inline constexpr unsigned kIdStyleR = 2;
inline constexpr unsigned kIdStyleAide = 3;

// The style code of each cell.
std::uint8_t CodeCellule(int cellule);
// The cell an arrow key (VK_LEFT .. VK_DOWN) leads to from a cell; the cell itself for
// another key.
int CelluleVoisine(int cellule, int touche);

// The style palette of a figure window: colours, point marks, lines, frames, fills, hidden
// or shown. Each choice goes to the figure window, which applies it to the objects clicked in
// the figure or marked in the object list it opens on WM_STYLESELECTION.
class TStyleWindow : public TutorWindow {
 public:
  // figure: the figure window that opened it; codeParDefaut: its figure's default style.
  // Sized and placed on the screen's left; MakeWindow shows it and gives it the focus.
  TStyleWindow(TutorWindow* figure, std::uint8_t codeParDefaut);
  ~TStyleWindow() override;
  // Builds it, shows it and gives it the keyboard.
  static TStyleWindow* Ouvre(TutorWindow* figure, std::uint8_t codeParDefaut);

  // A click on the cell (kCelluleApercu: on the preview), or the keyboard's choice of it.
  void ChoisitCellule(int cellule);
  // Where the cell lies in the client area; empty for 29 and 30.
  const platform::Rect& Cellule(int cellule) const { return cellules[static_cast<std::size_t>(cellule)]; }
  // The bottom row's y, where the buttons stand.
  int LigneBas() const { return bas_; }
  QPushButton* Bouton(unsigned id) const;

  bool listeDemandee = false;
  int celluleCourante = 23;
  std::uint8_t codeDefaut;
  unsigned etatClavier = kIdStyleFermer;
  platform::Rect cadreApercu{};
  platform::Rect zoneApercu{};

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  struct Entete {
    int y;
    std::string texte;
  };
  void Envoie(std::uint16_t code);
  void DemandeListe();
  void Appuie(unsigned id);
  void FixeEtatClavier(unsigned etat);
  void Touche(int touche);
  void Peint(platform::Hdc dc);
  void RepeintApercu();

  platform::Hwnd fenetreFigure_;
  int bas_ = 0;
  std::array<platform::Rect, kNombreCellules> cellules{};
  std::array<Entete, 7> entetes_;
  QPushButton* boutons_[3] = {};
};

}  // namespace velmaris
