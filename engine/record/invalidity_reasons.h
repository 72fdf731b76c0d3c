/*
 * Numbers the reasons for invalidity and gives one compile-time test, EstMotif, that tells whether
 * a 16-bit code is one of them. The named values rise from 432 to 509 with a few gaps, and one
 * more value, 557, stands apart. EstMotif works on the bounds kPremier and kDernier, not on the
 * list of names, so the bounds and the list have to be kept in step by hand.
 */
#pragma once

#include <cstdint>

// Reasons why an object is invalid: string ids of the engine's table, 432-509.
namespace trigonel::motif {

// Both bounds are inclusive: this one repeats the value of kNonPrecise, the lowest reason.
inline constexpr std::uint16_t kPremier = 432;
// Repeats the value of kSommetsConfondus. A reason added above 509 is refused by EstMotif until
// this bound moves or the code gets its own test, as 557 has.
inline constexpr std::uint16_t kDernier = 509;

inline constexpr std::uint16_t kNonPrecise = 432;
// Same words as 454, for the half-lines (codes 11 and 46).
inline constexpr std::uint16_t kDemiDroiteDegeneree = 433;
inline constexpr std::uint16_t kPointsConfondus = 434;
inline constexpr std::uint16_t kPointsAlignes = 435;
inline constexpr std::uint16_t kPointsNonAlignes = 436;
inline constexpr std::uint16_t kAntecedentNonValide = 437;
inline constexpr std::uint16_t kSommeCoefficientsNulle = 438;
inline constexpr std::uint16_t kRapportNul = 439;
inline constexpr std::uint16_t kDistanceNegative = 440;
inline constexpr std::uint16_t kCalculImpossible = 441;
inline constexpr std::uint16_t kCourbeSansPointValide = 442;
inline constexpr std::uint16_t kAngleNonDefini = 443;
inline constexpr std::uint16_t kCoefficientsNuls = 444;
// The numbers are not contiguous: 445 has no name here, nor have 449, 453, 464, 505 and 506. Code
// that walks from kPremier to kDernier therefore meets values without a constant.
inline constexpr std::uint16_t kDroiteCercleNonSecants = 446;
inline constexpr std::uint16_t kCerclesNonSecants = 447;
inline constexpr std::uint16_t kPointHorsDroite = 448;
inline constexpr std::uint16_t kNombreSommetsIncorrect = 450;
inline constexpr std::uint16_t kNombrePointsIncorrect = 451;
inline constexpr std::uint16_t kPointSurDroite = 452;
// Differs from kPointsConfondus, 434, so a comparison with one of the two does not catch the
// other.
inline constexpr std::uint16_t kPointsUtilisesConfondus = 454;
inline constexpr std::uint16_t kVecteursNuls = 455;
inline constexpr std::uint16_t kCerclesSecantsEnUnPoint = 456;
inline constexpr std::uint16_t kDroiteCercleSecantsEnUnPoint = 457;
inline constexpr std::uint16_t kPremierPointHorsIntersection = 458;
inline constexpr std::uint16_t kTropDAretes = 459;
inline constexpr std::uint16_t kTropDeCotes = 460;
inline constexpr std::uint16_t kVecteurDeBaseNul = 461;
inline constexpr std::uint16_t kSommetsCoplanaires = 462;
inline constexpr std::uint16_t kTropDeFaces = 463;
inline constexpr std::uint16_t kBornesIncorrectes = 465;
inline constexpr std::uint16_t kRayonNonPositif = 466;
inline constexpr std::uint16_t kVecteurNul = 467;
inline constexpr std::uint16_t kValeurHorsLimites = 468;
inline constexpr std::uint16_t kPremierIndiceIncorrect = 469;
inline constexpr std::uint16_t kAngleRotationNonDefini = 470;
inline constexpr std::uint16_t kLieuIndependant = 471;
inline constexpr std::uint16_t kPiloteNonValide = 472;
inline constexpr std::uint16_t kRapportIncalculable = 473;
inline constexpr std::uint16_t kRapportHorsLimites = 474;
inline constexpr std::uint16_t kVecteursRepereCoplanaires = 475;
inline constexpr std::uint16_t kPlanNonValide = 476;
inline constexpr std::uint16_t kDroitesParalleles = 477;
inline constexpr std::uint16_t kVecteurAxialNul = 478;
inline constexpr std::uint16_t kDroitesNonCoplanaires = 479;
inline constexpr std::uint16_t kPlanDroiteNonSecants = 480;
inline constexpr std::uint16_t kDroiteParallelePlan = 481;
inline constexpr std::uint16_t kPlansNonSecants = 482;
inline constexpr std::uint16_t kBissectriceNonDefinie = 483;
inline constexpr std::uint16_t kCentreHorsPlan = 484;
inline constexpr std::uint16_t kPointHorsPlan = 485;
inline constexpr std::uint16_t kCentreEtPointConfondus = 486;
inline constexpr std::uint16_t kPointSurAxe = 487;
inline constexpr std::uint16_t kPlanSphereNonSecants = 488;
inline constexpr std::uint16_t kExtremitesNonEquidistantes = 489;
inline constexpr std::uint16_t kExtremiteHorsPlan = 490;
inline constexpr std::uint16_t kTropDeSommets = 491;
inline constexpr std::uint16_t kPolyedrePlanNonSecants = 492;
inline constexpr std::uint16_t kPolyedreDemiEspaceNonSecants = 493;
inline constexpr std::uint16_t kSommetInterieurPolyedre = 494;
inline constexpr std::uint16_t kPolyedresNonSecants = 495;
inline constexpr std::uint16_t kSommetInterieurPolygone = 496;
inline constexpr std::uint16_t kHauteurNonPositive = 497;
inline constexpr std::uint16_t kTropDeSommetsPatron = 498;
inline constexpr std::uint16_t kDroiteSphereNonSecantes = 499;
inline constexpr std::uint16_t kDroitesConfondues = 500;
inline constexpr std::uint16_t kSommetsAlignes = 501;
inline constexpr std::uint16_t kSommetsNonCoplanaires = 502;
inline constexpr std::uint16_t kSommetInterieurFace = 503;
inline constexpr std::uint16_t kDemiEspaceNonDefini = 504;
inline constexpr std::uint16_t kSpheresNonSecantes = 507;
inline constexpr std::uint16_t kSommetSurArete = 508;
inline constexpr std::uint16_t kSommetsConfondus = 509;
// A message id that a curve with a bad point count carries as its reason.
inline constexpr std::uint16_t kDecoupageIncorrect = 557;

// Accepts the whole range, gaps included: 432, 445 and 509 give true, 431 and 510 give false, and
// 557 passes through the second test alone. Zero is refused, so a zero code never counts as a
// reason. A true result does not prove that the code has a name above.
constexpr bool EstMotif(std::uint16_t code) {
  return (code >= kPremier && code <= kDernier) || code == kDecoupageIncorrect;
}

}  // namespace trigonel::motif
