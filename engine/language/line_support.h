#pragma once

// What every line handler of the figure text shares: showing its error, reading a number,
// posting a figure command to the figure's window.

#include <cstdint>
#include <string>
#include <string_view>

#include "record/engine_messages.h"
#include "record/expression_messages.h"
#include "record/reel.h"
#include "record/figure_record.h"
#include "language/parsed_line.h"

namespace trigonel {

// Results of 533 and more are message ids that stop a line.
inline constexpr std::uint16_t kPremiereErreurLigne = message::kPremiereErreurSaisie;
constexpr bool EstErreurLigne(std::uint16_t resultat) { return resultat >= kPremiereErreurLigne; }

// Message ids the line handlers give.
namespace message_ligne {
using message::kDonneeIncorrecte;
using message::kStructureSaturee;
using message::kCalculImpossible;
using message::kNeConvientPas;
using message::kNomTouche;
using message::kListesInegales;
using message::kPasLibre;
using message::kAffectationImpossible;
using message::kPasModifiable;
inline constexpr std::uint16_t kTitrePhraseIncorrecte = 616;
using ::trigonel::kTitreErreur;
inline constexpr std::uint16_t kLigneNonExecutable = 618;
using message::kPasDessinable;
inline constexpr std::uint16_t kMotNonReconnu = 620;
using message::kLibreBloque;
using message::kValeurIncorrecte;
inline constexpr std::uint16_t kOptionIncorrecte = 627;
using message::kPresentDeuxFois;
using message::kTropDExpressions;
using message::kPasConvexe;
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

// The text typed after the line's first ':' (and one blank after it), with its blanks, case
// and punctuation, but without the blanks that end the line: a text line loses those when it
// is read back.
std::string TexteApresDeuxPoints(const TParsedLine& line);

// PostMessage(window, WM_COMMAND, id, ...) when the figure has a window; the long parameter
// carries kNotifMoteur in its high word unless plain.
void PosteCommandeFigure(const TFigure& figure, unsigned id, bool simple = false);

// The value equals its rounded value exactly.
bool EstEntier(Reel6 valeur);

}  // namespace trigonel
