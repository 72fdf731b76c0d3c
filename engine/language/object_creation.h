#pragma once

// Creation requests: every object a figure gains or changes after its start is read from its
// data text, checked, stored in the figure's shared tables, put after its antecedents and
// computed. A request that is refused leaves the figure as it was: the bounds of the tables
// are checked before anything is appended, and the object being stored or redefined is
// rolled back when a later check refuses it.

#include <cstdint>
#include <string>
#include <string_view>

#include "language/creation_request.h"
#include "language/datum_reader.h"
#include "record/figure_record.h"
#include "language/object_line_requests.h"

namespace trigonel {

// Messages of the creation checks.
namespace creation {
inline constexpr std::uint16_t kCreationInterdite = 531;
inline constexpr std::uint16_t kRedefinitionDroiteRepere = 543;
inline constexpr std::uint16_t kDoitResterLibre = 546;
inline constexpr std::uint16_t kPiloteVariable = 554;
inline constexpr std::uint16_t kCreeDeuxFois = 559;
inline constexpr std::uint16_t kRedefinitionPlanRepere = 564;
inline constexpr std::uint16_t kNomGenantSuite = 576;
inline constexpr std::uint16_t kListesInegales = 602;
inline constexpr std::uint16_t kTitreNonValide = 611;
inline constexpr std::uint16_t kPasParametreEtModifiable = 628;
inline constexpr std::uint16_t kNomDeuxSens = 647;
inline constexpr std::uint16_t kRedefinitionIncompatible = 653;
inline constexpr std::uint16_t kConfirmeCreation = 4752;
}  // namespace creation

// What an object's runs occupy in the shared tables.
struct TOccupation {
  unsigned caracteresNom = 0, reels = 0, parents = 0, creneaux = 0, constantes = 0, references = 0,
           octetsCode = 0, pointsLieu = 0, pointsPolygone = 0;
};
TOccupation OccupationObjet(const TFigure& figure, TNumeroObjet n);

// The engine bytes of the creation unit.
struct TEtatDemandes {
  // The next two-solution intersection point stored is solution 1.
  bool premiereSolution = false;
  // New curves other than loci get the joined-points style bit.
  bool courbesJointes = true;
};
TEtatDemandes& EtatDemandes();

// The creation unit's start: engine bytes, the random pair of the schemas and the rollback
// stack.
void InitialiseUniteDemandes();

// The object lines of the figure text, PrepareDemandeCreation and
// ModifieParametresPilotageDepuisLigne, are declared in object_line_requests.h. A refused
// line leaves the figure as it was, except for the objects of a list line made before the
// failing one.

// Runs a filled request: initialises its entry image and dispatches to the family of its
// code. The outcome is in its result: 0, 534 or a message id. dialogue: the open creation
// dialog's line counters and its number of lines, nil from figure text.
void ExecuteDemandeCreation(TFigure& figure, TCreationRequest& requete, TLignesDialogue* dialogue = nullptr,
                            std::uint8_t nbLignesDialogue = 0);

// The entry image of a new object of the image's construction: its counts and kind from the
// catalogue, the style of a drawable object from the colour.
void InitialiseEntreeObjet(std::uint8_t couleur, TObjectEntry& entree);

// The general creation or redefinition of one object.
void CreeObjetGeneral(TFigure& figure, TCreationRequest& requete, TLignesDialogue* dialogue = nullptr);

// A reason (at most 532) is shown as the question whether to create the invalid object (Yes
// gives 0, No 534), or, when invalid objects are not allowed, as a refusal (534); a message
// id above 532 other than 534 is shown as an error.
void ConfirmeObjetNonValide(std::uint16_t& code, std::string_view nom, bool nonValidesAutorises);

// The name checks of the whole figure; 0 when sound, else the message id, already shown.
std::uint16_t VerifieNomsFigure(TFigure& figure);

// The objects that rely on object a still accept its new construction b.
void VerifieRedefinition(const TFigure& figure, TNumeroObjet a, unsigned b, std::uint16_t& resultat);
// A line with a frame, a plane with a frame, still needed as such by a later object.
void VerifieDroiteRepere(const TFigure& figure, TNumeroObjet a, std::uint16_t& resultat);
void VerifiePlanRepere(const TFigure& figure, TNumeroObjet a, std::uint16_t& resultat);

}  // namespace trigonel
