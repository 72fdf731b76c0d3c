#pragma once

// Cylinders, cones and truncated cones: their record computed from the object's parents and
// values, the inside test, area and volume.

#include "record/figure_record.h"

namespace trigonel {

// The object's revolution record; nullptr when its solid is of another kind or missing.
const TRevolutionSolid* LitRevolution(const TFigure& figure, TNumeroObjet objet);

// The point (figure units) lies in the solid, within 1e-6 on the axial value and the radius.
bool InterieurRevolution(Reel6 x, Reel6 y, Reel6 z, const TRevolutionSolid& solide);
// Total surface area, bases included, and volume, in figure units.
Reel6 AireRevolution(const TRevolutionSolid& solide);
Reel6 VolumeRevolution(const TRevolutionSolid& solide);

}  // namespace trigonel
