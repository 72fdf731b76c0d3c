#pragma once

// The record of the creation dialog that a figure owns while its host shows the input box:
// the title and header, the kinds of its extra and final lines, the answer lines with their
// prompts, widths and datum kinds, the caret and its selection, the prepared expression,
// and the line counters the datum readers keep. The figure window fills it for the pending
// command; the host lays it out and writes the answers back; the engine reads the answers
// and writes the counters and the caret line.

#include <array>
#include <cstdint>

#include "language/datum_reader.h"
#include "language/object_names.h"
#include "record/short_string.h"

namespace trigonel {

// The access level of everything the creation dialog asks for.
inline constexpr std::uint8_t kNiveauDialogue = niveau::kDialogue;

// Lines 0..11: the extra line 0, at most 10 regular lines, and the final line after them.
inline constexpr std::size_t kLignesDialogue = 12;
inline constexpr std::size_t kLignesDialogueMax = 10;
inline constexpr std::size_t kLongueurReponse = 80;
inline constexpr std::size_t kLongueurArgumentEntete = 80;
inline constexpr std::size_t kLongueurExpression = 255;

// Kinds of the extra line 0.
namespace ligne_supplementaire {
inline constexpr char kAucune = '-';
inline constexpr char kRepere = '.';
inline constexpr char kUnite = '/';
inline constexpr char kUniteAngle = '0';
inline constexpr char kOuiNon = '1';
}  // namespace ligne_supplementaire

// The datum kind of a line that takes an expression: it gets the expression buttons.
inline constexpr std::uint16_t kDonneeExpression = 95;

struct TCreationDialogLine {
  std::uint16_t invite = 0;  // string id of the prompt in the program's table; 0: not shown
  // For a choice line, the choices joined by ';', the current one first.
  TChaine<kLongueurReponse> reponse;
  std::uint8_t longueurMax = 0;  // 0: the line takes no part in the data
  std::uint8_t uneLigne = 1;     // prompt and field on one row; 0: the field under its prompt
  std::uint16_t genreDonnee = 0;
  std::uint8_t boutonsExpression = 0;
};

struct TCreationDialog {
  std::uint16_t titre = 0;        // string id of the title in the program's table
  std::uint16_t texteEntete = 0;  // string id of the header text; 0: none
  TChaine<kLongueurArgumentEntete> argumentEntete;  // replaces the header's "#1"
  char genreLigneSupplementaire = ligne_supplementaire::kAucune;
  std::uint8_t ligneFinalePresente = 0;
  std::uint8_t ligneFinaleVisible = 0;
  std::uint8_t ligneFinaleADroite = 0;  // laid out on the row of the extra line
  std::uint8_t nombreLignes = 0;
  std::array<TCreationDialogLine, kLignesDialogue> lignes{};
  std::uint16_t commandeAide = 0;
  std::uint8_t ligneCourante = 0;  // the line that has the caret
  std::uint16_t debutSelection = 0;
  std::uint16_t finSelection = 0;
  TChaine<kLongueurExpression> expression;
  std::uint8_t boiteConstruite = 0;  // the host's; the engine never reads it
  // premiereLigneLue, ligneLue and ligneErreur.
  TLignesDialogue compteurs;
};

// Appends a regular line with its prompt, width and datum kind; an expression line gets
// the expression buttons. A record that holds its 10 lines takes no more.
void AjouteLigneDialogue(std::uint16_t invite, std::uint8_t longueur, std::uint16_t genre, TCreationDialog& dialogue);
// The last regular line takes its field under its prompt, across the box.
void EffaceAttributDerniereLigne(TCreationDialog& dialogue);

}  // namespace trigonel
