// Until the creation unit is in the engine an object line cannot be executed: it is refused
// with "Ligne non exécutable", shown like every creation error.

#include "model/line_support.h"
#include "model/object_line_requests.h"

namespace trigonel {

std::uint16_t PrepareDemandeCreation(TFigure&, std::string_view, std::uint8_t, std::uint16_t, std::string&) {
  MontreMessageLigne(message_ligne::kLigneNonExecutable);
  return message_ligne::kLigneNonExecutable;
}

std::uint16_t ModifieParametresPilotageDepuisLigne(TFigure&, TNumeroObjet, std::string_view, std::uint8_t) {
  MontreMessageLigne(message_ligne::kLigneNonExecutable);
  return message_ligne::kLigneNonExecutable;
}

}  // namespace trigonel
