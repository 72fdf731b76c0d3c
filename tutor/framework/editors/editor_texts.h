#pragma once

#include <string>
#include <string_view>
#include <vector>

// The texts the figure-text and comment editors show: the sentence-template lists, the
// editor's caption, its questions and the name a refused save shows.
namespace velmaris {

// Each '#' becomes '?' and the digits after it go: the slots of a template.
std::string NettoieModele(std::string_view modele);

// The text without its first '&'.
std::string OteEsperluette(std::string_view texte);

// The template list opened by command 404, 405 or 406: its caption (the command's text, at
// most 63 characters, without its access mark) and its lines in the order of their ids (an id
// without text gives an empty line). An unknown command gives an empty list.
struct ListePhrases {
  std::string legende;
  std::vector<std::string> lignes;
};
ListePhrases DonneListePhrases(unsigned commande);

// The editor's caption for a name (empty: "(sans nom)") under the window's title.
std::string LegendeEditeur(std::string_view titre, std::string_view nom);

// The question asked before a changed text is dropped: with a file name, the name in double
// quotes before text 6191; without, text 6190.
std::string QuestionEnregistrement(std::string_view nom);

// The name shown when a save is refused: without everything up to its last '\', ':' or '/',
// then without its extension (from its last dot).
std::string NomRefuse(std::string_view chemin);

}  // namespace velmaris
