#pragma once

// The style words of "Dessin de" lists, piloting steps and print parameters, found by their
// normal form.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "language/phrase_templates.h"

namespace trigonel {

inline constexpr unsigned kPremierMotStyle = 2307;
inline constexpr unsigned kDernierMotStyle = 2364;
inline constexpr std::size_t kNombreMotsStyle = kDernierMotStyle - kPremierMotStyle + 1;
inline constexpr std::size_t kLongueurMotStyle = 80;

// Blanks and characters 128-255 deleted, a-z upper-cased: "rouge foncé" gives ROUGEFONC.
void NormaliseMotStyle(std::string& word);

// Registers the words 2307-2364 of the engine's string table.
void EnregistreMotsStyle();
// Registers the given words instead (ids outside 2307-2364 are ignored).
void EnregistreMotsStyle(std::span<const TexteModele> mots);

// The id of a word given in normal form (its first 80 characters, case ignored); 0 when none.
std::uint16_t ChercheMotStyle(std::string_view word);

// Takes the next item of a comma-separated list: `word` gets it trimmed as written, `id` the
// id of its normal form (0 when unknown); the list keeps what follows the ','.
void MotStyleSuivant(std::string& liste, std::string& word, std::uint16_t& id);

}  // namespace trigonel
