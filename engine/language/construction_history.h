#pragma once

// The construction history: the figure's user objects shown one more at each step, with the
// phrase of the step's object; command objects are no steps.

#include <string>

#include "record/figure_record.h"

namespace trigonel {

inline constexpr unsigned kObjetAccesInterdit = 6000;

// The next step after etapeHistorique, 0 when there is none.
TNumeroObjet EtapeHistoriqueSuivante(const TFigure& figure);
// The phrase of the current step, at most 255 characters.
std::string PhraseEtapeHistorique(TFigure& figure);

}  // namespace trigonel
