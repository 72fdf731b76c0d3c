#pragma once

// The keys of a figure window: characters and key-downs become one byte, the key code, and
// key codes run on the figure (piloting, view turns and shifts, zoom, standard views, trace
// modes, function keys, else the command objects bound to the key). Also the figure's
// optional action log.

#include <cstdint>
#include <string_view>

#include "record/figure_record.h"

namespace trigonel {

// Key codes.
namespace touche {
inline constexpr std::uint8_t kHaut = 2;
inline constexpr std::uint8_t kBas = 3;
inline constexpr std::uint8_t kDroite = 4;
inline constexpr std::uint8_t kGauche = 5;
inline constexpr std::uint8_t kPageHaut = 6;
inline constexpr std::uint8_t kPageBas = 7;
inline constexpr std::uint8_t kRetour = 13;
inline constexpr std::uint8_t kEchap = 27;
inline constexpr std::uint8_t kPlus = 43;
inline constexpr std::uint8_t kMoins = 45;
inline constexpr std::uint8_t kReduire = 60;   // '<'
inline constexpr std::uint8_t kAgrandir = 62;  // '>'
inline constexpr std::uint8_t kCtrlA = 129;    // Ctrl+A .. Ctrl+Z: 129 .. 154
inline constexpr std::uint8_t kCtrlB = 130;
inline constexpr std::uint8_t kCtrlM = 141;
inline constexpr std::uint8_t kMajHaut = 211;
inline constexpr std::uint8_t kMajBas = 212;
inline constexpr std::uint8_t kMajGauche = 213;
inline constexpr std::uint8_t kMajDroite = 214;
inline constexpr std::uint8_t kF1 = 215;  // F1 .. F12: 215 .. 226
inline constexpr std::uint8_t kF12 = 226;
inline constexpr std::uint8_t kMajPageHaut = 228;
inline constexpr std::uint8_t kMajPageBas = 229;
inline constexpr std::uint8_t kCtrlMajHaut = 230;
inline constexpr std::uint8_t kCtrlMajBas = 231;
inline constexpr std::uint8_t kCtrlMajGauche = 232;
inline constexpr std::uint8_t kCtrlMajDroite = 233;
inline constexpr std::uint8_t kCtrlF1 = 234;  // Ctrl or Shift with F1 .. F12: 234 .. 245
inline constexpr std::uint8_t kCtrlPlus = 246;
inline constexpr std::uint8_t kCtrlMoins = 247;
inline constexpr std::uint8_t kAucune = 255;
}  // namespace touche

// The keyboard state of the engine, one for all figures.
struct TEtatClavier {
  bool ToucheMajEnfoncee = false;
  bool ToucheCtrlEnfoncee = false;
  // Enter was pressed: its carriage return is not Ctrl+M.
  bool IgnorerRetourChariot = false;
  // The key-down of '+' or '-' (with or without Ctrl), or of Esc, ran its key code: the
  // character that key types would run it a second time.
  bool IgnorerPlusMoins = false;
  bool IgnorerEchap = false;
  // While EXECUTETOUCHE runs: the busy, forbidden-key and forwarding gates are passed and
  // nothing is logged.
  bool ToucheForcee = false;
  Reel6 FacteurZoom = 1.05;
};
TEtatClavier& Clavier();

// The plane isolation given up, the picture rebuilt and repainted.
void QuittePlanIsole(TFigure& figure);

// WM_CHAR and WM_KEYDOWN.
bool TraiteCaractere(TFigure& figure, std::uint16_t caractere);
bool TraiteToucheEnfoncee(TFigure& figure, unsigned toucheVirtuelle);
// True when the key did something.
bool ExecuteCodeTouche(TFigure& figure, std::uint8_t touche);

// The action log: the pending run of one arrow direction, and one line of the program's
// table with its parameters (';' between them).
void JournalPilotage(TFigure& figure);
void JournalAction(TFigure& figure, unsigned id, std::string_view parametres = {});

}  // namespace trigonel
