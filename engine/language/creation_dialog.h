#pragma once

// The record of the creation dialog that a figure points to while its host shows the input
// box: the kinds of its extra and final lines, the answer lines with their prompts and
// widths, the line that holds the caret, and the line counters the datum readers keep. The
// figure window fills it for the pending command; the engine reads the answers and writes
// the counters and the caret line.

#include <array>
#include <cstdint>

#include "language/datum_reader.h"
#include "language/object_names.h"
#include "record/short_string.h"

namespace trigonel {

// The access level of everything the creation dialog asks for.
inline constexpr std::uint8_t kNiveauDialogue = niveau::kDialogue;

// Ordinary answer lines 1..11, with the extra line 0 before them and the final line after.
inline constexpr std::size_t kLignesDialogueMax = 11;
inline constexpr std::size_t kLongueurReponse = 80;

// Kinds of the extra line 0.
namespace ligne_en_plus {
inline constexpr char kAucune = '-';
inline constexpr char kRepere = '.';
inline constexpr char kUnite = '/';
inline constexpr char kOuiNon = '1';
}  // namespace ligne_en_plus

struct TLigneDialogue {
  std::uint16_t invite = 0;  // string id of the prompt
  TChaine<kLongueurReponse> reponse;
  std::uint8_t longueurMax = 0;  // 0: the line takes no part
  std::uint8_t attribut = 0;
  std::uint16_t genreDonnee = 0;
  std::uint8_t drapeau = 0;
};

struct TCreationDialog {
  char genreLigneEnPlus = ligne_en_plus::kAucune;
  std::uint8_t ligneFinalePrevue = 0;
  std::uint8_t ligneFinaleActive = 0;
  std::uint8_t nbLignes = 0;
  // Lines 0..nbLignes + 1.
  std::array<TLigneDialogue, kLignesDialogueMax + 2> lignes{};
  std::uint8_t ligneSaisie = 0;
  // premiereLigneDonnees, ligneCourante and ligneErreur.
  TLignesDialogue compteurs;
};

}  // namespace trigonel
