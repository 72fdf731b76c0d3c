/*
 * Turns the characters and key-downs of a figure window into one-byte key codes and runs them.
 * TraiteToucheEnfoncee handles the keys found in its table, and TraiteCaractere handles typed
 * characters; flags in the shared keyboard state keep a key that produces both messages from
 * acting twice. Both end in ExecuteCodeTouche, which applies the gates, calls ExecuteAction and
 * keeps the action log. EXECUTETOUCHE enters at the same point with most gates lifted. Repeated
 * arrows are counted and logged as one line when the direction changes.
 */
#include "window/key_commands.h"

#include <string>
#include <utility>

#include "common/resource_texts.h"
#include "draw/redraw_paths.h"
#include "draw/view_changes.h"
#include "draw/trace_modes.h"
#include "language/command_execution.h"
#include "language/engine_startup.h"
#include "language/figure_commands.h"
#include "platform/window.h"
#include "record/object_accessors.h"
#include "solids/solid_dispatch.h"
#include "trigonel/trigonel.h"
#include "window/figure_window_messages.h"
#include "window/keyboard_piloting.h"
#include "window/mouse_gestures.h"

namespace trigonel {

namespace {

namespace t = touche;
namespace c = commande;

// Lines of the action log (the program's string table).
constexpr unsigned kJournalFlecheHaut = 6065;  // then down, right, left
constexpr unsigned kJournalReduction = 6072;
constexpr unsigned kJournalAgrandissement = 6073;
constexpr unsigned kJournalPasDiminue = 6074;
constexpr unsigned kJournalPasAugmente = 6075;

// The key code of a key-down with neither modifier, Shift only, Ctrl only, and both.
struct TCodesTouche {
  // The four codes let a row say which modifiers matter: Ctrl with an arrow gives the plain arrow
  // code, and Ctrl+Shift with Page Up the same code as Shift alone.
  int virtuelle;
  std::uint8_t seule, maj, ctrl, majCtrl;
};
constexpr TCodesTouche kCodesTouches[] = {
    {platform::VK_LEFT, t::kGauche, t::kMajGauche, t::kGauche, t::kCtrlMajGauche},
    {platform::VK_RIGHT, t::kDroite, t::kMajDroite, t::kDroite, t::kCtrlMajDroite},
    {platform::VK_UP, t::kHaut, t::kMajHaut, t::kHaut, t::kCtrlMajHaut},
    {platform::VK_DOWN, t::kBas, t::kMajBas, t::kBas, t::kCtrlMajBas},
    {platform::VK_PRIOR, t::kPageHaut, t::kMajPageHaut, t::kPageHaut, t::kMajPageHaut},
    {platform::VK_NEXT, t::kPageBas, t::kMajPageBas, t::kPageBas, t::kMajPageBas},
    {platform::VK_ESCAPE, t::kEchap, t::kEchap, t::kEchap, t::kEchap},
    // The French keyboard's '6' key types '-'.
    {'6', t::kMoins, t::kMoins, t::kCtrlMoins, t::kCtrlMoins},
    {platform::VK_SUBTRACT, t::kMoins, t::kMoins, t::kCtrlMoins, t::kCtrlMoins},
    {platform::VK_OEM_PLUS, t::kPlus, t::kPlus, t::kCtrlPlus, t::kCtrlPlus},
    {platform::VK_ADD, t::kPlus, t::kPlus, t::kCtrlPlus, t::kCtrlPlus},
};

std::uint8_t CodeTouche(unsigned virtuelle, bool maj, bool ctrl) {
  // The function keys are consecutive, so an offset is enough: F3 gives 215 + 2 = 217, and 234 + 2
  // = 236 with Shift or Ctrl.
  if (virtuelle >= static_cast<unsigned>(platform::VK_F1) && virtuelle <= static_cast<unsigned>(platform::VK_F12)) {
    const auto i = static_cast<std::uint8_t>(virtuelle - platform::VK_F1);
    return static_cast<std::uint8_t>((maj || ctrl ? t::kCtrlF1 : t::kF1) + i);
  }
  for (const TCodesTouche& k : kCodesTouches) {
    if (static_cast<unsigned>(k.virtuelle) != virtuelle) continue;
    if (maj && ctrl) return k.majCtrl;
    return ctrl ? k.ctrl : maj ? k.maj : k.seule;
  }
  // 0 means that the key has no code at key-down; its character, if it types one, can still run
  // through TraiteCaractere.
  return 0;
}

// Relies on the four arrow codes being consecutive, 2 to 5; the Page keys, 6 and 7, are not arrows
// here.
constexpr bool EstFleche(std::uint8_t k) { return k >= t::kHaut && k <= t::kGauche; }
constexpr bool EstPlusMoins(std::uint8_t k) {
  return k == t::kPlus || k == t::kMoins || k == t::kCtrlPlus || k == t::kCtrlMoins;
}

// A menu command's identifier is also the index of its permission.
bool Permise(const TFigure& f, unsigned option) { return f.optionsAutorisees.test(option); }

// The host runs the command as a menu choice.
bool Demande(const TFigure& f, unsigned id) {
  EnvoieCommandeFigure(f, id, false);
  return true;
}

// A turn by the keyboard rotation step, in the sense given.
bool TourneParClavier(TFigure& f, bool permis, Reel6 x, Reel6 y, Reel6 z, int sens) {
  if (!permis) return false;
  // The step is kept in degrees and the turn is made in radians: 5 degrees gives about 0.0873.
  return TourneVueEtMemorise(f, x, y, z, sens * f.vue.pasRotationClavier * kPi / 180);
}

bool VueStandard(TFigure& f, unsigned option, Reel6 verticale, Reel6 horizontale, Reel6 frontale) {
  if (!Permise(f, option)) return false;
  FixeVueEtEmpile(f, verticale, horizontale, frontale);
  f.modifiee = 1;
  return true;
}

// Both trace modes must be off; Ctrl+B and Ctrl+M are refused in either.
bool SansModeTrace(const TFigure& f) { return f.modeTrace == 0 && f.traceALaDemande == 0; }

// The Esc key undoes one thing, the first of: timers, isolated plane, trace on demand, trace.
bool Echap(TFigure& f) {
  // Each branch returns, so with a timer running in an isolated plane the first Esc stops the
  // timers and a second one leaves the plane.
  if (f.repetitionsEnCours != 0 || f.horlogeActive != 0) {
    ARRETETOUSLESTIMERS(&f);
    return true;
  }
  if (f.planIsoleActif != 0) {
    QuittePlanIsole(f);
    EnvoieCommandeFigure(f, c::kPlanIsole);
    return true;
  }
  if (f.traceALaDemande != 0) {
    QuitteModesTrace(f);
    EnvoieCommandeFigure(f, c::kModeTraceALaDemande);
    return true;
  }
  if (f.modeTrace != 0) {
    QuitteModesTrace(f);
    EnvoieCommandeFigure(f, c::kModeTrace);
    return true;
  }
  return false;
}

bool ExecuteAction(TFigure& f, std::uint8_t k) {
  const bool vueLibre = f.changementVueAutorise != 0;
  // While the face plane is held facing the viewer, turns about y and z are refused; the turn
  // about x, on Shift with the Page keys, needs only the general view permission.
  const bool tourneLibre = vueLibre && f.planFaceMaintenu == 0;
  // The actions that ask the host for a command need a window, so they return false for a figure
  // without one.
  const bool fenetre = static_cast<bool>(f.fenetre);
  const auto& rotations = f.vue.rotationsInitiales;
  switch (k) {
    case t::kHaut:
    case t::kBas:
    case t::kDroite:
    case t::kGauche:
    case t::kPageHaut:
    case t::kPageBas: return PiloteClavier(f, k);
    case t::kMajHaut: return TourneParClavier(f, tourneLibre, 0, 1, 0, -1);
    case t::kMajBas: return TourneParClavier(f, tourneLibre, 0, 1, 0, +1);
    case t::kMajGauche: return TourneParClavier(f, tourneLibre, 0, 0, 1, -1);
    case t::kMajDroite: return TourneParClavier(f, tourneLibre, 0, 0, 1, +1);
    case t::kMajPageHaut: return TourneParClavier(f, vueLibre, 1, 0, 0, +1);
    case t::kMajPageBas: return TourneParClavier(f, vueLibre, 1, 0, 0, -1);
    case t::kCtrlMajHaut: return DeplaceOrigine(f, 0, -5);
    case t::kCtrlMajBas: return DeplaceOrigine(f, 0, 5);
    case t::kCtrlMajGauche: return DeplaceOrigine(f, -5, 0);
    case t::kCtrlMajDroite: return DeplaceOrigine(f, 5, 0);
    case t::kF1: return fenetre && Demande(f, c::kAide);
    case t::kF1 + 1: return fenetre && f.occupe == 0 && Permise(f, c::kRappels) && Demande(f, c::kRappels);
    case t::kF1 + 2: return fenetre && f.occupe == 0 && Permise(f, c::kCommentaire) && Demande(f, c::kCommentaire);
    case t::kF1 + 3: return BasculeNomsPoints(f);
    case t::kF1 + 4: SepareNomsPoints(f); return true;
    case t::kF1 + 5: return BasculeRepereRxyz(f);
    case t::kF1 + 6: return VueStandard(f, c::kVueOyz, 0, 0, 0);
    case t::kF1 + 7: return VueStandard(f, c::kVueOxy, 0, kPi / 2, kPi / 2);
    case t::kF1 + 8: return VueStandard(f, c::kVueOzx, -kPi / 2, 0, 0);
    case t::kF1 + 10: return Permise(f, c::kVuePrecedente) && VuePrecedente(f);
    case t::kF12: return Permise(f, c::kVueSuivante) && VueSuivante(f);
    case t::kCtrlF1: return VueStandard(f, c::kVueInitiale, rotations[0], rotations[1], rotations[2]);
    // Reducing uses the inverse of the enlarging factor, so one of each brings the scale back:
    // 1.05 times 1/1.05.
    case t::kReduire: return Permise(f, c::kReduire) && ChangeEchelleVue(f, 1 / Clavier().FacteurZoom);
    case t::kAgrandir: return Permise(f, c::kAgrandir) && ChangeEchelleVue(f, Clavier().FacteurZoom);
    case t::kPlus:
    case t::kMoins: {
      // '+' doubles the pilot's step and '-' halves it. The piloting window is told only when the
      // step really changed.
      if (f.plusMoinsBloques != 0 || f.objetPilote == 0) return false;
      const bool fait = ChangePasPilotage(f, k == t::kPlus ? 2.0 : 0.5);
      if (fait) EnvoieMessageFigure(f, WM_FENETREPILOTAGE, 0, kPasPilotageChange);
      return fait;
    }
    case t::kCtrlPlus:
    case t::kCtrlMoins: {
      if (f.flechesPiloteBloquees != 0) return false;
      const bool fait = ChangePasRotationClavier(f, k);
      if (fait) EnvoieMessageFigure(f, WM_FENETREPILOTAGE, 0, kPasRotationChange);
      return fait;
    }
    case t::kCtrlB:
    case t::kCtrlM: {
      const unsigned id = k == t::kCtrlB ? c::kRepeter : c::kModifier;
      return fenetre && f.repetitionsEnCours == 0 && SansModeTrace(f) && f.occupe == 0 && Permise(f, id) &&
             Demande(f, id);
    }
    case t::kEchap: return Echap(f);
    // Codes with no case above, such as F10 and Shift or Ctrl with F2 to F12, go to the figure's
    // own command objects.
    default: return EXECUTECOMMANDESFIGURE(f, k);
  }
}

}  // namespace

// Created at the first call and shared by the figures, so a modifier or a flag set for one window
// is seen by the others.
TEtatClavier& Clavier() {
  static TEtatClavier etat;
  return etat;
}

// Puts back the defaults of the whole state, the zoom factor included.
void InitialiseUniteClavier() { Clavier() = TEtatClavier{}; }

void QuittePlanIsole(TFigure& f) {
  // Cleared first, so that the solids and the drawing are prepared for a figure with no isolated
  // plane.
  f.planIsoleActif = 0;
  PrepareSolides(f);
  PREPAREDESSIN(f);
  PeintFigureDoubleTampon(f);
}

bool TraiteCaractere(TFigure& figure, std::uint16_t caractere) {
  TEtatClavier& clavier = Clavier();
  if (!clavier.ToucheForcee && EstOccupee(figure)) return false;
  // A character above 255 does not fit a key code and becomes kAucune rather than losing its high
  // byte, which could turn it into another key.
  auto code = static_cast<std::uint8_t>(caractere < 256 ? caractere : t::kAucune);
  // Each flag is consumed by the first character to reach its test, matching or not, so it cannot
  // swallow a later key. Enter and Ctrl+M both type 13; without the flag, Enter would become 141,
  // the code of Ctrl+M.
  if (std::exchange(clavier.IgnorerRetourChariot, false) && code == t::kRetour) return false;
  if (std::exchange(clavier.IgnorerPlusMoins, false) && (code == t::kPlus || code == t::kMoins)) return false;
  if (std::exchange(clavier.IgnorerEchap, false) && code == t::kEchap) return false;
  // Letters run in upper case. Control characters are moved to 129-154 because the low values are
  // taken: Ctrl+B types 2, which is the code of the up arrow, and becomes 130.
  if (code >= 'a' && code <= 'z')
    code = static_cast<std::uint8_t>(code - 'a' + 'A');
  else if (code >= 1 && code <= 26)
    code = static_cast<std::uint8_t>(code - 1 + t::kCtrlA);
  return ExecuteCodeTouche(figure, code);
}

bool TraiteToucheEnfoncee(TFigure& figure, unsigned toucheVirtuelle) {
  TEtatClavier& clavier = Clavier();
  if (!clavier.ToucheForcee && EstOccupee(figure)) return false;
  switch (toucheVirtuelle) {
    // Modifiers are only recorded; CodeTouche reads them at the next key-down.
    case platform::VK_SHIFT: clavier.ToucheMajEnfoncee = true; return false;
    case platform::VK_CONTROL: clavier.ToucheCtrlEnfoncee = true; return false;
    case platform::VK_RETURN:
      // Enter runs no key code: it marks the traced objects in trace on demand, and is reported as
      // handled in any case.
      clavier.IgnorerRetourChariot = true;
      if (figure.traceALaDemande != 0) MarqueObjetsTraces(figure);
      return true;
    default: break;
  }
  const std::uint8_t code = CodeTouche(toucheVirtuelle, clavier.ToucheMajEnfoncee, clavier.ToucheCtrlEnfoncee);
  if (code == 0) return false;
  // Set before the code runs, since the character of the same key press comes as a separate
  // message and would repeat the action.
  if (EstPlusMoins(code)) clavier.IgnorerPlusMoins = true;
  if (code == t::kEchap) clavier.IgnorerEchap = true;
  return ExecuteCodeTouche(figure, code);
}

bool ExecuteCodeTouche(TFigure& figure, std::uint8_t k) {
  const bool forcee = Clavier().ToucheForcee;
  // This gate holds for forced keys too: nothing runs during a mouse gesture.
  if (GesteSourisEnCours(figure)) return false;
  if (!forcee) {
    if (figure.touchesInterdites.test(k) || EstOccupee(figure)) return false;
    // A figure that hands its keys to the host posts the code and runs nothing; false tells the
    // caller that the key had no effect here.
    if (figure.fenetre && figure.touchesAuHote != 0) {
      platform::PostMessage(figure.fenetre, WM_TOUCHEFIGURE, k, 0);
      return false;
    }
  }
  const bool journal = figure.pilotageActif != 0 && !forcee;
  // A change of direction closes the pending run before the new arrow acts. After three ups, a
  // right arrow first logs the pilot's name with 3, then starts its own count.
  if (journal && EstFleche(k) && k != figure.flechePilotee) JournalPilotage(figure);
  const bool fait = ExecuteAction(figure, k);
  // Refused keys are not logged, so the counts are of moves that took place.
  if (journal && fait) {
    if (EstFleche(k)) {
      ++figure.comptesFleches[k];
      figure.flechePilotee = k;
    } else if (k == t::kReduire || k == t::kAgrandir || k == t::kPlus || k == t::kMoins) {
      JournalAction(figure, k == t::kReduire    ? kJournalReduction
                            : k == t::kAgrandir ? kJournalAgrandissement
                            : k == t::kPlus     ? kJournalPasAugmente
                                                : kJournalPasDiminue);
    }
  }
  return fait;
}

// The line is the direction's offset from the first one: right is code 4, so 6065 + 4 - 2 = 6067.
// The direction and counts are cleared even when nothing was logged; without a pilot they are left
// alone.
void JournalPilotage(TFigure& figure) {
  if (figure.objetPilote == 0) return;
  const std::uint8_t d = figure.flechePilotee;
  if (EstFleche(d) && figure.comptesFleches[d] != 0)
    JournalAction(figure, kJournalFlecheHaut + d - t::kHaut,
                  LitNomObjet(figure.objetPilote, figure) + ";" + std::to_string(figure.comptesFleches[d]));
  figure.flechePilotee = 0;
  figure.comptesFleches = {};
}

void JournalAction(TFigure& figure, unsigned id, std::string_view parametres) {
  SAUVEACTION(&figure, common::LigneMessageParametre(id, parametres, 0));
}

// Runs a key for the program rather than the user. The flag is global and covers just this call;
// left set, it would open the gates to the keys typed afterwards.
bool EXECUTETOUCHE(TFigure* figure, std::uint8_t k) {
  if (figure == nullptr) return false;
  TEtatClavier& clavier = Clavier();
  clavier.ToucheForcee = true;
  const bool fait = ExecuteCodeTouche(*figure, k);
  clavier.ToucheForcee = false;
  return fait;
}

// Each byte of the text is one forbidden key code, and a new list replaces the former one; a null
// or empty text forbids nothing. The cast to unsigned char keeps codes such as 215 (F1) from
// becoming negative indices.
void INTERDITTOUCHES(TFigure* figure, const char* texte) {
  if (figure == nullptr) return;
  figure->touchesInterdites.reset();
  if (texte == nullptr) return;
  constexpr std::size_t kLusMax = 255;
  for (std::size_t i = 0; i < kLusMax && texte[i] != '\0'; ++i)
    figure->touchesInterdites.set(static_cast<unsigned char>(texte[i]));
}

}  // namespace trigonel
