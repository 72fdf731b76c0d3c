#pragma once

// What the figure language asks of the keyboard piloting (window/keyboard_piloting.cpp
// defines it): when a pilot is named or objects are created, the objects that move with the
// pilot are marked again; a free object set through a dialog is a movement to report.

#include <cstdint>

#include "record/figure_record.h"

namespace trigonel {

// The moves-with-the-pilot bit is cleared on the user objects, then set on the active free
// object and on every later object with a marked antecedent, except on a locus driven by the
// pilot itself (the locus does not move when its driver moves; its points do).
void MarqueObjetsLiesAuPilote(TFigure& figure);

// Nothing unless the figure exports its movements: WM_MOUVEMENTFIGURE to its window, then
// each figure that imports movements takes, for every free real variable, the value of the
// first real of this figure that bears its name.
void EXPORTEMOUVEMENT(TFigure& figure, std::uint8_t origine);

}  // namespace trigonel
