#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "platform/cp1252.h"
#include "platform/types.h"

// The texts of the guided example: its eight panes, the box shown when the view was not
// turned, and the model write-up page.
namespace velmaris {
struct TPageSet;
}

namespace velmaris::exemple_guide {

inline constexpr int kNombrePanneaux = 8;

// The three statement lines, which the exercise keeps and pane 1 draws.
const std::array<std::string_view, 3>& Enonce();

// Draws pane n (1..8) in the exercise window's coordinates and returns its rectangle; pane 1
// draws the statement lines given. Another number draws nothing.
platform::Rect DessinePanneau(platform::Hdc dc, int panneau,
                              const std::array<std::string_view, 3>& enonce = Enonce());

// The box of the first SUITE when the view was not turned: its text and caption.
inline constexpr std::string_view kTexteVueInchangee = platform::Ansi<"on passe quand même à la suite">();
inline constexpr std::string_view kTitreVueInchangee = platform::Ansi<"vous n'avez rien fait !">();

// What the checks of steps 2, 4 and 6 look for.
struct TObjetAttendu {
  std::string_view nom;        // the name asked
  std::string_view minuscule;  // the same in lower case, for the hint on capitals
  std::string_view cache;      // the hidden solution object
  std::uint8_t genre;          // 1 point, 3 line
  std::uint8_t construction;   // the construction code required
  std::uint8_t test;           // 7 points coincide, 24 lines coincide
  std::uint8_t tolerance;      // 0: the test's own
};
// The object of step 2, 4 or 6; nullptr at another step.
const TObjetAttendu* ObjetAttendu(int etape);

// What the check of step 2, 4 or 6 tells for its verdict (0 right, 1 no such name, 2 not of
// the kind asked, 3 not built as asked, 4 wrong, 8 the name in lower case), with the advice to
// correct the work after a wrong answer; empty for another step or verdict.
std::string TexteVerdict(int etape, int verdict);
inline constexpr std::string_view kTitreAnalyse = " Analyse de votre figure";

// The model write-up page, its window caption and its page set with the page recorded.
inline constexpr std::string_view kLegendeRedaction = platform::Ansi<"Exemple de rédaction">();
void DessineRedaction(platform::Hdc dc, common::Reel6& hautPage);
void RemplitJeuPagesRedaction(TPageSet& jeu);

}  // namespace velmaris::exemple_guide
