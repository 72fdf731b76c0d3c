#pragma once

#include <string>
#include <string_view>

namespace common {

// The text of id in the calling deliverable's string table, at most 255 characters; empty
// when the id has none.
std::string ChaineRessource(unsigned id);

// The text of id (its first 250 characters) with every '$' turned into CR LF.
std::string ChaineRessourceMultiligne(unsigned id);

// The text of id with its slots "#1", "#2", ... filled from the ';'-separated parameters; a
// text with a single '#' takes the whole parameter text. Values are put in as they are: a
// value that holds "#2" is not filled again. Character 255 in a value becomes ';'.
std::string MessageParametre(unsigned id, std::string_view parametres);

// CR LF, indent blanks, then MessageParametre (id, parametres): one line of a figure text.
std::string LigneMessageParametre(unsigned id, std::string_view parametres, int indentation);

}  // namespace common
