// The spherical cap is offered by the menu and the figure language, but its geometry is
// never computed: the object is always invalid, so it has no model, draws nothing, hides
// nothing, and what is built on it inherits the invalidity.

#include "compute/solid_services.h"

namespace trigonel {

// The reason word is left as it is.
void CalculeSolideCalotte(TFigure& figure, TNumeroObjet n) { figure.EntreesObjets[n].nonvalide = 1; }

}  // namespace trigonel
