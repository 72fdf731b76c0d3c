#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "compute/compiled_expression.h"
#include "record/figure_record.h"

// The compiler of expression texts into compiled code, constants and coded texts.
namespace trigonel {

// One-byte tokens that stand for names in a text being compiled.
namespace jeton {
inline constexpr std::uint8_t kArcCos = 11;
inline constexpr std::uint8_t kArcSin = 12;
inline constexpr std::uint8_t kArcTan = 13;
inline constexpr std::uint8_t kRac = 14;
inline constexpr std::uint8_t kMin = 15;
inline constexpr std::uint8_t kMax = 16;
inline constexpr std::uint8_t kSqrt = 17;
inline constexpr std::uint8_t kAbs = 18;
inline constexpr std::uint8_t kCos = 19;
inline constexpr std::uint8_t kSin = 20;
inline constexpr std::uint8_t kTan = 21;
inline constexpr std::uint8_t kExp = 22;
inline constexpr std::uint8_t kInt = 23;
inline constexpr std::uint8_t kLn = 24;
inline constexpr std::uint8_t kAnp = 25;
inline constexpr std::uint8_t kCnp = 26;
inline constexpr std::uint8_t kVec = 27;
inline constexpr std::uint8_t kNorm = 28;
inline constexpr std::uint8_t kDist = 29;
inline constexpr std::uint8_t kVecDeuxPoints = 31;  // vec(A,B)
inline constexpr std::uint8_t kDifferent = 165;      // <>
inline constexpr std::uint8_t kPi = 227;
inline constexpr std::uint8_t kSuperieurOuEgal = 242;
inline constexpr std::uint8_t kInferieurOuEgal = 243;
inline constexpr std::uint8_t kEt = 244;
inline constexpr std::uint8_t kOu = 245;
inline constexpr std::uint8_t kNon = 246;
inline constexpr std::uint8_t kTermePrecedent = 251;      // u(n-1) of a recurrence
inline constexpr std::uint8_t kTermeAvantPrecedent = 252;  // u(n-2)
// Characters of the Windows-1252 text that keep their meaning.
inline constexpr std::uint8_t kCarre = 0xB2;      // ²
inline constexpr std::uint8_t kVectoriel = 0xA7;  // §
inline constexpr std::uint8_t kMu = 0xB5;         // µ, a relation read as a number
}  // namespace jeton

// The compiler's library-wide switches.
struct TEtatCompilateur {
  bool verificationType = true;   // the type obtained must be the wanted type
  bool modeEquationPlan = false;  // linear in the three dummy letters
  // The recurrence whose definition is being compiled: its construction (150, 151; 0 none)
  // and its one-letter name.
  std::uint8_t suiteConstruction = 0;
  char suiteNom = 0;
};

TEtatCompilateur& EtatCompilateur();
void InitialiseCompilateur();

// The coded text of an expression holds at most this many characters, as does its
// decoded form; a longer text is refused with 533 rather than cut.
inline constexpr std::size_t kTexteCompileMax = 80;

// Compiles a text whose dummy letters, if any, stand before the first ';'. The record
// is kept when the error is below 533 (0, or the reason 437 of an invalid antecedent).
void CompileTexte(const TFigure& figure, std::string_view texte, std::uint8_t contexte,
                  std::uint8_t typeVoulu, std::unique_ptr<TCompiledExpression>& record,
                  std::uint16_t& erreur);

// Compiles record.texte (dummies, their types, typeVoulu and contexte filled). On return
// erreur is 0, 437 (the record is complete; an antecedent is invalid) or a message code
// above 532 (the record is to be dropped).
void CompileExpression(const TFigure& figure, TCompiledExpression& record, bool garderReecrit,
                       std::uint16_t& erreur);

// Operation code of an operator or function token for its left operand's and result's
// types; 0 for anything else (calls of function and sequence letters are numbered by the
// compiler, which knows the dummy count).
std::uint8_t DonneCodeOperation(std::uint8_t jeton, std::uint8_t typeGauche, std::uint8_t typeResultat);

// Every "²" becomes "^2".
void RemplaceCarreParPuissance(std::string& texte);

}  // namespace trigonel
