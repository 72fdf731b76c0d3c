#pragma once

// The drawing of one formula: parsed, laid out and drawn node by node; a formula that does
// not parse is drawn as plain styled text.
#include <cstdint>
#include <string_view>

#include "calc_tree.h"
#include "platform/types.h"

namespace scribano {

// Draws the formula at (colonne + decalage, rangee), in cells of the formula's size; the
// offset grows by the width drawn. couleurTexte is the surrounding plain text's colour.
void DessineFormule(platform::Hdc dc, std::string_view formule, Reel6 colonne, Reel6 rangee,
                    std::uint8_t taille, std::uint8_t type, std::uint8_t couleur,
                    std::uint8_t couleurTexte, Reel6& decalage);

// Draws a laid-out tree with the tools already selected.
void DessineRacine(platform::Hdc dc, const TCalcContext& contexte, Reel6 decalage, Reel6 rangee);

}  // namespace scribano
