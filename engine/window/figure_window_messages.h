#pragma once

// What the engine sends to a figure's window while it handles one of its messages. Nothing
// goes to a figure without a window.

#include "platform/types.h"
#include "record/figure_record.h"

namespace trigonel {

void EnvoieMessageFigure(const TFigure& figure, unsigned message, platform::Wparam wParam, platform::Lparam lParam);
// WM_COMMAND with the command id: by default marked NOTIF_MOTEUR (the change is made, the
// host only updates the command's check mark); plain, the host runs it as a menu choice.
void EnvoieCommandeFigure(const TFigure& figure, unsigned id, bool notifiee = true);

// An input box, the style window, a print or an object list is open.
constexpr bool EstOccupee(const TFigure& figure) { return figure.occupe != 0 || figure.occupeListe != 0; }

}  // namespace trigonel
