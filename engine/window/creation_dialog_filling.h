#pragma once

// The filling of a figure's creation dialog for its pending command, and the services the
// host calls while the dialog is open: inserting a clicked name at the caret and preparing
// the current line's formula for display.

#include <cstdint>
#include <string>
#include <string_view>

#include "language/creation_dialog.h"
#include "record/figure_record.h"

namespace trigonel {

// The frames (units) the dialog offers, at most 80 characters: the default first, then the
// built-in one, then the user's of allowed access in object order. A default that is gone
// or forbidden is set back to the built-in one in the figure.
std::string ListeReperesDialogue(TFigure& figure);
std::string ListeUnitesDialogue(TFigure& figure);

// The choice list with the object's own choice first and the list's others in their order.
std::string ListeAvecChoixEnTete(std::string_view choix, std::string_view liste);

// What a free point's piloting step is counted in, by its support.
std::string TexteUnitePilotage(const TFigure& figure, TNumeroObjet n);

// "Af" or "Cm" and the smallest number n = 0, 1, ... that no object's name is.
std::string NomPropose(const TFigure& figure, std::string_view prefixe);

// Fills the figure's dialog for its pending command; after "&Modifier/Dupliquer" the
// prepared record is reused with its answers.
void InitialiseDialogue(TFigure& figure);
// Inserts the text at the current line's selection when the answer keeps within its width.
void AjouteTexteDialogue(TFigure& figure, std::string_view texte);
// Prepares the expression of the current line; false when there is nothing to show or the
// text is wrong (a box then says why).
bool PrepareExpressionDialogue(TFigure& figure);

}  // namespace trigonel
