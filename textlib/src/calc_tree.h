#pragma once

// The calculation tree: the parsed form of a formula, shared by the measurement, the drawing,
// the evaluation and the derivative.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "scribano/scribano.h"

namespace scribano {

using Reel6 = double;

// Kinds of node (TCalcNode::nature); negative kinds have a vector value.
inline constexpr std::int8_t kNatureOperateur = 0;          // operator byte; left, right
inline constexpr std::int8_t kNatureFonction1 = 1;          // code; argument
inline constexpr std::int8_t kNatureVariable = 2;           // variable index
inline constexpr std::int8_t kNatureNombre = 3;             // digits and point in texte
inline constexpr std::int8_t kNatureUnaire = 4;             // operator byte; argument
inline constexpr std::int8_t kNatureParentheses = 5;        // content
inline constexpr std::int8_t kNatureFonction2 = 6;          // code; first, second
inline constexpr std::int8_t kNatureFonction3 = 7;          // code; three arguments
inline constexpr std::int8_t kNatureFonction4 = 8;          // code; four arguments
inline constexpr std::int8_t kNatureDistance = 9;           // point names in texte
inline constexpr std::int8_t kNatureSigneVecteur = -1;      // operator byte; argument
inline constexpr std::int8_t kNatureOperationVecteurs = -2; // operator byte; left, right
inline constexpr std::int8_t kNatureVecteurNomme = -3;      // characters in texte
inline constexpr std::int8_t kNatureNombreFoisVecteur = -4; // number, vector
inline constexpr std::int8_t kNatureVecteurParentheses = -5;// content
inline constexpr std::int8_t kNatureVecteurSurNombre = -6;  // vector, number

// Bytes of the coded text (operators not listed here are their own characters).
inline constexpr unsigned char kCodeSupEgal = 0xF2;
inline constexpr unsigned char kCodeInfEgal = 0xF3;
inline constexpr unsigned char kCodeEt = 0xF4;
inline constexpr unsigned char kCodeOu = 0xF5;
inline constexpr unsigned char kCodeNon = 0xF6;
inline constexpr unsigned char kCodeDifferent = 0xF7;
inline constexpr unsigned char kCodeVecteur = 0xF8;
inline constexpr unsigned char kCodeGuillemetOuvrant = 0xF9;
inline constexpr unsigned char kCodeGuillemetFermant = 0xFA;
inline constexpr unsigned char kCodeProduitVectoriel = 0xFB;
inline constexpr unsigned char kCodeFin = 0xFF;
inline constexpr unsigned char kCodePremiereFonction = 0x80;  // function j is 0x80 + j
inline constexpr unsigned char kCodeDerniereFonction = 0xB4;  // the last one the parser accepts
inline constexpr unsigned char kDerniereVariable = 0x1F;
// Operator byte of the dot product in a kind 0 node (written '&').
inline constexpr unsigned char kOperateurScalaire = 0x95;
inline constexpr unsigned char kOperateurPrime = '\'';
inline constexpr unsigned char kOperateurFactorielle = '!';
// Variable index of an empty argument of sigma, prod or integrale.
inline constexpr std::uint8_t kArgumentVide = 0xFE;

// Built-in function indexes.
enum FonctionIndex : std::uint8_t {
  kArccos = 0, kArcsin, kArctan, kMin, kMax, kAbs, kCos, kSin, kTan, kExp, kIntegrale, kInt, kLn,
  kAnp, kCnp, kSqrt, kMu, kNorm, kAngle, kRoot, kDist, kSigma, kProd, kLim, kBar, kFleche, kHat,
  kArcor, kArc,
  kNombreFonctionsPredefinies
};

inline constexpr std::size_t kLongueurNombreMax = 15;  // characters of a number
inline constexpr std::size_t kLongueurNomMax = 10;     // characters of a vector or distance name

// The steps that a tree evaluated again runs in place of walking its nodes (evaluation.cpp).
struct ProgrammeCalcul;
struct SupprimeProgramme {
  void operator()(ProgrammeCalcul* programme) const;
};

struct TCalcNode {
  // Layout, written by the measurement.
  Reel6 largeur = 0;
  Reel6 hauteurHaut = 0;
  Reel6 hauteurBas = 0;
  Reel6 y = 0;
  Reel6 x = 0;
  std::uint8_t parenthesesVisibles = 0;
  std::uint8_t suiviDeProduit = 0;
  // 1 when the value is a truth value.
  std::uint8_t condition = 0;
  std::int8_t nature = kNatureNombre;
  // Payload by kind.
  std::uint8_t operateur = 0;  // kinds 0, 4, -1, -2
  std::uint8_t code = 0;       // function index: kinds 1, 6, 7, 8
  std::uint8_t variable = 0;   // kind 2
  std::string texte;           // kinds 3, 9, -3
  // A number's value, read from its text when the node is made rather than at every
  // evaluation.
  Reel6 valeurNombre = 0;
  // 1 when the subtree holds neither a variable nor a derivative: its value, once computed
  // without failure, is kept for the next evaluations, which would compute it again.
  std::uint8_t sansVariable = 0;
  mutable std::uint8_t valeurGardee = 0;
  mutable Reel6 valeurSansVariable = 0;
  // A root evaluated a second time gets its steps, which later evaluations run.
  mutable std::uint8_t evaluations = 0;
  mutable std::unique_ptr<ProgrammeCalcul, SupprimeProgramme> programme;
  // Children in payload order: left/right, argument(s), content; kind -4 number then vector,
  // kind -6 vector then number.
  std::array<TCalcNodePtr, 4> fils;
};

// How many children a node of this kind has.
int NombreFils(std::int8_t nature);
inline bool EstVecteur(const TCalcNode* n) { return n != nullptr && n->nature < 0; }
inline bool EstCondition(const TCalcNode* n) { return n != nullptr && n->condition != 0; }
// <, =, >, >=, <=, <>.
inline bool EstOperateurComparaison(unsigned char op) {
  return op == '<' || op == '=' || op == '>' || op == kCodeSupEgal || op == kCodeInfEgal ||
         op == kCodeDifferent;
}
// A kind 0 node whose operator is a comparison.
inline bool EstComparaison(const TCalcNode* n) {
  return n != nullptr && n->nature == kNatureOperateur && EstOperateurComparaison(n->operateur);
}

// Node makers. Null children are accepted and kept null.
TCalcNodePtr NouveauNoeud(std::int8_t nature);
TCalcNodePtr NouvelOperateur(unsigned char op, TCalcNodePtr gauche, TCalcNodePtr droite);
TCalcNodePtr NouvelleFonction(std::uint8_t code, TCalcNodePtr argument);
TCalcNodePtr NouveauNombre(std::string_view texte);
TCalcNodePtr NouvelleVariable(std::uint8_t indice);
TCalcNodePtr NouvelUnaire(unsigned char op, TCalcNodePtr argument);
TCalcNodePtr NouvellesParentheses(TCalcNodePtr contenu);
// A deep copy (layout fields included).
TCalcNodePtr CopieArbre(const TCalcNode& n);

// The name of a variable as held in the table (names in guillemets keep their marks coded as
// 0xF9 and 0xFA); empty for an index outside the table.
std::string_view NomVariable(const TCalcContext& contexte, int indice);
// The index of the variable of that name; -1 and erreur := 29 when there is none.
int IndiceVariable(TCalcContext& contexte, std::string_view nom);

}  // namespace scribano
