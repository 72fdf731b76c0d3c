#pragma once

// The assignment commands: their listed free objects take computed targets, the values the
// command stored, or random values; the movement is then exported with its origin.

#include "record/figure_record.h"

namespace trigonel {

// Each listed free object goes to its target: a free point to the position of the point
// paired with it, another free object to the value of the command's next expression. A
// target that cannot be reached, or an expression that cannot be computed, leaves the figure
// as it was.
void AffectationsCalculees(TFigure& figure, TNumeroObjet commande);
// The command's values, in sequence, become the moving values of its listed free objects.
void AffectationsMemorisees(TFigure& figure, TNumeroObjet commande);
// The listed free objects take uniform random values; an integer interval with a bound
// beyond 30000 in absolute value leaves every listed object as it was.
void AffectationsAleatoires(TFigure& figure, TNumeroObjet commande);

}  // namespace trigonel
