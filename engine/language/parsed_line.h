#pragma once

// The work record of one line of figure text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "language/phrase_templates.h"

namespace trigonel {

// Result codes of a line.
inline constexpr std::uint16_t kLigneExecutee = 0;
inline constexpr std::uint16_t kDebutDeBloc = 97;
inline constexpr std::uint16_t kLigneDifferee = 98;
inline constexpr std::uint16_t kCommentaireAtteint = 99;
inline constexpr std::uint16_t kCreationEchouee = 563;
inline constexpr std::uint16_t kPhraseIncorrecte = 616;
inline constexpr std::uint16_t kDescriptionInterface = 670;

// Texts of a line hold at most this many characters.
inline constexpr std::size_t kLongueurLigne = 255;

struct TParsedLine {
  std::string ligne;            // after the quote handling
  std::string ligneNormalisee;  // NormalisePhrase of ligne, case kept
  std::string donnees;          // slot texts joined by ';' (object lines)
  std::string ligneMajuscules;  // ligneNormalisee upper-cased, same positions
  // Slot texts by slot number 1-12 (index 0 is slot 1); use Creneau().
  std::array<std::string, kMaxCreneaux> creneaux;
  // Fixed pieces and longest piece of the matched template.
  std::array<std::string, kMaxCreneaux> morceaux;
  std::string morceauCle;
  std::uint8_t nbCreneaux = 0;
  std::uint16_t modele = 0;
  std::uint16_t resultat = kLigneExecutee;
  std::string nomNouvelObjet;
  std::uint16_t codeConstruction = 0;
  std::uint8_t niveauAcces = 1;
  std::uint8_t redessine = 0;

  // Every field as a new record has it; the texts keep their room, so that a record used
  // for one line after another does not allocate them again.
  void Reinitialise() {
    ligne.clear();
    ligneNormalisee.clear();
    donnees.clear();
    ligneMajuscules.clear();
    for (std::string& c : creneaux) c.clear();
    for (std::string& m : morceaux) m.clear();
    morceauCle.clear();
    nbCreneaux = 0;
    modele = 0;
    resultat = kLigneExecutee;
    nomNouvelObjet.clear();
    codeConstruction = 0;
    niveauAcces = 1;
    redessine = 0;
  }

  std::string& Creneau(unsigned numero) { return creneaux.at(numero - 1); }
  const std::string& Creneau(unsigned numero) const { return creneaux.at(numero - 1); }
};

}  // namespace trigonel
