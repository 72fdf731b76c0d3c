/*
 * Builds the record of a creation dialog: a figure gets a fresh one that replaces the one it held,
 * and regular lines are then appended in order.
 */
#include "language/creation_dialog.h"

#include <memory>

namespace trigonel {

TCreationDialog& TDialogueFigure::cree() {
  p_.reset(new TCreationDialog{});
  return *p_;
}

void LibereBloc(TCreationDialog* dialogue) { std::default_delete<TCreationDialog>()(dialogue); }

void AjouteLigneDialogue(std::uint16_t invite, std::uint8_t longueur, std::uint16_t genre, TCreationDialog& d) {
  // Slot 0 is the extra line, so the first call fills slot 1 and the tenth slot 10.
  if (d.nombreLignes >= kLignesDialogueMax) return;
  TCreationDialogLine& ligne = d.lignes[++d.nombreLignes];
  ligne.invite = invite;
  ligne.longueurMax = longueur;
  ligne.genreDonnee = genre;
  if (genre == kDonneeExpression) ligne.boutonsExpression = 1;
}

void EffaceAttributDerniereLigne(TCreationDialog& d) {
  if (d.nombreLignes > 0) d.lignes[d.nombreLignes].uneLigne = 0;
}

}  // namespace trigonel
