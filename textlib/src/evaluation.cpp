#include "evaluation.h"

#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "derivative.h"

namespace scribano {
namespace {

std::int16_t erreurCalcul = 0;

// What the derivations of one evaluation may still visit. An evaluation is the outermost
// call of ValeurArbre or ValeurLogiqueArbre: a derivative tree holds copies of the primes
// below it, which derive again while it is evaluated, so only a budget shared by them all
// bounds the work.
std::size_t budgetDerivation = kNoeudsDeriveeMax;
int profondeurEvaluation = 0;

class Evaluation {
 public:
  Evaluation() {
    if (profondeurEvaluation++ == 0) budgetDerivation = kNoeudsDeriveeMax;
  }
  ~Evaluation() { --profondeurEvaluation; }
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;
};

bool EnErreur() { return erreurCalcul != 0; }
Reel6 Echec(std::int16_t code) {
  if (erreurCalcul == 0) erreurCalcul = code;
  return 0;
}

// Runs a computation whose every failure is reported as one code.
template <typename Calcul>
Reel6 AvecCode(std::int16_t code, Calcul calcul) {
  if (EnErreur()) return 0;
  const Reel6 r = calcul();
  if (EnErreur()) {
    erreurCalcul = code;
    return 0;
  }
  return r;
}

// The exponent of an integer power, bounded where every base other than -1, 0 and 1 has
// already overflowed or vanished.
std::uint64_t ExposantBorne(Reel6 n) {
  constexpr Reel6 kBorne = 4611686018427387904.0;  // 2^62
  const Reel6 a = std::fabs(n);
  return a >= kBorne ? static_cast<std::uint64_t>(kBorne) : static_cast<std::uint64_t>(a);
}

Reel6 PuissanceNaturelle(Reel6 x, std::uint64_t n) {
  // Exponentiation by squaring; the base is squared only while bits remain, so no square
  // exceeds the result.
  Reel6 resultat = 1;
  Reel6 base = x;
  while (n > 0 && !EnErreur()) {
    if (n & 1) resultat = Multiplication(resultat, base);
    n >>= 1;
    if (n > 0) base = Multiplication(base, base);
  }
  return resultat;
}

bool EstEntier(Reel6 x) { return std::isfinite(x) && std::trunc(x) == x; }

bool Compare(unsigned char op, Reel6 a, Reel6 c) {
  switch (op) {
    case '<': return a < c;
    case '>': return a > c;
    case kCodeInfEgal: return a <= c;
    case kCodeSupEgal: return a >= c;
    case '=': return std::fabs(a - c) < kToleranceEgalite;
    case kCodeDifferent: return std::fabs(a - c) > kToleranceEgalite;
    default: return false;
  }
}

// Truth value of any condition node.
bool Verite(const TCalcNode* n, const TCalcContext& contexte) {
  if (EstComparaison(n)) return ValeurLogiqueArbre(n, contexte);
  return ValeurArbre(n, contexte) != 0;
}

Reel6 ValeurOperateur(const TCalcNode& n, const TCalcContext& contexte) {
  const TCalcNode* g = n.fils[0].get();
  const TCalcNode* d = n.fils[1].get();
  if (EstOperateurComparaison(n.operateur)) return ValeurLogiqueArbre(&n, contexte) ? 1 : 0;
  switch (n.operateur) {
    case kCodeEt: {
      const bool a = Verite(g, contexte);
      const bool b = Verite(d, contexte);
      return a && b ? 1 : 0;
    }
    case kCodeOu: {
      const bool a = Verite(g, contexte);
      const bool b = Verite(d, contexte);
      return a || b ? 1 : 0;
    }
    case '+':
    case '-':
    case '*':
    case '/':
    case '^': {
      const Reel6 a = ValeurArbre(g, contexte);
      const Reel6 b = ValeurArbre(d, contexte);
      switch (n.operateur) {
        case '+': return Addition(a, b);
        case '-': return Soustraction(a, b);
        case '*': return Multiplication(a, b);
        case '/': return Division(a, b);
        default: return Puissance(a, b);
      }
    }
    default:
      // Subscripts and dot products have no numeric value.
      return Echec(kCalculSansValeur);
  }
}

Reel6 ValeurFonction1(const TCalcNode& n, const TCalcContext& contexte) {
  const Reel6 v = ValeurArbre(n.fils[0].get(), contexte);
  switch (n.code) {
    case kArccos: return ArcCosinus(v);
    case kArcsin: return ArcSinus(v);
    case kArctan: return std::atan(v);
    case kAbs: return std::fabs(v);
    case kCos: return std::cos(v);
    case kSin: return std::sin(v);
    case kTan: return Tangente(v);
    case kExp: return Exponentielle(v);
    case kInt: return std::floor(v);
    case kLn: return Logarithme(v);
    case kSqrt: return RacineCarree(v);
    case kMu: return v;
    default: return Echec(kCalculSansValeur);
  }
}

Reel6 ValeurUnaire(const TCalcNode& n, const TCalcContext& contexte) {
  const TCalcNode* a = n.fils[0].get();
  switch (n.operateur) {
    case '+': return ValeurArbre(a, contexte);
    case '-': return -ValeurArbre(a, contexte);
    case kOperateurFactorielle: return Factorielle(ValeurArbre(a, contexte));
    case kCodeNon: return Verite(a, contexte) ? 0 : 1;
    case kOperateurPrime: {
      // After a failure nothing is derived any more: the value is 0 whatever follows.
      if (EnErreur()) return 0;
      if (a == nullptr) return Echec(kCalculSansValeur);
      bool tropGrande = false;
      const TCalcNodePtr derivee = DeriveArbre(*a, 0, budgetDerivation, tropGrande);
      if (tropGrande) return Echec(kCalculDeriveeTropGrande);
      if (!derivee) return Echec(kCalculSansValeur);
      return ValeurArbre(derivee.get(), contexte);
    }
    default: return Echec(kCalculSansValeur);
  }
}

Reel6 ValeurFonction2(const TCalcNode& n, const TCalcContext& contexte) {
  const Reel6 a = ValeurArbre(n.fils[0].get(), contexte);
  const Reel6 b = ValeurArbre(n.fils[1].get(), contexte);
  switch (n.code) {
    case kRoot: return RacineNieme(a, b);
    case kMax: return a >= b ? a : b;
    case kMin: return a <= b ? a : b;
    default: return Echec(kCalculSansValeur);
  }
}

}  // namespace

std::int16_t& ErreurCalcul() { return erreurCalcul; }

Reel6 Addition(Reel6 a, Reel6 b) {
  if (EnErreur()) return 0;
  if ((a >= 0 && b > kGrandMax - a) || (a < 0 && b < -kGrandMax - a)) return Echec(kCalculAddition);
  return a + b;
}

Reel6 Soustraction(Reel6 a, Reel6 b) { return Addition(a, -b); }

Reel6 Multiplication(Reel6 a, Reel6 b) {
  if (EnErreur()) return 0;
  if (std::fabs(a) <= 1 || std::fabs(b) <= 1 || std::fabs(b) < kGrandMax / std::fabs(a))
    return a * b;
  return Echec(kCalculMultiplication);
}

Reel6 Division(Reel6 a, Reel6 b) {
  if (EnErreur()) return 0;
  if (std::fabs(b) < 1 && std::fabs(a) >= kGrandMax * std::fabs(b)) return Echec(kCalculDivision);
  return a / b;
}

Reel6 RacineCarree(Reel6 x) {
  if (EnErreur()) return 0;
  if (x < 0) return Echec(kCalculRacine);
  return std::sqrt(x);
}

Reel6 Logarithme(Reel6 x) {
  if (EnErreur()) return 0;
  if (x <= kPetitMin) return Echec(kCalculLogarithme);
  return std::log(x);
}

Reel6 Exponentielle(Reel6 x) {
  if (EnErreur()) return 0;
  static const Reel6 kLnGrand = std::log(kGrandMax);
  static const Reel6 kLnPetit = std::log(kPetitMin);
  if (x >= kLnGrand) return Echec(kCalculExponentielle);
  if (x < kLnPetit) return 0;
  return std::exp(x);
}

Reel6 Tangente(Reel6 x) {
  return AvecCode(kCalculTangente, [x] { return Division(std::sin(x), std::cos(x)); });
}

Reel6 ArcSinus(Reel6 x) {
  if (EnErreur()) return 0;
  if (std::fabs(x) <= 0.7) return std::atan(x / std::sqrt(1 - x * x));
  return AvecCode(kCalculArcSin, [x] { return kPiScribano / 2 - ArcCosinus(x); });
}

Reel6 ArcCosinus(Reel6 x) {
  if (EnErreur()) return 0;
  if (std::fabs(x) < 0.7)
    return AvecCode(kCalculArcCos, [x] { return kPiScribano / 2 - ArcSinus(x); });
  if (x <= -0.7) return AvecCode(kCalculArcCos, [x] { return kPiScribano - ArcCosinus(-x); });
  if (x <= 1) return std::atan(std::sqrt(1 / x / x - 1));
  return Echec(kCalculArcCos);
}

Reel6 Factorielle(Reel6 x) {
  if (EnErreur()) return 0;
  // The argument is taken as a signed 16-bit integer.
  const Reel6 t = std::isnan(x) ? 0 : std::trunc(x);
  const int n = t > 32767 ? 32767 : t < -32768 ? -32768 : static_cast<int>(t);
  if (n < 0) return Echec(kCalculFactorielle);
  Reel6 resultat = 1;
  for (int k = 2; k <= n && !EnErreur(); ++k) resultat = Multiplication(k, resultat);
  return EnErreur() ? 0 : resultat;
}

Reel6 PuissanceEntiere(Reel6 x, Reel6 n) {
  if (EnErreur()) return 0;
  if (n == 0 || x == 1) return 1;
  if (x == -1) return std::fmod(n, 2) == 0 ? 1 : -1;
  return AvecCode(kCalculPuissance, [x, n] {
    const Reel6 p = PuissanceNaturelle(x, ExposantBorne(n));
    return n > 0 ? p : Division(1, p);
  });
}

Reel6 Puissance(Reel6 x, Reel6 y) {
  if (EnErreur()) return 0;
  if (std::fabs(x) < kPetitMin && std::fabs(y) < kPetitMin) return Echec(kCalculPuissance);
  if (EstEntier(y)) return PuissanceEntiere(x, y);
  if (y > 0 && std::fabs(x) < kPetitMin) return 0;
  return AvecCode(kCalculPuissance,
                  [x, y] { return Exponentielle(Multiplication(y, Logarithme(x))); });
}

Reel6 RacineNieme(Reel6 n, Reel6 x) {
  if (EnErreur()) return 0;
  if (!EstEntier(n) || n <= 0) return 0;
  if (x >= 0) return Puissance(x, 1 / n);
  if (std::fmod(n, 2) != 0) return -Puissance(-x, 1 / n);
  return Echec(kCalculRacineNieme);
}

Reel6 ValeurArbre(const TCalcNode* n, const TCalcContext& contexte) {
  const Evaluation evaluation;
  if (n == nullptr) return Echec(kCalculSansValeur);
  switch (n->nature) {
    case kNatureOperateur:
      return ValeurOperateur(*n, contexte);
    case kNatureFonction1:
      return ValeurFonction1(*n, contexte);
    case kNatureVariable:
      if (n->variable >= kNombreVariables) return Echec(kCalculSansValeur);
      return contexte.valeursVariables[n->variable];
    case kNatureNombre:
      return common::ReelDeChaine(n->texte);
    case kNatureUnaire:
      return ValeurUnaire(*n, contexte);
    case kNatureParentheses: {
      const TCalcNode* contenu = n->fils[0].get();
      if (EstComparaison(contenu)) return ValeurLogiqueArbre(contenu, contexte) ? 1 : 0;
      return ValeurArbre(contenu, contexte);
    }
    case kNatureFonction2:
      return ValeurFonction2(*n, contexte);
    default:
      return Echec(kCalculSansValeur);
  }
}

bool ValeurLogiqueArbre(const TCalcNode* n, const TCalcContext& contexte) {
  const Evaluation evaluation;
  if (!EstComparaison(n)) return Verite(n, contexte);
  const TCalcNode* gauche = n->fils[0].get();
  const TCalcNode* droite = n->fils[1].get();
  const unsigned char op = n->operateur;
  // a OP1 b OP c holds when both comparisons hold; a '<>' never chains.
  if (op != kCodeDifferent && EstComparaison(gauche) && gauche->operateur != kCodeDifferent) {
    const bool premier = ValeurLogiqueArbre(gauche, contexte);
    const Reel6 b = ValeurArbre(gauche->fils[1].get(), contexte);
    const Reel6 c = ValeurArbre(droite, contexte);
    return premier && Compare(op, b, c);
  }
  const Reel6 a = ValeurArbre(gauche, contexte);
  const Reel6 c = ValeurArbre(droite, contexte);
  return Compare(op, a, c);
}

void EVALUATE(std::string_view texte, double& valeur, std::uint8_t& syntaxeOk,
              std::uint8_t& calculOk) {
  auto contexte = std::make_unique<TCalcContext>();
  contexte->texte = texte;
  ARBREDECALCULEXT(*contexte);
  syntaxeOk = contexte->erreur == 0;
  if (syntaxeOk) {
    for (int k = 1; k < kNombreVariables; ++k)
      if (!contexte->nomsVariables[static_cast<std::size_t>(k)].empty())
        contexte->valeursVariables[static_cast<std::size_t>(k)] = 0;
    erreurCalcul = 0;
    for (int k = 0; k < kNombreVariables; ++k)
      if (contexte->nomsVariables[static_cast<std::size_t>(k)] == "~p")
        contexte->valeursVariables[static_cast<std::size_t>(k)] = kPiScribano;
    const TCalcNode* racine = contexte->racine.get();
    valeur = EstComparaison(racine) ? (ValeurLogiqueArbre(racine, *contexte) ? 1 : 0)
                                    : ValeurArbre(racine, *contexte);
    calculOk = erreurCalcul == 0;
  }
  LIBEREEXT(std::move(contexte));
}

}  // namespace scribano
