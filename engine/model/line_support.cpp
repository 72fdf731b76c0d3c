/*
 * Turns the text of a slot into a number and reports a line's failure. LitNombreLigne calls
 * ValeurDonnee, which compiles the expression and takes the shortest way to its value: a constant,
 * a lone variable or a full evaluation. A failure goes through EchecLigne, which records the
 * message in the line and then shows it. The message parameters are shared state and must be
 * filled before that call.
 */
#include "model/line_support.h"

#include <cmath>
#include <memory>
#include <string>

#include "common/message_boxes.h"
#include "common/resource_texts.h"
#include "common/text_editing.h"
#include "compute/compiled_expression.h"
#include "compute/expression_compiler.h"
#include "compute/expression_interpreter.h"
#include "compute/message_parameters.h"
#include "model/engine_state.h"
#include "model/text_execution.h"
#include "platform/window.h"

namespace trigonel {

// The engine's message box and value reader belong to the computation unit; these two are
// the line handlers' way to them and shrink to one call each once that unit has them.

void MontreMessageLigne(std::uint16_t message) {
  const std::string modele = common::ChaineRessourceMultiligne(message);
  std::string texte;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    // A "#" followed by "2" takes the second parameter, and by any other character the first. A
    // "#" ending the text is copied as it is.
    if (modele[i] == '#' && i + 1 < modele.size()) {
      texte += modele[i + 1] == '2' ? ParametreMessage2.texte() : ParametreMessage1.texte();
      ++i;
    } else {
      texte += modele[i];
    }
  }
  TEtatMoteur& moteur = Moteur();
  // The silence lasts for one message: the flag is raised again here, so the next one is shown.
  if (!moteur.messageActif) {
    moteur.messageActif = true;
    return;
  }
  common::AfficheBoite(common::LimiteTexte(texte), common::ChaineRessource(message_ligne::kTitreErreur));
}

void EchecLigne(TParsedLine& line, std::uint16_t message) {
  line.resultat = message;
  MontreMessageLigne(message);
}

void ValeurDonnee(TFigure& figure, std::string_view texte, std::uint8_t contexte, Reel6& valeur,
                  std::uint16_t& erreur) {
  valeur = 0;
  erreur = 0;
  std::unique_ptr<TCompiledExpression> record;
  CompileTexte(figure, common::OteBlancs(texte), contexte, type_valeur::kNombre, record, erreur);
  if (EstErreurLigne(erreur) || record == nullptr) {
    // No record without an error still means no value, so it becomes 566.
    if (!EstErreurLigne(erreur)) erreur = message_ligne::kCalculImpossible;
    return;
  }
  erreur = 0;
  if (record->constante) {
    valeur = record->constantes[0];
    return;
  }
  if (record->longueurCode == 4 && record->code[1] == 1) {
    // A lone variable: its object's value 1.
    const TNumeroObjet n = record->objets[0];
    // Object numbers run from 1 to nbObjets; an object that is not valid at present has no value
    // to give.
    if (n == 0 || n > figure.nbObjets || figure.EntreesObjets[n].nonvalide != 0) {
      erreur = message_ligne::kCalculImpossible;
      return;
    }
    valeur = figure.ValeursObjets[figure.EntreesObjets[n].indiceReels];
    return;
  }
  std::unique_ptr<TEvaluationBlock> bloc;
  PrepareBlocEvaluation(figure, *record, bloc);
  if (bloc == nullptr) {
    erreur = message_ligne::kCalculImpossible;
    return;
  }
  EvalueCode(figure, *bloc);
  // A result such as infinity is refused even when the evaluation reports no error.
  if (bloc->erreur || !std::isfinite(bloc->valeurs[creneau::kResultat])) {
    erreur = message_ligne::kCalculImpossible;
    return;
  }
  valeur = bloc->valeurs[creneau::kResultat];
}

bool LitNombreLigne(TFigure& figure, TParsedLine& line, std::string_view texte, Reel6& valeur) {
  std::uint16_t erreur = 0;
  ValeurDonnee(figure, texte, line.niveauAcces, valeur, erreur);
  if (!EstErreurLigne(erreur)) return true;
  // Only 566 quotes the slot; for other errors the parameter is left as it stands.
  if (erreur == message_ligne::kCalculImpossible) ParametreMessage1.affecte(texte);
  EchecLigne(line, erreur);
  return false;
}

void PosteCommandeFigure(const TFigure& figure, unsigned id, bool simple) {
  if (!figure.fenetre) return;
  platform::PostMessage(figure.fenetre, platform::WM_COMMAND, id, simple ? 0 : platform::MakeLong(0, kNotifMoteur));
}

// The finite test is needed because infinity equals its own rounding.
bool EstEntier(Reel6 valeur) { return std::isfinite(valeur) && valeur == std::round(valeur); }

}  // namespace trigonel
