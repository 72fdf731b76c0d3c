#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/numbers.h"

namespace common {

// Texts are Windows-1252 byte strings of at most this many characters.
inline constexpr std::size_t kLongueurTexte = 255;
// The character that stands for a ';' inside one item of a list.
inline constexpr char kPointVirguleMasque = static_cast<char>(255);

// The text cut to kLongueurTexte characters.
std::string LimiteTexte(std::string_view text);

std::string MetEnMajuscules(std::string_view text);
std::string OteBlancs(std::string_view text);
void OteBlancsAuxBouts(std::string& text);

// Occurrences of the pattern found from left to right without overlap; 0 for an empty pattern.
int CompteOccurrencesChaine(std::string_view motif, std::string_view text);
// The same over zero-ended texts; a null pointer counts as an empty text.
int CompteOccurrences(const char* motif, const char* texte);
// The count over the part of texte before the character fin points at: only occurrences that
// end before it count. The text is left as it was.
int CompteOccurrencesAvant(const char* motif, const char* texte, const char* fin);

// While the pattern (its first 10 characters) occurs, its first occurrence is replaced. A
// replacement that holds the pattern replaces each occurrence once instead of looping.
void RemplaceTexte(std::string& text, std::string_view motif, std::string_view remplacement);

void OteCaracteresEnsemble(std::string& text, const EnsembleOctets& ensemble);

void ChangePointsVirgulesEnVirgules(std::string& text);
void MasquePointsVirgules(std::string& text);
void RetablitPointsVirgules(std::string& text);

// item := the list up to its first ';', the list keeps what follows; without a ';' the item
// is the whole list and the list becomes empty.
void ExtraitElementListe(std::string& element, std::string& liste);

// Deletes every blank and comma of the text; then takes the leading object name (a letter and
// up to three digits, '"' or '\'') off the text and returns it; empty when none.
std::string ExtraitNomObjet(std::string& text);

}  // namespace common
