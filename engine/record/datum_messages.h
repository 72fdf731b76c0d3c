/*
 * Names the numbers that readers of definition data leave in a 16-bit result word, and gives the
 * test that sorts them. The numeric order steers the reading: ids below kPremiereErreur are
 * reasons, and ids from there upwards are errors. The names brought in by using keep their
 * definition in expression_messages.h, so an id shared with expressions is changed in one place.
 */
#pragma once

#include <cstdint>

#include "record/expression_messages.h"

// Result words of the definition-data readers: reasons (below 533), which reading goes on
// after, and message ids of the engine's string table (533 and above), which stop it.
namespace trigonel::lecture {

// A reader handed a result at or above this does nothing.
inline constexpr std::uint16_t kPremiereErreur = message::kPremiereErreurSaisie;
// The creation code turns every result below this into 0.
inline constexpr std::uint16_t kLimiteMotifs = 532;

// Reasons.
inline constexpr std::uint16_t kPointsConfondus = 434;
inline constexpr std::uint16_t kPointsAlignes = 435;
using message::kAntecedentNonValide;
inline constexpr std::uint16_t kAngleConfondus = 443;
inline constexpr std::uint16_t kNiPointNiPolygone = 449;
inline constexpr std::uint16_t kNiPointNiPolygoneNiPolyedre = 453;

// Input errors.
using message::kDonneeIncorrecte;
// A new error has to be numbered from kPremiereErreur upwards; a lower number would pass EstErreur
// as a mere reason, and reading would go on.
inline constexpr std::uint16_t kRefuse = 534;
using message::kStructureSaturee;
inline constexpr std::uint16_t kDefinitionsCroisees = 536;
using message::kNomInconnu;
inline constexpr std::uint16_t kObjetExistant = 538;
inline constexpr std::uint16_t kDonneeManquante = 539;
inline constexpr std::uint16_t kPointsDifferentsExiges = 541;
inline constexpr std::uint16_t kSommeCoefficientsNulle = 544;
inline constexpr std::uint16_t kDistanceNegative = 549;
inline constexpr std::uint16_t kAngleNonDefini = 551;
using message::kNombreSommets;
inline constexpr std::uint16_t kNombreImpairPoints = 558;
inline constexpr std::uint16_t kCreeDeuxFois = 559;
inline constexpr std::uint16_t kDefiniParLuiMeme = 562;
using message::kSyntaxe;
inline constexpr std::uint16_t kTropDeCreations = 569;
inline constexpr std::uint16_t kBorneManquante = 572;
using message::kEcrireVec;
using message::kNomSuite;
using message::kNeConvientPas;
using message::kNomTouche;
inline constexpr std::uint16_t kSommetDeuxFois = 599;
using message::kAccesInterdit;
inline constexpr std::uint16_t kPasPilote = 601;
using message::kPasLibre;
using message::kPasModifiable;
using message::kPasDessinable;
inline constexpr std::uint16_t kDroiteSansRepere = 623;
inline constexpr std::uint16_t kUniteAngle = 625;
using message::kTropDExpressions;
inline constexpr std::uint16_t kNomTropLong = 637;
inline constexpr std::uint16_t kNomSansLettre = 638;
// The three ids follow the position of the character: 640 for the second, 641 for the third, 642
// for the fourth.
inline constexpr std::uint16_t kDeuxiemeCaractere = 640;
inline constexpr std::uint16_t kTroisiemeCaractere = 641;
inline constexpr std::uint16_t kQuatriemeCaractere = 642;
inline constexpr std::uint16_t kPasDeTraces = 643;
inline constexpr std::uint16_t kNomReserve = 644;
using message::kPresentDeuxFois;
inline constexpr std::uint16_t kPlanSansRepere = 660;
using message::kPasConvexe;
inline constexpr std::uint16_t kPasSolide = 662;
inline constexpr std::uint16_t kPointPasDroite = 664;
inline constexpr std::uint16_t kPasUnPlan = 666;
inline constexpr std::uint16_t kPasRenommable = 667;

// Other texts of the engine's string table.
inline constexpr std::uint16_t kTexteDegre = 2342;
// These ids are texts and not results. They lie above the error bound too, so one stored in a
// result word would be taken for an error.
inline constexpr std::uint16_t kTexteRadian = 2343;
inline constexpr std::uint16_t kQuestionRedefinir = 4753;
inline constexpr std::uint16_t kTexteAccesInterdit = 6000;
inline constexpr std::uint16_t kTexteProtege = 6002;

// One comparison is enough because the reasons are all numbered below the errors: 443 gives false
// and 534 gives true. A result of 0 is not an error.
constexpr bool EstErreur(std::uint16_t resultat) { return resultat >= kPremiereErreur; }

}  // namespace trigonel::lecture
