/*
 * Gives the handlers of figure lines one way to fail, read numbers, take free text and post
 * commands: an evaluation error passes through EchecLigne, which both records it in the line and
 * shows it.
 */
#include "language/line_support.h"

#include <cmath>

#include "compute/display_values.h"
#include "record/engine_messages.h"
#include "record/message_parameters.h"
#include "language/text_execution.h"
#include "platform/window.h"

namespace trigonel {

void MontreMessageLigne(std::uint16_t message) { AfficheMessageErreur(message); }

void EchecLigne(TParsedLine& line, std::uint16_t message) {
  line.resultat = message;
  MontreMessageLigne(message);
}

void ValeurDonnee(TFigure& figure, std::string_view texte, std::uint8_t contexte, Reel6& valeur,
                  std::uint16_t& erreur) {
  CalculeValeurDonnee(figure, texte, contexte, valeur, erreur);
}

bool LitNombreLigne(TFigure& figure, TParsedLine& line, std::string_view texte, Reel6& valeur) {
  std::uint16_t erreur = 0;
  ValeurDonnee(figure, texte, line.niveauAcces, valeur, erreur);
  if (!EstErreurLigne(erreur)) return true;
  // Only this message gets the slot text as its parameter here; the other errors leave
  // ParametreMessage1 untouched.
  if (erreur == message_ligne::kCalculImpossible) ParametreMessage1.affecte(texte);
  EchecLigne(line, erreur);
  return false;
}

std::string TexteApresDeuxPoints(const TParsedLine& line) {
  const std::size_t deuxPoints = line.ligne.find(':');
  if (deuxPoints == std::string::npos) return {};
  std::string_view texte = std::string_view(line.ligne).substr(deuxPoints + 1);
  // One leading blank goes but all trailing ones do, so ":  ab " gives " ab".
  if (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  return std::string(texte);
}

void PosteCommandeFigure(const TFigure& figure, unsigned id, bool simple) {
  if (!figure.fenetre) return;
  platform::PostMessage(figure.fenetre, platform::WM_COMMAND, id, simple ? 0 : platform::MakeLong(0, kNotifMoteur));
}

// Infinity equals its own rounding, so without the finite test it would pass as an integer.
bool EstEntier(Reel6 valeur) { return std::isfinite(valeur) && valeur == std::round(valeur); }

}  // namespace trigonel
