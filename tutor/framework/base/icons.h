#pragma once

#include <QIcon>

#include "platform/types.h"

namespace velmaris {

// Icon ids. The program's own lie below the system's.
inline constexpr unsigned kIconeProgramme = 200;
inline constexpr unsigned kIconeSauverTravail = 300;
inline constexpr unsigned kIconeRemplacerFichier = 301;
inline constexpr unsigned kIconeChargerTravail = 302;
inline constexpr unsigned kIconeAbandon = 303;
inline constexpr unsigned kPremiereIconeSysteme = 32513;
inline constexpr unsigned IDI_HAND = 32513;
inline constexpr unsigned IDI_QUESTION = 32514;
inline constexpr unsigned IDI_EXCLAMATION = 32515;
inline constexpr unsigned IDI_ASTERISK = 32516;

// An icon as the system draws one: an AND mask (black where the icon is, white around it) and
// an XOR picture (its colours, black around it).
struct DessinIcone {
  platform::Hbitmap masque;
  platform::Hbitmap couleurs;
  int largeur = 0;
  int hauteur = 0;
  explicit operator bool() const { return static_cast<bool>(couleurs); }
};

// The icon at the system's icon size (SM_CXICON x SM_CYICON): the program's from its
// resources, the system's (IDI_HAND ... IDI_ASTERISK) from the style. Empty for another id.
DessinIcone ChargeIcone(unsigned id);
void DessineIcone(platform::Hdc dc, int x, int y, const DessinIcone& icone);
void DetruitIcone(DessinIcone& icone);

// The same picture for Qt (window icons); null for an unknown id.
QIcon IconeQt(unsigned id);

}  // namespace velmaris
