/*
 * Gives the windows of the program one shared numbering, so that a sender and the WindowProc that
 * answers it agree on each value. Handlers use these constants as case labels, so two messages
 * handled by the same window need different offsets.
 */
#pragma once

#include "platform/window.h"

// The program's private messages (WM_USER + n) between its windows.
namespace velmaris {

inline constexpr unsigned WM_FINDIALOGUE = platform::WM_USER + 0;
inline constexpr unsigned WM_BOUTONCHOISI = platform::WM_USER + 67;
inline constexpr unsigned WM_VERIFIEREPONSE = platform::WM_USER + 71;
inline constexpr unsigned WM_DEMARREMODULE = platform::WM_USER + 72;
inline constexpr unsigned WM_TERMINESITUATION = platform::WM_USER + 73;
// lParam carries the key of a set lent by the sender for the length of the call, so this one is
// sent, not posted.
inline constexpr unsigned WM_BOUTONSBARRE = platform::WM_USER + 74;
// wParam tells insertion (618) from removal (619); lParam packs the popup handle low and its
// position high.
inline constexpr unsigned WM_ARTICLESMENU = platform::WM_USER + 75;
inline constexpr unsigned WM_FERMEMODULE = platform::WM_USER + 76;
inline constexpr unsigned WM_ETAPEDEMARRAGE = platform::WM_USER + 77;
// Posted by a zone popup that loses the focus.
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

}  // namespace velmaris
