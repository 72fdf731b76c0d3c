/*
 * Gives names to the 16-bit result words passed between the readers and the creation code, and one
 * test that splits them. Zero is success, values under 533 let reading go on, and 533 is both the
 * first input error and the threshold. Since a reader leaves an error alone, the first one met
 * survives the rest of the chain. The values are keys of a string table, so the gaps between them
 * cannot be closed by renumbering.
 */
#pragma once

#include <cstdint>

// Result words of the definition-data readers: reasons (below 533), which reading goes on
// after, and message ids of the engine's string table (533 and above), which stop it.
namespace trigonel::lecture {

inline constexpr std::uint16_t kSansErreur = 0;
// A reader handed a result at or above this does nothing.
inline constexpr std::uint16_t kPremiereErreur = 533;
// The creation code turns every result below this into 0.
inline constexpr std::uint16_t kLimiteMotifs = 532;

// Reasons.
inline constexpr std::uint16_t kPointsConfondus = 434;
// 435 is under both limits: EstErreur is false for it and the creation code turns it into 0. A
// result of exactly 532 is neither an error nor turned into 0.
inline constexpr std::uint16_t kPointsAlignes = 435;
inline constexpr std::uint16_t kAntecedentNonValide = 437;
inline constexpr std::uint16_t kAngleConfondus = 443;
inline constexpr std::uint16_t kNiPointNiPolygone = 449;
inline constexpr std::uint16_t kNiPointNiPolygoneNiPolyedre = 453;

// Input errors.
inline constexpr std::uint16_t kDonneeIncorrecte = 533;
inline constexpr std::uint16_t kRefuse = 534;
// The line handlers' message_ligne repeats this id, and others such as 596 and 661, under the same
// names, so a change here has to be made there too.
inline constexpr std::uint16_t kStructureSaturee = 535;
inline constexpr std::uint16_t kDefinitionsCroisees = 536;
inline constexpr std::uint16_t kNomInconnu = 537;
inline constexpr std::uint16_t kObjetExistant = 538;
inline constexpr std::uint16_t kDonneeManquante = 539;
inline constexpr std::uint16_t kPointsDifferentsExiges = 541;
inline constexpr std::uint16_t kSommeCoefficientsNulle = 544;
inline constexpr std::uint16_t kDistanceNegative = 549;
inline constexpr std::uint16_t kAngleNonDefini = 551;
inline constexpr std::uint16_t kNombreSommets = 555;
inline constexpr std::uint16_t kNombreImpairPoints = 558;
inline constexpr std::uint16_t kCreeDeuxFois = 559;
inline constexpr std::uint16_t kDefiniParLuiMeme = 562;
inline constexpr std::uint16_t kSyntaxe = 563;
inline constexpr std::uint16_t kTropDeCreations = 569;
inline constexpr std::uint16_t kBorneManquante = 572;
inline constexpr std::uint16_t kEcrireVec = 584;
inline constexpr std::uint16_t kNomSuite = 595;
inline constexpr std::uint16_t kNeConvientPas = 596;
inline constexpr std::uint16_t kNomTouche = 597;
inline constexpr std::uint16_t kSommetDeuxFois = 599;
inline constexpr std::uint16_t kAccesInterdit = 600;
inline constexpr std::uint16_t kPasPilote = 601;
inline constexpr std::uint16_t kPasLibre = 604;
inline constexpr std::uint16_t kPasModifiable = 606;
inline constexpr std::uint16_t kPasDessinable = 619;
inline constexpr std::uint16_t kDroiteSansRepere = 623;
inline constexpr std::uint16_t kUniteAngle = 625;
inline constexpr std::uint16_t kTropDExpressions = 635;
inline constexpr std::uint16_t kNomTropLong = 637;
inline constexpr std::uint16_t kNomSansLettre = 638;
inline constexpr std::uint16_t kDeuxiemeCaractere = 640;
inline constexpr std::uint16_t kTroisiemeCaractere = 641;
inline constexpr std::uint16_t kQuatriemeCaractere = 642;
inline constexpr std::uint16_t kPasDeTraces = 643;
inline constexpr std::uint16_t kNomReserve = 644;
inline constexpr std::uint16_t kPresentDeuxFois = 655;
inline constexpr std::uint16_t kPlanSansRepere = 660;
inline constexpr std::uint16_t kPasConvexe = 661;
inline constexpr std::uint16_t kPasSolide = 662;
inline constexpr std::uint16_t kPointPasDroite = 664;
inline constexpr std::uint16_t kPasUnPlan = 666;
inline constexpr std::uint16_t kPasRenommable = 667;

// Other texts of the engine's string table.
inline constexpr std::uint16_t kTexteDegre = 2342;
// Like the other texts of this group it lies above 533, so EstErreur would take it for an error if
// it were put in a result word.
inline constexpr std::uint16_t kTexteRadian = 2343;
inline constexpr std::uint16_t kQuestionRedefinir = 4753;
// A separate id from kAccesInterdit, which is 600 and serves as a result.
inline constexpr std::uint16_t kTexteAccesInterdit = 6000;
inline constexpr std::uint16_t kTexteProtege = 6002;

// The bound is inclusive: 532 gives false, 533 gives true.
constexpr bool EstErreur(std::uint16_t resultat) { return resultat >= kPremiereErreur; }

}  // namespace trigonel::lecture
