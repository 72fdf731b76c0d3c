#pragma once

// One object's solid record and the questions the geometric computation asks of it.

#include "compute/solid_services.h"
#include "record/figure_record.h"
#include "record/solid_slots.h"

namespace trigonel {

// The constructions whose objects own a solid record: circles, polyhedra and polygons,
// spheres, nets, cylinders, cones and truncated cones.
bool EstConstructionSolide(unsigned construction);
// A record of the kind that suits the object type in the first free slot, for a polygon
// with its polygon flag set; 0 when all slots are taken (or the figure has no table).
unsigned AlloueSolide(TFigure& figure, std::uint8_t genre);
// Frees the record of that slot; nothing for slot 0.
void LibereSolide(TFigure& figure, unsigned slot);

// The point (figure units) lies on the inner side of every plane, within 1e-6: the faces,
// and for a polygon its side planes too, so that the point must lie in the polygon's plane.
bool InterieurConvexe(Reel6 x, Reel6 y, Reel6 z, const TConvexSolid& solide);

}  // namespace trigonel
