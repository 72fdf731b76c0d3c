#include "language/style_words.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/module_strings.h"
#include "common/text_editing.h"
#include "platform/string_table.h"

namespace trigonel {

namespace {

struct MotEnregistre {
  std::string cle;  // normal form, upper-case
  std::uint16_t id;
};

// Sorted by key; the first id registered under a key keeps it.
std::vector<MotEnregistre>& Table() {
  static std::vector<MotEnregistre> table;
  return table;
}

std::string CleRecherche(std::string_view word) {
  return common::MetEnMajuscules(word.substr(0, kLongueurMotStyle));
}

}  // namespace

void NormaliseMotStyle(std::string& word) {
  std::string normal;
  normal.reserve(word.size());
  for (char c : word) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ' || u >= 128) continue;
    normal += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  word = std::move(normal);
}

void EnregistreMotsStyle(std::span<const TexteModele> mots) {
  auto& table = Table();
  table.clear();
  for (const TexteModele& m : mots) {
    if (m.id < kPremierMotStyle || m.id > kDernierMotStyle) continue;
    std::string cle(m.texte);
    NormaliseMotStyle(cle);
    cle = CleRecherche(cle);
    if (cle.empty()) continue;
    auto it = std::lower_bound(table.begin(), table.end(), cle,
                               [](const MotEnregistre& e, const std::string& k) { return e.cle < k; });
    if (it != table.end() && it->cle == cle) continue;
    table.insert(it, {std::move(cle), static_cast<std::uint16_t>(m.id)});
  }
}

void EnregistreMotsStyle() {
  std::array<TexteModele, kNombreMotsStyle> mots;
  for (unsigned id = kPremierMotStyle; id <= kDernierMotStyle; ++id)
    mots[id - kPremierMotStyle] = {id, platform::FindString(common::ModuleStrings(), id)};
  EnregistreMotsStyle(mots);
}

std::uint16_t ChercheMotStyle(std::string_view word) {
  const std::string cle = CleRecherche(word);
  const auto& table = Table();
  auto it = std::lower_bound(table.begin(), table.end(), cle,
                             [](const MotEnregistre& e, const std::string& k) { return e.cle < k; });
  return (it != table.end() && it->cle == cle) ? it->id : 0;
}

void MotStyleSuivant(std::string& liste, std::string& word, std::uint16_t& id) {
  const std::size_t virgule = liste.find(',');
  if (virgule == std::string::npos) {
    word = liste;
    liste.clear();
  } else {
    word = liste.substr(0, virgule);
    liste.erase(0, virgule + 1);
  }
  if (word.size() > kLongueurMotStyle) word.resize(kLongueurMotStyle);
  common::OteBlancsAuxBouts(word);
  std::string normal = word;
  NormaliseMotStyle(normal);
  id = ChercheMotStyle(normal);
}

}  // namespace trigonel
