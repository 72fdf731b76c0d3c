#pragma once

// The bound rule of the figure's tables: a creation whose runs would pass any bound is
// refused as a whole before anything is appended, so the tables stay exactly as they were.

#include <cstdint>

#include "record/expression_messages.h"
#include "record/figure_record.h"

namespace trigonel {

// What one creation appends to the figure's tables.
struct TBesoinsCreation {
  unsigned objets = 1;  // 0 when an existing object is redefined in place
  unsigned caracteresNom = 0;
  unsigned reels = 0;
  unsigned parents = 0;
  unsigned creneaux = 0;
  unsigned constantes = 0;
  unsigned references = 0;
  unsigned octetsCode = 0;
  unsigned pointsLieu = 0;
  unsigned pointsPolygone = 0;  // new points in a polygon (construction 182)
};

// Points in polygons of the figure: one record each, in a table of kPointsPolygoneMax.
unsigned ComptePointsPolygone(const TFigure& figure);

// 0 when every run fits within its table's bound, else message::kStructureSaturee.
// The figure is not changed.
std::uint16_t VerifieCapacite(const TFigure& figure, const TBesoinsCreation& besoins);

}  // namespace trigonel
