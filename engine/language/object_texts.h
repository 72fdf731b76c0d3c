#pragma once

// The text of an object in the figure's name table: its name, and for points and displays a
// label after it.

#include <cstdint>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

// Gives object n a new text: the old one leaves NomsObjets (the texts after it move down),
// the new one, cut to 80 characters, is appended. 535 with nothing changed when the table
// would pass 1000 characters; else 0.
std::uint16_t RemplaceTexteObjet(TFigure& figure, TNumeroObjet n, std::string_view texte);

// A text shown after the name must be written and read back whole: 692 when it holds a line
// break or a zero byte, 693 when the name, a blank and the text pass 80 characters (the
// message parameters then hold the room left and the name); else 0.
std::uint16_t ControleTexteApresNom(std::string_view nom, std::string_view texte);

// Renames the objects of the old-names list (before the first ';') to the new names after it;
// 0 or the message id already shown. RENOMMEVU runs it inside a rollback backup.
std::uint16_t RenommeObjets(TFigure& figure, std::uint8_t niveau, std::string_view liste);
std::uint16_t RenommeObjetsSauvegarde(TFigure& figure, std::uint8_t niveau, std::string_view liste);

}  // namespace trigonel
