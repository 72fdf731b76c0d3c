#pragma once

// Whether and how each object gets its drawing model, and the rebuilds that the drawing paths
// and the updates after moves ask for.

#include "record/figure_record.h"

namespace trigonel {

// The constructions whose filled objects hide what lies behind them.
bool EstConstructionOccultante(unsigned construction);

// Rebuilds the model of object n: a traced object first leaves its old model in its trace,
// the occluders-changed flag is raised when a filled occluder's model changed, and the table
// entry then holds the new model or null.
void ConstruitModeleObjet(TFigure& figure, TNumeroObjet n);
// Every drawable object 7..count but the displays.
void ConstruitModeles(TFigure& figure);
// The objects that move with the piloted free object, and those limited to a convex that
// does; the occluders-changed flag is cleared first.
void ReconstruitModelesModifies(TFigure& figure);
// The same for the objects of the set and those whose limiting convex is in it.
void ReconstruitModelesEnsemble(TFigure& figure, const TEnsemble& objets);

}  // namespace trigonel
