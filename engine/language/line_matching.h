#pragma once

// Matching a line of figure text to the first phrase template that accepts it.
#include <string_view>

#include "language/parsed_line.h"
#include "language/phrase_templates.h"

namespace trigonel {

// Bracket balance: '(' and '[' open, ')' and ']' close, not told apart; an empty text is
// balanced.
bool ParenthesesEquilibrees(std::string_view text);

// Normalises line.ligne and tries the templates 2000..2306 of the block in order: modele is
// the first that accepts it, with its slots filled; else resultat is kPhraseIncorrecte. A
// line longer than kLongueurLigne matches nothing.
void AnalysePhrase(const TPhraseTemplateBlock& block, TParsedLine& line);
// The same with the library's block (no block: kPhraseIncorrecte).
void AnalysePhrase(TParsedLine& line);

// One template against a line prepared by AnalysePhrase; fills the slots on success.
bool EssaieModele(const TPhraseTemplateBlock& block, unsigned id, TParsedLine& line);

// donnees := the slot texts in order of slot number, each ';' inside them turned into ',',
// the non-empty ones after slot 1 each after a ';'.
void JointCreneaux(TParsedLine& line);

}  // namespace trigonel
