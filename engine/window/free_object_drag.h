#pragma once

// Dragging a free point with the mouse: the grab of the free point drawn nearest the press,
// the constraint of its kind, and one step of the drag at the mouse.

#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace trigonel {

// The first left gesture: true when a free point was grabbed (it is then the active free
// object and the mouse pointer sits on it).
bool SaisitObjetLibre(TFigure& figure, TMessageFenetre& message);
// One drag step at the current point of the gesture.
void PasDeDeplacementLibre(TFigure& figure);

// The free point the press at (x, y) would grab, before its setup: 0 for none.
TNumeroObjet ChoisitObjetLibreProche(const TFigure& figure, std::int16_t x, std::int16_t y);

}  // namespace trigonel
