#pragma once

#include <cstdint>

#include "platform/window.h"
#include "trigonel/trigonel.h"

// The program's private messages (WM_USER + n) between its windows.
namespace velmaris {

inline constexpr unsigned WM_FINDIALOGUE = platform::WM_USER + 0;
inline constexpr unsigned WM_BOUTONCHOISI = platform::WM_USER + 67;
inline constexpr unsigned WM_VERIFIEREPONSE = platform::WM_USER + 71;
inline constexpr unsigned WM_DEMARREMODULE = platform::WM_USER + 72;
inline constexpr unsigned WM_TERMINESITUATION = platform::WM_USER + 73;
inline constexpr unsigned WM_BOUTONSBARRE = platform::WM_USER + 74;
inline constexpr unsigned WM_ARTICLESMENU = platform::WM_USER + 75;
inline constexpr unsigned WM_FERMEMODULE = platform::WM_USER + 76;
inline constexpr unsigned WM_ETAPEDEMARRAGE = platform::WM_USER + 77;
inline constexpr unsigned WM_FERMEZONE = platform::WM_USER + 78;
inline constexpr unsigned WM_PAGESFERMEES = platform::WM_USER + 79;
inline constexpr unsigned WM_AVANTCOMMANDE = platform::WM_USER + 80;
inline constexpr unsigned WM_PLACEBARRE = platform::WM_USER + 120;
inline constexpr unsigned WM_FINSAISIE = platform::WM_USER + 999;
inline constexpr unsigned WM_EXPRESSIONPRETE = platform::WM_USER + 1003;
inline constexpr unsigned WM_LISTESAISIE = platform::WM_USER + 1004;
inline constexpr unsigned WM_LISTEFERMEE = platform::WM_USER + 1007;
inline constexpr unsigned WM_STYLESELECTION = platform::WM_USER + 1008;
inline constexpr unsigned WM_INFOFERMEE = platform::WM_USER + 1009;
inline constexpr unsigned WM_REMPLACEFIGURE = platform::WM_USER + 1010;
inline constexpr unsigned WM_COMMENTAIREMODIFIE = platform::WM_USER + 1011;
inline constexpr unsigned WM_HISTORIQUE = platform::WM_USER + 1017;
inline constexpr unsigned WM_MENUFIGURE = platform::WM_USER + 1019;
inline constexpr unsigned WM_BOUTONDEFAUT = platform::WM_USER + 1028;

// The engine's messages to a figure window, numbered in the same range.
using trigonel::WM_ETATREPETITIONS;
using trigonel::WM_FENETREPILOTAGE;
using trigonel::WM_MOUVEMENTFIGURE;
using trigonel::WM_TOUCHEFIGURE;

// WM_ETATREPETITIONS relayed to the main window as WM_MENUFIGURE: the figure menu greyed or
// enabled; 1025 inserts or removes the figure popup.
inline constexpr platform::Wparam kMenuFigureGrise = 1022;
inline constexpr platform::Wparam kMenuFigureActive = 1023;
inline constexpr platform::Wparam kMenuFigurePopup = 1025;
inline constexpr platform::Wparam kMenuFigureFilDeFer = 1031;

// WM_ARTICLESMENU wParam: on the items captioned by text 500 + i, or by text i, of a set.
inline constexpr platform::Wparam kArticlesGrise500 = 610;
inline constexpr platform::Wparam kArticlesActive500 = 611;
inline constexpr platform::Wparam kArticlesCoche500 = 612;
inline constexpr platform::Wparam kArticlesDecoche500 = 613;
inline constexpr platform::Wparam kArticlesGrise = 614;
inline constexpr platform::Wparam kArticlesActive = 615;
inline constexpr platform::Wparam kArticlesCoche = 616;
inline constexpr platform::Wparam kArticlesDecoche = 617;
inline constexpr platform::Wparam kArticlesInserePopup = 618;
inline constexpr platform::Wparam kArticlesRetirePopup = 619;

// WM_BOUTONSBARRE wParam.
inline constexpr platform::Wparam kBoutonsDesactive = 600;
inline constexpr platform::Wparam kBoutonsActive = 601;
inline constexpr platform::Wparam kBoutonsCache = 602;

// A message whose lParam points to a record (a set, a rectangle) carries instead the key of
// the record lent for the time of the SendMessage: 32 bits cannot hold an address here.
class PretMessage {
 public:
  explicit PretMessage(void* record);
  ~PretMessage();
  PretMessage(const PretMessage&) = delete;
  PretMessage& operator=(const PretMessage&) = delete;
  platform::Lparam Cle() const { return cle_; }

 private:
  platform::Lparam cle_;
};

// The record lent under that key, nullptr when none is (any more).
void* RecordPrete(platform::Lparam cle);
template <typename T>
T* RecordPrete(platform::Lparam cle) {
  return static_cast<T*>(RecordPrete(cle));
}

}  // namespace velmaris
