/*
 * Routes one window message at a time to the handler for its kind, after sampling Ctrl and Shift
 * into the shared keyboard state that Clavier() returns. Key, character and menu handlers decide
 * the returned value; the other cases return true. Timer messages pass through a filter that
 * offers low identifiers to the object timers first and otherwise falls back to the clock tick.
 * That tick writes the time into object 3, then updates its dependents, then exports the movement,
 * in that order.
 */
#include "compute/construction_geometry.h"
#include "draw/moved_objects_update.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "language/figure_files.h"
#include "language/object_order.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "record/object_entries.h"
#include "window/figure_window_messages.h"
#include "window/key_commands.h"
#include "window/keyboard_piloting.h"
#include "window/menu_commands.h"
#include "window/mouse_gestures.h"
#include "window/repetition_timers.h"
#include "window/window_dispatch.h"

namespace trigonel {

namespace {

constexpr TNumeroObjet kObjetTemps = 3;
constexpr unsigned kCentiemesParSeconde = 100;

// Only a key that is down counts: the state read as an unsigned 16-bit word.
bool EstEnfoncee(int touche) { return static_cast<std::uint16_t>(platform::GetAsyncKeyState(touche)) > 255; }

}  // namespace

void TopHorloge(TFigure& figure) {
  // A new period takes effect at the next tick, not when it is set. The flag is cleared even if
  // the clock is inactive or there is no window, and the timer is then left alone.
  if (figure.periodeChangee != 0) {
    figure.periodeChangee = 0;
    if (figure.horlogeActive != 0 && figure.fenetre) {
      platform::KillTimer(figure.fenetre, TIMER_HORLOGE);
      platform::SetTimer(figure.fenetre, TIMER_HORLOGE, figure.periodeHorloge);
    }
  }
  const std::uint32_t maintenant = platform::TimeOfDayHundredths();
  const std::uint32_t secondes = maintenant / kCentiemesParSeconde;
  const std::uint32_t h = secondes / 3600, m = secondes / 60 % 60, s = secondes % 60;
  const std::uint32_t c = maintenant % kCentiemesParSeconde;
  // For example, 372345 hundredths give h=1, m=2, s=3, c=45, and 3723.45 is written.
  EcritReelObjet(figure, kObjetTemps, 1, h * 3600.0 + m * 60.0 + s + c / 100.0);
  TEnsemble temps;
  temps.set(kObjetTemps);
  MetAJourApresDeplacement(figure, temps);
  EXPORTEMOUVEMENT(figure, mouvement::kHorloge);
  VideMessagesFenetre(figure, platform::WM_TIMER);
}

void TraiteTimer(TFigure& figure, unsigned identifiant) {
  if (EstOccupee(figure) || identifiant > TIMER_HORLOGE) return;
  if (identifiant < TIMER_HORLOGE && TraiteTimerObjet(figure, identifiant)) {
    VideMessagesFenetre(figure, platform::WM_TIMER);
    return;
  }
  TopHorloge(figure);
}

void TraiteRemplacementFigure(TFigure& figure, TMessageFenetre& message) {
  SABLIER(figure.fenetre);
  // lParam carries the address of the text, so the sender must keep it alive until this call
  // returns.
  const std::uint16_t ligne = RemplaceFigureParTexte(figure, reinterpret_cast<const char*>(message.lParam));
  message.wParam = ligne;
  if (ligne == 0) REDESSINEBRUTAL(figure);
  FINSABLIER(figure.fenetre);
}

bool TRAITEMESSAGEVU(TFigure* figure, TMessageFenetre& message) {
  if (figure == nullptr) return true;
  TFigure& f = *figure;
  TEtatClavier& clavier = Clavier();
  clavier.ToucheCtrlEnfoncee = EstEnfoncee(platform::VK_CONTROL);
  clavier.ToucheMajEnfoncee = EstEnfoncee(platform::VK_SHIFT);
  switch (message.message) {
    case platform::WM_SIZE: RecalculeApresNouveauCadre(f); return true;
    case platform::WM_KEYDOWN:
      // Called before the key is handled, whereas WM_CHAR handles its character first and keeps
      // the result across the call.
      VideMessagesFenetre(f, platform::WM_KEYDOWN);
      return TraiteToucheEnfoncee(f, message.wParam);
    case platform::WM_KEYUP:
      if (message.wParam == platform::VK_SHIFT) clavier.ToucheMajEnfoncee = false;
      if (message.wParam == platform::VK_CONTROL) clavier.ToucheCtrlEnfoncee = false;
      return true;
    case platform::WM_CHAR: {
      const bool fait = TraiteCaractere(f, message.wParam);
      VideMessagesFenetre(f, platform::WM_CHAR);
      return fait;
    }
    case platform::WM_COMMAND: return ExecuteCommandeMenu(f, message);
    case platform::WM_TIMER: TraiteTimer(f, message.wParam); return true;
    case platform::WM_MOUSEMOVE: TraiteMouvementSouris(f, message); return true;
    case platform::WM_LBUTTONDOWN: TraiteAppuiGauche(f, message); return true;
    case platform::WM_LBUTTONUP: TraiteRelacheGauche(f, message); return true;
    case platform::WM_RBUTTONDOWN: TraiteAppuiDroit(f, message); return true;
    case platform::WM_RBUTTONUP: LibereEtatSouris(f); return true;
    case WM_REMPLACEFIGURE: TraiteRemplacementFigure(f, message); return true;
    default: return true;
  }
}

}  // namespace trigonel
