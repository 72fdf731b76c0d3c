#pragma once

// Guarded arithmetic and the values of calculation trees.
#include <cstdint>

#include "calc_tree.h"

namespace scribano {

// Codes of the evaluation error.
inline constexpr std::int16_t kCalculAddition = 1;
inline constexpr std::int16_t kCalculMultiplication = 2;
inline constexpr std::int16_t kCalculDivision = 3;
inline constexpr std::int16_t kCalculRacine = 5;
inline constexpr std::int16_t kCalculLogarithme = 6;
inline constexpr std::int16_t kCalculExponentielle = 7;
inline constexpr std::int16_t kCalculArcCos = 9;
inline constexpr std::int16_t kCalculArcSin = 10;
inline constexpr std::int16_t kCalculTangente = 14;
inline constexpr std::int16_t kCalculPuissance = 15;
inline constexpr std::int16_t kCalculRacineNieme = 16;
inline constexpr std::int16_t kCalculSansValeur = 101;
inline constexpr std::int16_t kCalculFactorielle = 102;
// A prime whose derivation would pass what the derivations of one evaluation may visit
// (derivative.h).
inline constexpr std::int16_t kCalculDeriveeTropGrande = 103;

inline constexpr Reel6 kPiScribano = 3.14159265359;
inline constexpr Reel6 kGrandMax = 1e37;
inline constexpr Reel6 kPetitMin = 1e-37;
inline constexpr Reel6 kToleranceEgalite = 1e-10;

namespace detail {
extern std::int16_t erreurCalcul;
}  // namespace detail

// The library's one evaluation error: 0, or the first failure since it was last cleared. Each
// guarded operation yields 0 and does nothing while it is set.
inline std::int16_t& ErreurCalcul() { return detail::erreurCalcul; }

Reel6 Addition(Reel6 a, Reel6 b);
Reel6 Soustraction(Reel6 a, Reel6 b);
Reel6 Multiplication(Reel6 a, Reel6 b);
Reel6 Division(Reel6 a, Reel6 b);
Reel6 RacineCarree(Reel6 x);
Reel6 Logarithme(Reel6 x);
Reel6 Exponentielle(Reel6 x);
Reel6 Tangente(Reel6 x);
Reel6 ArcSinus(Reel6 x);
Reel6 ArcCosinus(Reel6 x);
Reel6 Factorielle(Reel6 x);
// x^n with n integral.
Reel6 PuissanceEntiere(Reel6 x, Reel6 n);
Reel6 Puissance(Reel6 x, Reel6 y);
// root(n, x).
Reel6 RacineNieme(Reel6 n, Reel6 x);

// ValeurArbre past a kept value.
Reel6 ValeurArbreCalculee(const TCalcNode* n, const TCalcContext& contexte);

// Numeric value of a subtree (conditions give 1 or 0). A kept value derives nothing: it needs
// no evaluation of its own.
inline Reel6 ValeurArbre(const TCalcNode* n, const TCalcContext& contexte) {
  if (n != nullptr && n->valeurGardee && ErreurCalcul() == 0) return n->valeurSansVariable;
  return ValeurArbreCalculee(n, contexte);
}
// Truth value of a comparison node (chains a < b < c included).
bool ValeurLogiqueArbre(const TCalcNode* n, const TCalcContext& contexte);

}  // namespace scribano
