#pragma once

// The isolated plane: of the objects that can lie in a plane, only the parts lying in one
// plane of the figure are drawn. The plane follows its defining objects; while one of them is
// invalid (or three points are aligned) the isolation is suspended and none of those objects
// is drawn.

#include "record/figure_record.h"
#include "record/object_entries.h"

namespace trigonel {

// The constructions whose objects can lie in a plane: the drawable ones but the displays and
// the sphere.
bool EstConstructionPlanIsole(unsigned construction);

// Within 10 model units of the isolated plane; never while the isolation is suspended.
bool EstDansPlanIsole(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z);
bool EstDansPlanIsole(const TFigure& figure, const TPointModele& p);

// Recomputes the plane from its defining objects, suspends or resumes the isolation, and raises
// the isolation-redo flag when the plane or the suspension changed.
void ActualisePlanIsole(TFigure& figure);
// Marks whether the object's model lies in the plane.
void IsolePlanDansModele(TFigure& figure, TNumeroObjet n);
void IsolePlanDansTraces(TFigure& figure);
// Marks every model and trace element while a plane is isolated.
void IsolePlanDansModeles(TFigure& figure);

}  // namespace trigonel
