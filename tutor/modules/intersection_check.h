#pragma once

#include <cstdint>

#include "modules/answer_check.h"

// The answer check of the intersections module: on SUITE, the object X the pupil built in the
// situation's figure is compared with the script's hidden solution (M127 for a point, D127 for
// a line, S127 for a section) now and on configurations where the free objects move; a wrong
// answer gets the most telling reason the check finds.
namespace velmaris::intersections {

// Checks the answer in the figure of the situation (1..36) after the pupil's lines;
// nombreObjetsInitial is the figure's object count right after the script ran (the pupil's
// objects come after it). The figure comes back as it was.
// The caller shows the text, then runs ligneVue in mode 1; on code 0 it records the report
// entry and runs lignesApresSucces in mode 1.
// Without a figure or outside the situations: code 1 with no text.
TVerdictReponse VerifieIntersection(trigonel::TFigure* figure, int situation, unsigned nombreObjetsInitial);

}  // namespace velmaris::intersections
