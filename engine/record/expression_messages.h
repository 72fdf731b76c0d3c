/*
 * Gives names to the numeric ids that serve both as result codes and as keys to the message texts.
 * A function returns one of them, and the same 16-bit number can be passed to TexteMessageErreur,
 * which looks up the string under it. Changing a value here therefore changes which text is shown,
 * so the numbers must stay in step with the string resources.
 */
#pragma once

#include <cstdint>

// Message codes (engine string ids) that the expression compiler and interpreters return,
// and those that several of the engine's units give.
namespace trigonel::message {

// Zero means success, so a result can be tested directly as a condition; VerifieCapacite returns a
// plain 0 in this sense.
inline constexpr std::uint16_t kAucune = 0;
inline constexpr std::uint16_t kAntecedentNonValide = 437;  // a reason, not an input error
// Differs from kCalculImpossible (566): this id lies below kPremiereErreurSaisie and that one
// above it, so a comparison with 533 tells them apart.
inline constexpr std::uint16_t kCalculImpossibleMotif = 441;
// Same value as kDonneeIncorrecte, so the two names cannot both be case labels of one switch.
inline constexpr std::uint16_t kPremiereErreurSaisie = 533;
inline constexpr std::uint16_t kDonneeIncorrecte = 533;
// VerifieCapacite returns this whichever table lacks room, so the code alone does not tell which
// one was full.
inline constexpr std::uint16_t kStructureSaturee = 535;
inline constexpr std::uint16_t kNomInconnu = 537;
inline constexpr std::uint16_t kNombreSommets = 555;
inline constexpr std::uint16_t kTropDeVariables = 561;
inline constexpr std::uint16_t kSyntaxe = 563;
inline constexpr std::uint16_t kTropDeConstantes = 565;
inline constexpr std::uint16_t kCalculImpossible = 566;
inline constexpr std::uint16_t kMajusculeY = 568;
inline constexpr std::uint16_t kPasVectorielle = 570;
inline constexpr std::uint16_t kPasNumerique = 571;
inline constexpr std::uint16_t kArgumentSansParentheses = 580;
inline constexpr std::uint16_t kTermeSuiteOrdre1 = 582;
inline constexpr std::uint16_t kTermeSuiteOrdre2 = 583;
inline constexpr std::uint16_t kEcrireVec = 584;
inline constexpr std::uint16_t kTypesIncompatibles = 586;
inline constexpr std::uint16_t kQuotientProduit = 587;
inline constexpr std::uint16_t kQuotientQuotient = 588;
inline constexpr std::uint16_t kPuissancePuissance = 589;
inline constexpr std::uint16_t kRelationHorsMu = 590;
inline constexpr std::uint16_t kMuSansRelation = 591;
inline constexpr std::uint16_t kArgumentVecteur = 592;
inline constexpr std::uint16_t kVirguleManquante = 593;
inline constexpr std::uint16_t kVirguleNonValable = 594;
inline constexpr std::uint16_t kNomSuite = 595;
inline constexpr std::uint16_t kNeConvientPas = 596;
inline constexpr std::uint16_t kNomTouche = 597;
inline constexpr std::uint16_t kAccesInterdit = 600;
inline constexpr std::uint16_t kListesInegales = 602;
inline constexpr std::uint16_t kPasLibre = 604;
inline constexpr std::uint16_t kAffectationImpossible = 605;
inline constexpr std::uint16_t kPasModifiable = 606;
inline constexpr std::uint16_t kUniteNecessaire = 612;
inline constexpr std::uint16_t kPasDessinable = 619;
inline constexpr std::uint16_t kLibreBloque = 621;
inline constexpr std::uint16_t kPasRelation = 622;
inline constexpr std::uint16_t kValeurIncorrecte = 624;
inline constexpr std::uint16_t kMajusculeX = 631;
inline constexpr std::uint16_t kTropDExpressions = 635;
inline constexpr std::uint16_t kPresentDeuxFois = 655;
inline constexpr std::uint16_t kEquationPlan = 658;
inline constexpr std::uint16_t kPasConvexe = 661;
inline constexpr std::uint16_t kParenthesage = 665;
// The ids for X, Y and Z are 631, 568 and 668, so none can be derived from another by a fixed
// step.
inline constexpr std::uint16_t kMajusculeZ = 668;
// A text shown after an object's name that the figure text could not carry whole.
inline constexpr std::uint16_t kCaractereNonTransmissible = 692;
inline constexpr std::uint16_t kTexteAfficheTropLong = 693;

}  // namespace trigonel::message
