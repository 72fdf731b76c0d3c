#pragma once

#include <QPointer>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/numbers.h"
#include "framework/base/scroller.h"
#include "framework/base/tutor_window.h"
#include "platform/types.h"

// Pages of help, rules and work state, recorded once as pictures and revealed one after the
// other in a popup window.
namespace velmaris {

inline constexpr int kPagesMax = 10;
inline constexpr std::uint16_t kIdBoutonPages = 30;

struct TPageSet {
  // From the parent window's client area, in pixels.
  std::int16_t DecalageX = 0;
  std::int16_t DecalageY = 0;
  // The whole window, caption included.
  std::int16_t LargeurFenetre = 0;
  std::int16_t HauteurFenetre = 0;
  std::uint8_t NbPages = 0;     // 1-10
  std::uint8_t FinFermer = 0;   // 1: "Fermer" on the last page; 0: no button there
  std::uint8_t Defilement = 0;  // 1: the view scrolls vertically
  std::uint8_t Modale = 1;      // 1: the main window is disabled meanwhile
  common::Reel6 HauteurTotale = 0;  // of all pages, in line heights
  std::array<platform::Hmetafile, kPagesMax> Images{};
  // The top row of each page, in line heights from the top of page 1.
  std::array<common::Reel6, kPagesMax> HautPage{};
};

void CreeJeuPages(std::unique_ptr<TPageSet>& jeu);
// Deletes the pictures; the layout stays.
void VideJeuPages(TPageSet& jeu);
void LibereJeuPages(std::unique_ptr<TPageSet>& jeu);

class TPagedWindow;

// The view of a paged window: the pages revealed so far.
class TPageView : public TutorWindow {
 public:
  TPageView(TPagedWindow& fenetre, int largeur, int hauteur, const TPageSet& jeu);

  void RevelePageSuivante();

  std::uint8_t PagesMontrees = 1;
  std::array<platform::Rect, kPagesMax> Pages{};
  TutorScroller* Defileur() const { return defileur_; }

 protected:
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;

 private:
  void Paint();
  int PlageVerticale(int page) const;

  const TPageSet& jeu_;
  TutorScroller* defileur_ = nullptr;
};

// The window owns nothing of the set, which must outlive it. On closing it sends
// WM_PAGESFERMEES with its closing code to its parent, which disposes it.
class TPagedWindow : public TutorWindow {
 public:
  TPagedWindow(TutorWindow* parent, std::string_view legende, std::uint8_t codeFermeture,
               const TPageSet& jeu);
  ~TPagedWindow() override;

  TPageView* Vue() const { return vue_; }
  QPushButton* Bouton() const { return bouton_; }
  QWidget* Separateur() const { return separateur_; }

  std::uint8_t PageCourante = 1;
  std::uint8_t NbPages;
  std::uint8_t FinFermer;
  std::uint8_t CodeFermeture;
  std::uint8_t Modale;

 protected:
  void SetupWindow() override;
  platform::Lresult WindowProc(unsigned message, platform::Wparam wParam,
                               platform::Lparam lParam) override;
  std::optional<platform::Lresult> Commande(unsigned id, platform::Lparam lParam) override;

 private:
  void PageSuivante();
  void Ferme();

  TutorWindow* parent_;
  TPageView* vue_ = nullptr;
  QPointer<QPushButton> bouton_;
  QPointer<QWidget> separateur_;
};

// Creates the window and makes it on the screen.
TPagedWindow* OuvreFenetrePages(TutorWindow* parent, std::string_view legende,
                                std::uint8_t codeFermeture, const TPageSet& jeu);

}  // namespace velmaris
