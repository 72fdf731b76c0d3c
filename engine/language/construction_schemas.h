#pragma once

// The data schema of every construction: which datum readers run in which order and where
// each datum goes in the creation request, the data a phrase never gives (keyboard steps),
// the random start of new free objects, the checks of numeric data, then the new object's
// name and, when an expression needs one, its length unit. The schemas are one switch over
// the construction constants, in construction_schemas.cpp.

#include <cstdint>

#include "record/expression_messages.h"
#include "record/reel.h"
#include "language/creation_request.h"
#include "language/datum_reader.h"
#include "record/figure_record.h"

namespace trigonel {

// Messages of the schemas' own checks.
namespace schema {
inline constexpr std::uint16_t kRapportNul = 545;
using message::kNombreSommets;
inline constexpr std::uint16_t kDecoupage = 557;
inline constexpr std::uint16_t kAntecedentCentre = 574;
inline constexpr std::uint16_t kDebutDefinitionSuite = 575;
inline constexpr std::uint16_t kAffectationAleatoire = 579;
inline constexpr std::uint16_t kRemplacement = 581;
using message::kNomSuite;
using message::kListesInegales;
using message::kPasLibre;
inline constexpr std::uint16_t kPasPositif = 608;
inline constexpr std::uint16_t kPasEntier = 609;
using message::kUniteNecessaire;
inline constexpr std::uint16_t kIndicesSuite = 614;
inline constexpr std::uint16_t kRemplacantsHorsListe = 615;
using message::kValeurIncorrecte;
inline constexpr std::uint16_t kReproduitEtRemplace = 651;
inline constexpr std::uint16_t kDefinitionSansObjet = 652;
inline constexpr std::uint16_t kRemplaceInutilise = 654;
inline constexpr std::uint16_t kAffichageReproduit = 656;
inline constexpr std::uint16_t kCoefficientsNuls = 659;
}  // namespace schema

// Construction 163: the change of the keyboard step of the active free object; it makes no
// object and is not in the catalogue.
inline constexpr std::uint16_t kParametresPilotage = 163;

// The two random reals that every request of a level other than 0 draws at its start, kept
// from one request to the next for the free numbers and displays of level-0 requests. Both
// are 0 when the engine starts.
struct TTiragesDemandes {
  Reel6 g1 = 0;
  Reel6 g2 = 0;
};
TTiragesDemandes& TiragesDemandes();

// Reads all the data of the request for its construction code; its result is 0, a reason
// (432-509) or the message id of the first failing datum. dialogue: the line counters of the
// open creation dialog, nil for a figure-text request.
void LitDonneesConstruction(TFigure& figure, TCreationRequest& requete, TLignesDialogue* dialogue = nullptr);

}  // namespace trigonel
