#pragma once

// Preparation of an expression's source: French words, guillemets and declarations turned
// into the coded text that the parser reads.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc_tree.h"

namespace scribano {

// The vocabulary: source words 0-13, their replacements 14-27, built-in function names 28-56.
inline constexpr std::size_t kNombreMotsSource = 14;
inline constexpr std::size_t kTailleVocabulaire = 57;
extern const std::array<std::string_view, kTailleVocabulaire> kVocabulaire;

// The coded text holds at most this many bytes before its end marker.
inline constexpr std::size_t kLongueurCodeMax = 255;
// A source text holds at most this many characters.
inline constexpr std::size_t kLongueurTexteMax = 255;

// Rewrites texte into the coded text and fills the variable and function tables of the
// context. Sets erreur to 0, or to the preparation error, and returns whether the coded text
// may be parsed.
bool PrepareExpression(TCalcContext& contexte, std::string& texte);

// Adds a name to the table kept sorted by decreasing length (new names before older ones of
// the same length); a full table loses its last entry.
void AjouteVariable(TCalcContext& contexte, std::string_view nom);
// The same in the user function table, which takes nothing once its last entry is used.
void AjouteFonction(TCalcContext& contexte, std::string_view nom);

// Characters shown for a text: '~' is not shown, '$' hides itself and the character after it.
std::uint8_t LongueurAffichee(std::string_view texte);

}  // namespace scribano
