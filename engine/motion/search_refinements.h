#pragma once

// The searches of one construction code by antecedents and by expressions, which the object
// search calls when its record names antecedents or expressions.

#include <cstdint>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

// The objects of the code named in `noms` (all of them for an empty list) whose parents are
// the antecedents of the list, in an order the construction allows; an error code of the
// search otherwise.
void ChercheParAntecedents(TFigure& figure, std::uint8_t code, std::string_view noms, std::string_view antecedents,
                           TEnsemble& trouves, std::uint8_t& erreur);
// Those whose defining numbers equal the expressions for every position of the free objects;
// the figure is as it was afterwards.
void ChercheParExpressions(TFigure& figure, std::uint8_t code, std::string_view noms, std::string_view antecedents,
                           std::string_view expressions, TEnsemble& trouves, std::uint8_t& erreur);

}  // namespace trigonel
