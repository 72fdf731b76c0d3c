/*
 * Turns style words into their ids through one sorted table shared by all callers. Registration
 * reduces each text to a normal form and inserts it in order; lookups build the same form in a
 * fixed buffer and search by halves. Until words are registered, every lookup gives 0. Both sides
 * must normalise and cut alike, or a registered word would no longer be found.
 */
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
    // Plain char may be signed, in which case an accented character would be negative and escape
    // the comparison with 128.
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ' || u >= 128) continue;
    normal += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  word = std::move(normal);
}

void EnregistreMotsStyle(std::span<const TexteModele> mots) {
  auto& table = Table();
  // Registering again replaces the whole table instead of adding to it.
  table.clear();
  for (const TexteModele& m : mots) {
    if (m.id < kPremierMotStyle || m.id > kDernierMotStyle) continue;
    std::string cle(m.texte);
    NormaliseMotStyle(cle);
    cle = CleRecherche(cle);
    // No empty key enters the table, so an empty list item, or one made only of dropped
    // characters, is always unknown.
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

namespace {

// The id of a key already in normal form, upper-case and cut.
std::uint16_t ChercheCle(std::string_view cle) {
  const auto& table = Table();
  auto it = std::lower_bound(table.begin(), table.end(), cle,
                             [](const MotEnregistre& e, std::string_view k) { return std::string_view(e.cle) < k; });
  return (it != table.end() && it->cle == cle) ? it->id : 0;
}

}  // namespace

// Only the case is folded here; blanks and accented characters are not removed, so the caller must
// have done that.
std::uint16_t ChercheMotStyle(std::string_view word) {
  // Upper-cased in place: every word of a style line is looked up.
  std::array<char, kLongueurMotStyle> cle;
  const std::size_t n = std::min(word.size(), kLongueurMotStyle);
  for (std::size_t i = 0; i < n; ++i) {
    const char c = word[i];
    cle[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return ChercheCle(std::string_view(cle.data(), n));
}

// From "Rouge foncé, fin", `word` gets "Rouge foncé", the lookup uses ROUGEFONC and the list keeps
// " fin".
void MotStyleSuivant(std::string& liste, std::string& word, std::uint16_t& id) {
  const std::size_t virgule = liste.find(',');
  std::string_view piece = std::string_view(liste).substr(0, virgule);
  // This cut bounds `word` to 80 characters, which is what keeps the writes into `normal` within
  // its array. Leading blanks count towards the 80, since trimming comes after.
  piece = piece.substr(0, kLongueurMotStyle);
  const std::size_t premier = piece.find_first_not_of(' ');
  piece = premier == std::string_view::npos ? std::string_view() : piece.substr(premier, piece.find_last_not_of(' ') + 1 - premier);
  // The piece is a view into the list, so it is copied out before the list is changed.
  word.assign(piece);
  if (virgule == std::string::npos) liste.clear();
  else liste.erase(0, virgule + 1);
  // The normal form of NormaliseMotStyle, made without a string of its own.
  std::array<char, kLongueurMotStyle> normal;
  std::size_t n = 0;
  for (const char c : word) {
    if (c == ' ' || static_cast<unsigned char>(c) >= 128) continue;
    normal[n++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  id = ChercheCle(std::string_view(normal.data(), n));
}

}  // namespace trigonel
