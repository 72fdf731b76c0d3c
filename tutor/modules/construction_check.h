#pragma once

#include <cstdint>

#include "modules/answer_check.h"

// The answer checks of the other-constructions module: on SUITE, the object X the pupil built
// (a point, line, plane, circle, cone or sphere) is compared with the script's hidden solution
// now and on configurations where the free objects move; a wrong answer is tried against the
// statement's constraints one by one to name the one that fails.
namespace velmaris::autres_constructions {

// Checks the answer in the figure of the situation (1..18) after the pupil's lines;
// nombreObjetsInitial is the figure's object count right after the script ran. The figure
// comes back as it was: the scratch numbers of situations 16 and 18 get names no object has
// and are deleted again. The caller shows the text, then runs
// ligneVue in mode 1; on code 0 it records the report entry and runs lignesApresSucces.
// Without a figure or outside the situations: code 1 with no text.
TVerdictReponse VerifieConstruction(trigonel::TFigure* figure, int situation, unsigned nombreObjetsInitial);

}  // namespace velmaris::autres_constructions
