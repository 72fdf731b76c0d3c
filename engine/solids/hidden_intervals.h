#pragma once

// The start and the end of the hiding of one segment: the segment cut to the window along
// its dominant screen axis, and the break list turned into projected screen points.

#include "record/figure_record.h"
#include "record/object_entries.h"
#include "solids/hidden_parts.h"

namespace trigonel {

// One visible piece over the part of AB that the window can show; horsFenetre when none.
void InitialiseIntervallesCaches(const TFigure& figure, const TPointModele& a, const TPointModele& b,
                                 THiddenIntervals& intervalles);
// At most 15 pieces; the ones beyond are dropped.
void ConvertitPartiesCachees(const TFigure& figure, THiddenParts& parties, const THiddenIntervals& intervalles);

}  // namespace trigonel
