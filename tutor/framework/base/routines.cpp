/*
 * Holds a blocking wait on the time of day and an in-place line breaker that scans a phrase once,
 * remembering the last blank outside parentheses as its next break.
 */
#include "framework/base/routines.h"

#include "common/text_editing.h"
#include "platform/clock.h"

namespace velmaris {
namespace {

constexpr std::uint32_t kSecondesParJour = 24u * 60u * 60u;

std::uint32_t SecondeDuJour() { return platform::TimeOfDayHundredths() / 100; }

}  // namespace

void AttendSecondes(std::uint16_t n) {
  const std::uint32_t debut = SecondeDuJour();
  for (;;) {
    // Adding a day before the modulo keeps the difference right past midnight: from 86399 to 1
    // gives 2. n is at most 65535, so a remainder below 86400 can exceed it.
    const std::uint32_t ecoulees = (SecondeDuJour() + kSecondesParJour - debut) % kSecondesParJour;
    if (ecoulees > n) return;
    const std::uint32_t centiemes = platform::TimeOfDayHundredths() % 100;
    platform::Sleep((100 - centiemes) * 10);
  }
}

void CoupeLignesTexte(std::string& texte) {
  constexpr int kColonneMax = 60;
  // Positions count from 1, as the text's characters do.
  auto at = [&texte](std::size_t i) { return texte[i - 1]; };
  std::size_t i = 1;
  std::uint8_t colonne = 0;
  int profondeur = 0;
  std::size_t coupure = 0;
  std::uint8_t colonneCoupure = 0;
  while (i < texte.size()) {
    const char c = at(i);
    if (c == ';') {
      while (at(i) != '\\' && i != texte.size()) ++i;
      ++i;
    } else if (c == '\\') {
      ++i;
    } else if (c == ' ') {
      if (profondeur == 0) {
        coupure = i;
        colonneCoupure = colonne;
      }
      ++i;
      ++colonne;
    } else {
      ++i;
      ++colonne;
      if (c == '(') ++profondeur;
      if (c == ')') --profondeur;
      if (colonne > kColonneMax && coupure != 0) {
        texte.insert(coupure - 1, "\r ");
        texte = common::LimiteTexte(texte);
        // The two inserted characters push the scanned text along, so i skips them. The count
        // restarts from what moved down: 61 columns with the blank at 55 gives 8.
        i += 2;
        coupure = 0;
        colonne = static_cast<std::uint8_t>(colonne - colonneCoupure + 2);
      }
    }
  }
}

}  // namespace velmaris
