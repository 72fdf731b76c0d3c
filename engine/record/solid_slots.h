#pragma once

// The record in an object's solid slot, read plainly from the figure's solid table.

#include "record/figure_record.h"

namespace trigonel {

// The record in the object's solid slot; nullptr when it has none.
const TSolid* LitSolide(const TFigure& figure, TNumeroObjet objet);
TSolid* LitSolide(TFigure& figure, TNumeroObjet objet);
// The object's convex record; nullptr when its solid is of another kind or missing.
const TConvexSolid* LitConvexe(const TFigure& figure, TNumeroObjet objet);

}  // namespace trigonel
