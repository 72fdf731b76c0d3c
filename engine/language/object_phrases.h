#pragma once

// The phrase of an object: the template of its construction with its slots filled, for the
// figure text, for the reminders shown to the user, and for the creation dialog's answers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/figure_record.h"

namespace trigonel {

// The texts of slots #1, #2, ... in slot-number order. A ';' inside one text is masked as
// the character 255. Texts are not cut.
std::vector<std::string> CreneauxPhraseObjet(TFigure& figure, TNumeroObjet n, bool balisage, bool analyse);

// The same joined by ';', each text followed by its ';'.
std::string ConstruitPhraseObjet(TFigure& figure, TNumeroObjet n, bool balisage, bool analyse);

// Template `id` of the engine's table with its slots "#1".."#9" filled from the texts (a
// template with a single '#' takes all of them joined by ';'); character 255 becomes ';'.
// Nothing is cut.
std::string RemplitModele(unsigned id, const std::vector<std::string>& valeurs);
std::string RemplitModele(std::string_view modele, const std::vector<std::string>& valeurs);

// The object's line of the figure text, without its line break and indent; not cut.
std::string EcritPhraseObjet(TFigure& figure, TNumeroObjet n);

// The reminder phrase (names as formula spans), folded past 100 characters.
std::string PhraseObjetSansAttributs(TFigure& figure, TNumeroObjet n);
// With " (*)" for a blocked free object and "xx " in front of an invalid one.
std::string PhraseObjet(TFigure& figure, TNumeroObjet n);

// Folds a reminder: "\r " at the last blank outside parentheses once the visible column
// passes 77; formula declarations after ';' up to '\' do not count.
void PlieRappel(std::string& phrase);

}  // namespace trigonel
