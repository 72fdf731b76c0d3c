#pragma once

#include <array>
#include <cstdint>

#include "record/reel.h"
#include "record/figure_record.h"
#include "record/short_string.h"

// A compiled numeric expression and one run of the interpreter over it.
namespace trigonel {

// Types of values, written as the genre of their objects.
namespace type_valeur {
inline constexpr std::uint8_t kPoint = 1;
inline constexpr std::uint8_t kNombre = 8;
inline constexpr std::uint8_t kFonction = 9;
inline constexpr std::uint8_t kVecteur = 14;
inline constexpr std::uint8_t kRelation = 18;
inline constexpr std::uint8_t kSuite = 22;
}  // namespace type_valeur

// Value slots: 0 the unit of length, 1-3 the result, 4-12 the dummies, 13-40 the
// constants, 41-80 the variables, 81-180 the intermediate results.
namespace creneau {
inline constexpr int kUnite = 0;
inline constexpr int kResultat = 1;
inline constexpr int kPremiereMuette = 4;
inline constexpr int kPremiereConstante = 13;
inline constexpr int kDerniereConstante = 40;
inline constexpr int kAvantVariables = 40;
inline constexpr int kDerniereVariable = 80;
inline constexpr int kDernierIntermediaire = 180;
}  // namespace creneau

inline constexpr std::size_t kOctetsCodeEnregistrement = 255;
// An evaluation block holds at most this many code bytes; a longer code is refused.
inline constexpr std::size_t kOctetsCodeBloc = 200;
inline constexpr std::size_t kTexteExpressionMax = 120;
inline constexpr std::size_t kMuettesMax = 3;
inline constexpr std::size_t kLettres = 26;
inline constexpr std::size_t kConstantesExpression = 28;

// Operation codes of compiled code.
namespace operation {
inline constexpr std::uint8_t kOppose = 1;
inline constexpr std::uint8_t kCarre = 3;
inline constexpr std::uint8_t kCube = 4;
inline constexpr std::uint8_t kFactorielle = 5;
inline constexpr std::uint8_t kNon = 6;
inline constexpr std::uint8_t kRacine = 11;
inline constexpr std::uint8_t kCos = 12;
inline constexpr std::uint8_t kSin = 13;
inline constexpr std::uint8_t kTan = 14;
inline constexpr std::uint8_t kArcCos = 15;
inline constexpr std::uint8_t kArcSin = 16;
inline constexpr std::uint8_t kArcTan = 17;
inline constexpr std::uint8_t kExp = 18;
inline constexpr std::uint8_t kLn = 19;
inline constexpr std::uint8_t kEnt = 20;
inline constexpr std::uint8_t kAbs = 21;
inline constexpr std::uint8_t kSomme = 31;
inline constexpr std::uint8_t kDifference = 32;
inline constexpr std::uint8_t kProduit = 33;
inline constexpr std::uint8_t kQuotient = 34;
inline constexpr std::uint8_t kEgal = 35;
inline constexpr std::uint8_t kDifferent = 36;
inline constexpr std::uint8_t kSuperieur = 37;
inline constexpr std::uint8_t kInferieur = 38;
inline constexpr std::uint8_t kSuperieurOuEgal = 39;
inline constexpr std::uint8_t kInferieurOuEgal = 40;
inline constexpr std::uint8_t kPuissanceEntiere = 41;
inline constexpr std::uint8_t kPuissanceReelle = 42;
inline constexpr std::uint8_t kMin = 43;
inline constexpr std::uint8_t kMax = 44;
inline constexpr std::uint8_t kAnp = 45;
inline constexpr std::uint8_t kCnp = 46;
inline constexpr std::uint8_t kEt = 47;
inline constexpr std::uint8_t kOu = 48;
inline constexpr std::uint8_t kVecteursDifferents = 73;
inline constexpr std::uint8_t kVecteurOppose = 101;
inline constexpr std::uint8_t kSommeVecteurs = 131;
inline constexpr std::uint8_t kDifferenceVecteurs = 132;
inline constexpr std::uint8_t kVecteurDeuxPoints = 133;
inline constexpr std::uint8_t kProduitVectoriel = 134;
inline constexpr std::uint8_t kNombreFoisVecteur = 141;
inline constexpr std::uint8_t kVecteurParNombre = 142;
inline constexpr std::uint8_t kProduitScalaire = 161;
inline constexpr std::uint8_t kVecteursEgaux = 162;
inline constexpr std::uint8_t kDistance = 164;
inline constexpr std::uint8_t kNorme = 181;
inline constexpr std::uint8_t kCarreNorme = 182;
inline constexpr std::uint8_t kPremierAppel = 201;
inline constexpr std::uint8_t kDernierAppel = 226;
}  // namespace operation

// Operand count of an operation; 0 for calls, whose count is in the code. 73 (two vectors
// unequal) takes two vectors like its twin 162.
constexpr int DonneArite(std::uint8_t code) {
  if ((code >= 1 && code <= 30) || code == operation::kVecteurOppose || code == operation::kNorme ||
      code == operation::kCarreNorme)
    return 1;
  if ((code >= 31 && code <= 50) || code == operation::kVecteursDifferents || (code >= 131 && code <= 134) ||
      code == operation::kNombreFoisVecteur || code == operation::kVecteurParNombre || (code >= 161 && code <= 164))
    return 2;
  return 0;
}

struct TCompiledExpression {
  // Bytes 1-3: typeResultat, nbVariables, nbMuettes; then objects, dummy types, operations.
  std::array<std::uint8_t, kOctetsCodeEnregistrement> code{};
  std::uint8_t nbLettresMuettes = 0;
  std::array<std::uint8_t, kMuettesMax> typesMuettes{};
  std::array<char, kMuettesMax> lettresMuettes{};
  std::uint8_t typeVoulu = 0;
  std::uint8_t longueurCode = 0;
  std::uint8_t nbObjets = 0;
  std::array<TNumeroObjet, 40> objets{};
  std::array<std::uint8_t, kLettres> premierCreneau{};
  std::array<std::uint8_t, kLettres> typeLettre{};
  std::uint8_t prochainCreneau = creneau::kAvantVariables;
  TChaine<kTexteExpressionMax> texte;
  std::uint8_t nbConstantes = creneau::kPremiereConstante - 1;
  // Values of constant slots 13..40.
  std::array<Reel6, kConstantesExpression> constantes{};
  bool constante = false;
  bool metrique = false;
  std::uint8_t contexte = 0;
  char operateurPrincipal = 0;
};

inline constexpr std::size_t kCreneauxBloc = 256;  // slots 0..180 used; any byte indexes safely

struct TEvaluationBlock {
  bool resultatPret = false;
  bool erreur = false;
  std::uint8_t debutOperations = 0;
  std::uint8_t longueurCode = 0;
  std::uint8_t nbVariables = 0;
  std::uint8_t nbMuettes = 0;
  std::array<Reel6, kCreneauxBloc> valeurs{};
  std::array<std::uint8_t, kOctetsCodeEnregistrement + 1> code{};  // at most 200 used
  std::int16_t creneauParametre = 0;
  std::uint16_t creneauAppel = 0;
  TNumeroObjet objetAppele = 0;
  std::uint8_t nbArguments = 0;
  std::array<Reel6, 11> arguments{};
  std::uint8_t operation = 0;
  std::uint8_t position = 0;
  std::array<Reel6, 3> resultatAppel{};
};

}  // namespace trigonel
