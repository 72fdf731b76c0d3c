#pragma once

// The lines of the creation dialogs, as data: for every construction command of "&Créer"
// and every option command that takes input, the extra line's kind, the hidden unit line,
// the header, the regular lines (prompt, width, datum kind) and the proposed name.

#include <array>
#include <cstdint>
#include <span>

namespace trigonel {

// Attributes of a line of the tables.
inline constexpr std::uint8_t kSousInvite = 1;  // the field under its prompt, across the box
inline constexpr std::uint8_t kBoutons = 2;     // expression buttons, whatever the datum kind

struct TLigneTable {
  std::uint16_t invite = 0;
  std::uint8_t longueurMax = 0;
  std::uint16_t genreDonnee = 0;
  std::uint8_t attributs = 0;
};

// The name the dialog proposes in its last line when it is empty: "Af" or "Cm" and the
// smallest free number.
enum class TNomPropose : std::uint8_t { kAucun, kAffichage, kCommande };

inline constexpr std::size_t kLignesTableMax = 7;

struct TDialogueCommande {
  std::uint16_t commande = 0;
  char ligneSupplementaire = '-';  // '-', '.', '/', '0' or '1' (ligne_supplementaire)
  std::uint8_t ligneUnite = 0;     // the hidden trailing "Unité de longueur:" line
  std::uint16_t entete = 0;
  TNomPropose nomPropose = TNomPropose::kAucun;
  std::array<TLigneTable, kLignesTableMax> lignes{};  // up to the first prompt 0

  std::span<const TLigneTable> Lignes() const;
};

// The construction commands, in menu order.
std::span<const TDialogueCommande> DialoguesConstructions();
// The option commands that take input (the print command 258 among them).
std::span<const TDialogueCommande> DialoguesOptions();
// The row of the command in either table; nil for a command without lines.
const TDialogueCommande* DialogueDeCommande(std::uint16_t commande);
// The extra line's kind of the command: '-' for none.
char GenreLigneSupplementaire(std::uint16_t commande);

}  // namespace trigonel
