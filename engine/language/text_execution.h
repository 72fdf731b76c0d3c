#pragma once

// Execution of figure-text lines and whole figure texts, the deferred paragraph of start-up
// lines, and the comment block.

#include <cstdint>
#include <string>
#include <string_view>

#include "record/figure_record.h"
#include "language/parsed_line.h"
#include "trigonel/trigonel.h"

namespace trigonel {

// The longest line a figure text may hold once its indent is skipped: every line the writer
// builds (255 characters and an indent) reads back.
inline constexpr std::size_t kLigneTexteMax = kLongueurLigne;

// Sent with figure commands by which the engine reports a change it has already made.
inline constexpr std::uint16_t kNotifMoteur = NOTIF_MOTEUR;

// The one place that executes a line: quotes, matching and the action of its template.
std::uint16_t ExecutePhrase(TFigure& figure, std::string_view ligne, bool redessine, std::uint8_t niveau);

// Object lines: the line's slots become the data of a creation request.
void CreeObjetDapresPhrase(TParsedLine& line, TFigure& figure);

// A text at the given level: 0 when it ran to its end, else the number of the failing line.
std::uint16_t ExecuteTexteFigure(TFigure& figure, std::string_view texte, std::uint8_t niveau);

// Runs the deferred paragraph of the pending figure once; always 0.
std::uint16_t ExecuteParagrapheDiffere();

// Appends a line and its CR LF to the figure's comment.
void AjouteLigneCommentaire(TFigure& figure, std::string_view ligne);

// The box of a refused line: the line under the title "Phrase incorrecte.".
void MontrePhraseIncorrecte(std::string_view ligne);

// Start of this unit: immediate start on, no figure with a deferred paragraph, and the figure
// loader given the text execution.
void InitialiseUniteExecution();

}  // namespace trigonel
