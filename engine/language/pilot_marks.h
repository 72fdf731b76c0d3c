#pragma once

// What the figure language asks of the keyboard piloting (window/keyboard_piloting.cpp
// defines it): when a pilot is named or objects are created, the objects that move with the
// pilot are marked again.

#include "record/figure_record.h"

namespace trigonel {

// The moves-with-the-pilot bit is cleared on the user objects, then set on the active free
// object and on every later object with a marked antecedent, except on a locus driven by the
// pilot itself (the locus does not move when its driver moves; its points do).
void MarqueObjetsLiesAuPilote(TFigure& figure);

}  // namespace trigonel
