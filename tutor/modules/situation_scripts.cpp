/*
 * Turns a module and a situation number into a script name, finds the embedded file of that name
 * and cuts its bytes into lines. An out-of-range number leaves the name empty, which ends the
 * search before it starts.
 */
#include "modules/situation_scripts.h"

#include <cstdio>

namespace velmaris {
namespace {

std::string NomScript(TModuleExercices module, int situation) {
  char nom[32] = "";
  switch (module) {
    case TModuleExercices::Intersections:
      if (situation >= 1 && situation <= 36) std::snprintf(nom, sizeof nom, "intersection_%02d", situation);
      break;
    case TModuleExercices::AutresConstructions:
      if (situation >= 1 && situation <= 18) std::snprintf(nom, sizeof nom, "construction_%02d", situation);
      break;
    case TModuleExercices::ExempleGuide: return "guided_example";
  }
  return nom;
}

}  // namespace

std::vector<std::string> ScriptSituation(TModuleExercices module, int situation) {
  const std::string nom = NomScript(module, situation);
  std::vector<std::string> lignes;
  if (nom.empty()) return lignes;
  for (const EmbeddedFile& f : SituationScriptFiles()) {
    if (f.name != nom) continue;
    const std::string_view texte = f.bytes;
    for (std::size_t i = 0; i < texte.size();) {
      std::size_t fin = texte.find("\r\n", i);
      // This must run while fin can still be npos. "A\r\n\r\nB" is read from 0, 3 and 5, giving
      // "A", an empty line and "B"; a final CR LF adds no line.
      const std::size_t suite = fin == std::string_view::npos ? texte.size() : fin + 2;
      if (fin == std::string_view::npos) fin = texte.size();
      lignes.emplace_back(texte.substr(i, fin - i));
      i = suite;
    }
    break;
  }
  return lignes;
}

}  // namespace velmaris
