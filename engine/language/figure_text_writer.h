#pragma once

// The writer of a whole figure as figure text, in the order of sections that the text
// execution reads back.

#include <array>
#include <cstdint>
#include <string>

#include "record/figure_record.h"
#include "record/short_string.h"
#include "trigonel/trigonel.h"

namespace trigonel {

// Lines of the figure text hold at most this many characters after their indent, the
// longest line the reader takes.
inline constexpr std::size_t kLigneEcriteMax = 255;

// Messages of a text that cannot be written whole.
inline constexpr std::uint16_t kMessageTexteTropLong = 690;
inline constexpr std::uint16_t kMessageLigneTropLongue = 691;

// Full mode (hosts, files) writes displays and commands in their own sections; snapshot
// mode (undo) writes every object in the order of its number.
void InitialiseUniteEcriture();
bool ModeTexteComplet();
void FixeModeTexteComplet(bool complet);

// The figure text, without a final CR LF. A text longer than 60000 characters, or holding
// a line longer than the reader takes, is refused: false, a box says why (unless the
// caller asks for silence) and the text is empty. Nothing is ever cut.
bool EcritTexteFigure(TFigure& figure, std::string& texte, bool montreMessage = true);

// Line builders; each gives the empty text when there is nothing to write. Lines start
// with their CR LF and indent.
std::string LigneDessin(const TFigure& figure, TNumeroObjet n);
std::string LigneParametresObjetLibre(const TFigure& figure, TNumeroObjet n);
std::string LignePasPilotage(TFigure& figure, TNumeroObjet n);
// The piloting step of a free object: the source text of its step parameter, or the step
// in use when the + and - keys have changed it by more than a tenth.
std::string TextePasPilotage(TFigure& figure, TNumeroObjet n);
// Degrees of an angle in radians, whole when within 1e-6 of an integer.
std::string TexteDegres(Reel6 radians);
// A view rotation in degrees, brought within one turn when it passes two: far from zero the
// conversions to radians and back change its last digits at each reading and writing.
Reel6 RotationVueReduite(Reel6 degres);

// The "Options interdites" lines of the figure.
void RemplitListeOptionsInterdites(const TFigure& figure, TForbiddenOptionsList& liste);

}  // namespace trigonel
