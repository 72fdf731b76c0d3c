/*
 * Edits and searches byte strings: length limits, blanks, occurrence counts, replacements,
 * semicolon lists and object names. Lists are consumed from the front, one element per call. A
 * semicolon inside an element has to be masked before the list is built and restored after
 * extraction, or the element would be split there.
 */
#include "common/text_editing.h"

#include <algorithm>
#include <functional>

namespace common {

std::string LimiteTexte(std::string_view text) {
  return std::string(text.substr(0, kLongueurTexte));
}

// Only the letters a to z change; accented letters keep their bytes.
std::string MetEnMajuscules(std::string_view text) {
  std::string result = LimiteTexte(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

std::string OteBlancs(std::string_view text) {
  // The limit applies before the blanks go, so blanks count towards it.
  std::string result = LimiteTexte(text);
  std::erase(result, ' ');
  return result;
}

void OteBlancsAuxBouts(std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  // The tail goes first, which keeps the index in first valid for the second erase.
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
}

// Occurrences do not overlap: "aa" is found twice in "aaaa" and once in "aaa". An empty pattern
// counts 0, as the search would otherwise never advance.
int CompteOccurrencesChaine(std::string_view motif, std::string_view text) {
  if (motif.empty()) return 0;
  int count = 0;
  for (std::size_t at = text.find(motif); at != std::string_view::npos;
       at = text.find(motif, at + motif.size()))
    ++count;
  return count;
}

int CompteOccurrences(const char* motif, const char* texte) {
  return CompteOccurrencesChaine(motif ? motif : "", texte ? texte : "");
}

int CompteOccurrencesAvant(const char* motif, const char* texte, const char* fin) {
  if (!texte) return 0;
  std::string_view avant(texte);
  // A null fin, or one before the text, leaves the whole text to be counted. The function object
  // is used because it orders pointers even when they belong to different arrays.
  if (fin && std::greater_equal<>()(fin, texte))
    avant = avant.substr(0, static_cast<std::size_t>(fin - texte));
  return CompteOccurrencesChaine(motif ? motif : "", avant);
}

// Only the first 10 characters of the pattern are used, and the text is cut back to its limit
// after each replacement.
void RemplaceTexte(std::string& text, std::string_view motif, std::string_view remplacement) {
  motif = motif.substr(0, 10);
  if (motif.empty()) return;
  // A replacement containing the pattern must be stepped over, or "a" to "aa" would go on matching
  // its own output.
  if (remplacement.find(motif) != std::string_view::npos) {
    for (std::size_t at = text.find(motif); at != std::string::npos;
         at = text.find(motif, at + remplacement.size())) {
      text.replace(at, motif.size(), remplacement);
      if (text.size() > kLongueurTexte) text.resize(kLongueurTexte);
    }
    return;
  }
  // Here the search restarts at the beginning, so matches formed by a replacement are replaced
  // too: removing "ab" from "aabb" leaves "ab", then nothing.
  for (std::size_t at = text.find(motif); at != std::string::npos; at = text.find(motif)) {
    text.replace(at, motif.size(), remplacement);
    if (text.size() > kLongueurTexte) text.resize(kLongueurTexte);
  }
}

void OteCaracteresEnsemble(std::string& text, const EnsembleOctets& ensemble) {
  // A plain char may be negative for bytes above 127 and would give an index outside the set.
  std::erase_if(text, [&](char c) { return ensemble.test(static_cast<unsigned char>(c)); });
}

void ChangePointsVirgulesEnVirgules(std::string& text) {
  std::replace(text.begin(), text.end(), ';', ',');
}

void MasquePointsVirgules(std::string& text) {
  std::replace(text.begin(), text.end(), ';', kPointVirguleMasque);
}

void RetablitPointsVirgules(std::string& text) {
  std::replace(text.begin(), text.end(), kPointVirguleMasque, ';');
}

// Moves the first element out: "a;b;c" gives "a" and leaves "b;c". The two arguments must be
// different strings.
void ExtraitElementListe(std::string& element, std::string& liste) {
  const std::size_t at = liste.find(';');
  if (at == std::string::npos) {
    element = liste;
    liste.clear();
    return;
  }
  element = liste.substr(0, at);
  liste.erase(0, at + 1);
}

// A name is one letter followed by up to three digits or quote marks: "A1', B2" gives "A1'" and
// leaves "B2". Blanks and commas are removed from the whole text even when no name is found.
std::string ExtraitNomObjet(std::string& text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == ','; });
  const auto lettre = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto suite = [](char c) { return (c >= '0' && c <= '9') || c == '"' || c == '\''; };
  if (text.empty() || !lettre(text[0])) return {};
  std::size_t length = 1;
  while (length < text.size() && length < 4 && suite(text[length])) ++length;
  std::string nom = text.substr(0, length);
  text.erase(0, length);
  return nom;
}

}  // namespace common
