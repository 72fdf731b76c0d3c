#include "common/resource_texts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/module_strings.h"
#include "common/text_editing.h"
#include "platform/string_table.h"

namespace common {
namespace {

// A slot mark is '#' and one digit: "#10" would have been taken by "#1" already.
constexpr int kDernierCreneau = 9;

int NumeroCreneau(std::string_view text, std::size_t at) {
  if (text[at] != '#' || at + 1 >= text.size()) return 0;
  const char c = text[at + 1];
  return c >= '1' && c <= '9' ? c - '0' : 0;
}

}  // namespace

std::string ChaineRessource(unsigned id) {
  return LimiteTexte(platform::FindString(ModuleStrings(), id));
}

std::string ChaineRessourceMultiligne(unsigned id) {
  const std::string_view text = platform::FindString(ModuleStrings(), id).substr(0, 250);
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == '$')
      result += "\r\n";
    else
      result += c;
  }
  return result;
}

std::string MessageParametre(unsigned id, std::string_view parametres) {
  const std::string modele = ChaineRessource(id);

  // How many marks each slot has, and how many '#' the text holds before any filling.
  std::array<int, kDernierCreneau + 1> marques{};
  int diese = 0;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] != '#') continue;
    ++diese;
    ++marques[static_cast<std::size_t>(NumeroCreneau(modele, i))];
  }

  // Values in slot order. The '#' count follows the template as its slots are filled, never
  // the values put in, so that the last open slot takes the rest of the parameters.
  std::array<std::optional<std::string>, kDernierCreneau + 1> valeurs;
  std::string reste(parametres);
  for (int k = 1; !reste.empty(); ++k) {
    std::string valeur;
    if (diese == 1) {
      valeur = reste;
      reste.clear();
    } else {
      ExtraitElementListe(valeur, reste);
    }
    RetablitPointsVirgules(valeur);
    if (k > kDernierCreneau) continue;
    diese -= marques[static_cast<std::size_t>(k)];
    valeurs[static_cast<std::size_t>(k)] = std::move(valeur);
  }

  // One pass over the template: what a value brings in is never scanned for slots.
  std::string result;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    const int k = NumeroCreneau(modele, i);
    if (k != 0 && valeurs[static_cast<std::size_t>(k)]) {
      result += *valeurs[static_cast<std::size_t>(k)];
      ++i;
    } else {
      result += modele[i];
    }
    if (result.size() >= kLongueurTexte) break;
  }
  return LimiteTexte(result);
}

std::string LigneMessageParametre(unsigned id, std::string_view parametres, int indentation) {
  std::string line = "\r\n";
  line.append(static_cast<std::size_t>(std::max(indentation, 0)), ' ');
  line += MessageParametre(id, parametres);
  return LimiteTexte(line);
}

}  // namespace common
