/*
 * Sends messages to a figure's window and waits until each is handled; a command travels as
 * WM_COMMAND, with NOTIF_MOTEUR in the high word of lParam when notifiee is set.
 */
#include "window/figure_window_messages.h"

#include "platform/window.h"
#include "trigonel/trigonel.h"

namespace trigonel {

void EnvoieMessageFigure(const TFigure& figure, unsigned message, platform::Wparam wParam, platform::Lparam lParam) {
  if (figure.fenetre) platform::SendMessage(figure.fenetre, message, wParam, lParam);
}

void EnvoieCommandeFigure(const TFigure& figure, unsigned id, bool notifiee) {
  EnvoieMessageFigure(figure, platform::WM_COMMAND, static_cast<platform::Wparam>(id),
                      notifiee ? platform::MakeLong(0, NOTIF_MOTEUR) : 0);
}

}  // namespace trigonel
