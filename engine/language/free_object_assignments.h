#pragma once

// Assignments of free objects from the figure-text lines: a free real variable, a free point
// put on a point, a free point given by its coordinates in a frame. Each reports through its
// error word (0 or a message id, not shown) with the first message parameter filled.

#include <array>
#include <cstdint>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

void AffecteVariableLibre(TFigure& figure, std::string_view nom, std::string_view valeur, std::uint8_t niveau,
                          bool redessine, std::uint16_t& erreur);
void AffectePointSurPoint(TFigure& figure, std::string_view nom, std::string_view cible, std::uint8_t niveau,
                          bool redessine, std::uint16_t& erreur);
void AffectePointParCoordonnees(TFigure& figure, std::string_view nom, std::string_view repere,
                                const std::array<std::string_view, 3>& coordonnees, std::uint8_t niveau,
                                bool redessine, std::uint16_t& erreur);

}  // namespace trigonel
