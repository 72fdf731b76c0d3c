#pragma once

// The figure's slots of solid records: which constructions own one, and the records'
// allocation, counting and copy.

#include "record/figure_record.h"
#include "record/solid_slots.h"

namespace trigonel {

// The constructions whose objects own a solid record: circles, polyhedra and polygons,
// spheres, nets, cylinders, cones and truncated cones.
bool EstConstructionSolide(unsigned construction);
// The first free slot, 0 when all are taken.
unsigned PremierSolideLibre(const TSolidTable& table);
unsigned CompteSolidesLibres(const TSolidTable& table);
// A record of the kind that suits the object type in the first free slot, for a polygon
// with its polygon flag set; 0 when all slots are taken (or the figure has no table).
unsigned AlloueSolide(TFigure& figure, std::uint8_t genre);
// Frees the record of that slot; nothing for slot 0.
void LibereSolide(TFigure& figure, unsigned slot);

}  // namespace trigonel
