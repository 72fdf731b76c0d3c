#pragma once

// What every line handler of the figure text shares: showing its error, reading a number,
// posting a figure command to the figure's window.

#include <cstdint>
#include <string_view>

#include "compute/reel.h"
#include "model/figure_record.h"
#include "model/parsed_line.h"

namespace trigonel {

// Results of 533 and more are message ids that stop a line.
inline constexpr std::uint16_t kPremiereErreurLigne = 533;
constexpr bool EstErreurLigne(std::uint16_t resultat) { return resultat >= kPremiereErreurLigne; }

// Message ids the line handlers give.
namespace message_ligne {
inline constexpr std::uint16_t kDonneeIncorrecte = 533;
inline constexpr std::uint16_t kStructureSaturee = 535;
inline constexpr std::uint16_t kCalculImpossible = 566;
inline constexpr std::uint16_t kNeConvientPas = 596;
inline constexpr std::uint16_t kNomTouche = 597;
inline constexpr std::uint16_t kListesInegales = 602;
inline constexpr std::uint16_t kPasLibre = 604;
inline constexpr std::uint16_t kAffectationImpossible = 605;
inline constexpr std::uint16_t kPasModifiable = 606;
inline constexpr std::uint16_t kTitrePhraseIncorrecte = 616;
inline constexpr std::uint16_t kTitreErreur = 617;
inline constexpr std::uint16_t kLigneNonExecutable = 618;
inline constexpr std::uint16_t kPasDessinable = 619;
inline constexpr std::uint16_t kMotNonReconnu = 620;
inline constexpr std::uint16_t kLibreBloque = 621;
inline constexpr std::uint16_t kValeurIncorrecte = 624;
inline constexpr std::uint16_t kOptionIncorrecte = 627;
inline constexpr std::uint16_t kPresentDeuxFois = 655;
inline constexpr std::uint16_t kTropDExpressions = 635;
inline constexpr std::uint16_t kPasConvexe = 661;
}  // namespace message_ligne

// Shows an engine message with its "#1" and "#2" filled from the message parameters, or
// swallows it once while messageActif is false.
void MontreMessageLigne(std::uint16_t message);

// The line stops with this message: it becomes the line's result and is shown.
void EchecLigne(TParsedLine& line, std::uint16_t message);

// The value of a numeric expression at the access level; erreur is 0 or a message id, and
// the value is 0 on an error.
void ValeurDonnee(TFigure& figure, std::string_view texte, std::uint8_t contexte, Reel6& valeur,
                  std::uint16_t& erreur);

// Reads a slot as a number for a line: on an error the first message parameter quotes the
// slot, the line fails and false is returned.
bool LitNombreLigne(TFigure& figure, TParsedLine& line, std::string_view texte, Reel6& valeur);

// PostMessage(window, WM_COMMAND, id, ...) when the figure has a window; the long parameter
// carries kNotifMoteur in its high word unless plain.
void PosteCommandeFigure(const TFigure& figure, unsigned id, bool simple = false);

// The value equals its rounded value exactly.
bool EstEntier(Reel6 valeur);

}  // namespace trigonel
