#include "evaluation.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "common/numbers.h"
#include "derivative.h"

namespace scribano {

namespace detail {
std::int16_t erreurCalcul = 0;
}  // namespace detail

namespace {

using detail::erreurCalcul;

// What the derivations of one evaluation may still visit. An evaluation is the outermost
// call of ValeurArbre or ValeurLogiqueArbre that may walk a node: a derivative tree holds
// copies of the primes below it, which derive again while it is evaluated, so only a budget
// shared by them all bounds the work.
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

// The guarded operations, inline in the steps of a tree.
[[gnu::always_inline]] inline Reel6 Somme(Reel6 a, Reel6 b) {
  if (EnErreur()) return 0;
  if ((a >= 0 && b > kGrandMax - a) || (a < 0 && b < -kGrandMax - a)) return Echec(kCalculAddition);
  return a + b;
}

[[gnu::always_inline]] inline Reel6 Produit(Reel6 a, Reel6 b) {
  if (EnErreur()) return 0;
  // Two factors below 1e18 always pass the quotient's test: the division is left out for them.
  const Reel6 fa = std::fabs(a), fb = std::fabs(b);
  if (fa <= 1 || fb <= 1 || (fa < 1e18 && fb < 1e18) || fb < kGrandMax / fa) return a * b;
  return Echec(kCalculMultiplication);
}

[[gnu::always_inline]] inline Reel6 Quotient(Reel6 a, Reel6 b) {
  if (EnErreur()) return 0;
  if (std::fabs(b) < 1 && std::fabs(a) >= kGrandMax * std::fabs(b)) return Echec(kCalculDivision);
  return a / b;
}

[[gnu::always_inline]] inline Reel6 Racine(Reel6 x) {
  if (EnErreur()) return 0;
  if (x < 0) return Echec(kCalculRacine);
  return std::sqrt(x);
}

// Set once at load rather than checked at every call.
const Reel6 kLnGrand = std::log(kGrandMax);
const Reel6 kLnPetit = std::log(kPetitMin);

[[gnu::always_inline]] inline Reel6 Exponentielle1(Reel6 x) {
  if (EnErreur()) return 0;
  if (x >= kLnGrand) return Echec(kCalculExponentielle);
  if (x < kLnPetit) return 0;
  return std::exp(x);
}

// x^2 and x^3 as the power gives them: the products, with its code on failure.
[[gnu::always_inline]] inline Reel6 Carre(Reel6 x) {
  if (EnErreur()) return 0;
  const Reel6 r = Produit(x, x);
  if (EnErreur()) {
    erreurCalcul = kCalculPuissance;
    return 0;
  }
  return r;
}

[[gnu::always_inline]] inline Reel6 Cube(Reel6 x) {
  if (EnErreur()) return 0;
  const Reel6 r = Produit(x, Produit(x, x));
  if (EnErreur()) {
    erreurCalcul = kCalculPuissance;
    return 0;
  }
  return r;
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

// The tree walk behind ValeurArbre and ValeurLogiqueArbre.
Reel6 ValeurNoeud(const TCalcNode* n, const TCalcContext& contexte);
bool ValeurLogique(const TCalcNode* n, const TCalcContext& contexte);

// A child's value: variables and kept values inline, the rest through the walk.
inline Reel6 ValeurFils(const TCalcNode* n, const TCalcContext& contexte) {
  if (n != nullptr) {
    if (n->nature == kNatureVariable && n->variable < kNombreVariables) return contexte.valeursVariables[n->variable];
    if (n->valeurGardee && erreurCalcul == 0) return n->valeurSansVariable;
  }
  return ValeurNoeud(n, contexte);
}

// The operators with a numeric value.
Reel6 Binaire(unsigned char op, Reel6 a, Reel6 b) {
  switch (op) {
    case '+': return Addition(a, b);
    case '-': return Soustraction(a, b);
    case '*': return Multiplication(a, b);
    case '/': return Division(a, b);
    default: return Puissance(a, b);
  }
}

// Truth value of any condition node.
bool Verite(const TCalcNode* n, const TCalcContext& contexte) {
  if (EstComparaison(n)) return ValeurLogique(n, contexte);
  return ValeurNoeud(n, contexte) != 0;
}

Reel6 ValeurOperateur(const TCalcNode& n, const TCalcContext& contexte) {
  const TCalcNode* g = n.fils[0].get();
  const TCalcNode* d = n.fils[1].get();
  // The left operand is computed before the right one.
  switch (n.operateur) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^': {
      const Reel6 a = ValeurFils(g, contexte);
      return Binaire(n.operateur, a, ValeurFils(d, contexte));
    }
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
    default:
      if (EstOperateurComparaison(n.operateur)) return ValeurLogique(&n, contexte) ? 1 : 0;
      // Subscripts and dot products have no numeric value.
      return Echec(kCalculSansValeur);
  }
}

Reel6 Fonction1(std::uint8_t code, Reel6 v) {
  switch (code) {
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

Reel6 ValeurFonction1(const TCalcNode& n, const TCalcContext& contexte) {
  return Fonction1(n.code, ValeurFils(n.fils[0].get(), contexte));
}

Reel6 ValeurUnaire(const TCalcNode& n, const TCalcContext& contexte) {
  const TCalcNode* a = n.fils[0].get();
  switch (n.operateur) {
    case '+': return ValeurFils(a, contexte);
    case '-': return -ValeurFils(a, contexte);
    case kOperateurFactorielle: return Factorielle(ValeurFils(a, contexte));
    case kCodeNon: return Verite(a, contexte) ? 0 : 1;
    case kOperateurPrime: {
      // After a failure nothing is derived any more: the value is 0 whatever follows.
      if (EnErreur()) return 0;
      if (a == nullptr) return Echec(kCalculSansValeur);
      bool tropGrande = false;
      const TCalcNodePtr derivee = DeriveArbre(*a, 0, budgetDerivation, tropGrande);
      if (tropGrande) return Echec(kCalculDeriveeTropGrande);
      if (!derivee) return Echec(kCalculSansValeur);
      return ValeurNoeud(derivee.get(), contexte);
    }
    default: return Echec(kCalculSansValeur);
  }
}

Reel6 Fonction2(std::uint8_t code, Reel6 a, Reel6 b) {
  switch (code) {
    case kRoot: return RacineNieme(a, b);
    case kMax: return a >= b ? a : b;
    case kMin: return a <= b ? a : b;
    default: return Echec(kCalculSansValeur);
  }
}

Reel6 ValeurFonction2(const TCalcNode& n, const TCalcContext& contexte) {
  const Reel6 a = ValeurFils(n.fils[0].get(), contexte);
  const Reel6 b = ValeurFils(n.fils[1].get(), contexte);
  return Fonction2(n.code, a, b);
}

}  // namespace

Reel6 Addition(Reel6 a, Reel6 b) { return Somme(a, b); }

Reel6 Soustraction(Reel6 a, Reel6 b) { return Somme(a, -b); }

Reel6 Multiplication(Reel6 a, Reel6 b) { return Produit(a, b); }

Reel6 Division(Reel6 a, Reel6 b) { return Quotient(a, b); }

Reel6 RacineCarree(Reel6 x) { return Racine(x); }

Reel6 Logarithme(Reel6 x) {
  if (EnErreur()) return 0;
  if (x <= kPetitMin) return Echec(kCalculLogarithme);
  return std::log(x);
}

Reel6 Exponentielle(Reel6 x) { return Exponentielle1(x); }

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
  // Squares and cubes: the products that the integer power makes for them, with its code
  // on failure (x = 1 and x = -1 give the same values without them).
  if (y == 2) return Carre(x);
  if (y == 3) return Cube(x);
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

namespace {

// The value of a node from its children's values.
Reel6 Calcule(const TCalcNode* n, const TCalcContext& contexte) {
  switch (n->nature) {
    case kNatureOperateur:
      return ValeurOperateur(*n, contexte);
    case kNatureFonction1:
      return ValeurFonction1(*n, contexte);
    case kNatureVariable:
      if (n->variable >= kNombreVariables) return Echec(kCalculSansValeur);
      return contexte.valeursVariables[n->variable];
    case kNatureNombre:
      return n->valeurNombre;
    case kNatureUnaire:
      return ValeurUnaire(*n, contexte);
    case kNatureParentheses: {
      const TCalcNode* contenu = n->fils[0].get();
      if (EstComparaison(contenu)) return ValeurLogique(contenu, contexte) ? 1 : 0;
      return ValeurNoeud(contenu, contexte);
    }
    case kNatureFonction2:
      return ValeurFonction2(*n, contexte);
    default:
      return Echec(kCalculSansValeur);
  }
}

Reel6 ValeurNoeud(const TCalcNode* n, const TCalcContext& contexte) {
  if (n == nullptr) return Echec(kCalculSansValeur);
  if (n->nature == kNatureVariable && n->variable < kNombreVariables) return contexte.valeursVariables[n->variable];
  // A subtree without variables gives the same value to every evaluation that reaches it
  // without a failure: the first one keeps it when it computed it without failure.
  if (n->sansVariable && erreurCalcul == 0) {
    if (n->valeurGardee) return n->valeurSansVariable;
    const Reel6 v = Calcule(n, contexte);
    if (erreurCalcul == 0) {
      n->valeurSansVariable = v;
      n->valeurGardee = 1;
    }
    return v;
  }
  return Calcule(n, contexte);
}

bool ValeurLogique(const TCalcNode* n, const TCalcContext& contexte) {
  if (!EstComparaison(n)) return Verite(n, contexte);
  const TCalcNode* gauche = n->fils[0].get();
  const TCalcNode* droite = n->fils[1].get();
  const unsigned char op = n->operateur;
  // a OP1 b OP c holds when both comparisons hold; a '<>' never chains.
  if (op != kCodeDifferent && EstComparaison(gauche) && gauche->operateur != kCodeDifferent) {
    const bool premier = ValeurLogique(gauche, contexte);
    const Reel6 b = ValeurNoeud(gauche->fils[1].get(), contexte);
    const Reel6 c = ValeurNoeud(droite, contexte);
    return premier && Compare(op, b, c);
  }
  const Reel6 a = ValeurNoeud(gauche, contexte);
  const Reel6 c = ValeurNoeud(droite, contexte);
  return Compare(op, a, c);
}

// The steps of a tree, in the order of its walk: each takes its operands from the top of a
// stack and leaves its value there, through the same guarded operations as the walk. An
// operation of + - * / reads an operand that is a variable (V), a kept value (C) or the
// square of a variable (Q) itself, the others from the stack (P); a power whose exponent is a
// kept 2, 3 or other integer has its own steps. One step kind for each form, so that a step
// costs one dispatch. A square may fail, so it is taken in place only where the walk computes
// it: after the left operand, or before a right one that cannot fail.
#define SCRIBANO_FORMES(X, op)                                                                        \
  X(op##PP) X(op##PV) X(op##PC) X(op##VP) X(op##CP) X(op##VV) X(op##VC) X(op##CV) X(op##PQ) X(op##QQ) \
  X(op##QV) X(op##VQ) X(op##QC) X(op##CQ)
#define SCRIBANO_PAS(X)                                                                          \
  X(Variable) X(Constante) X(Noeud) X(Gardee) X(Fonction1) X(Fonction2) X(Max) X(Min) X(MaxPC) X(MinPC) X(MaxCP) X(MinCP) X(Oppose) \
  X(Factorielle) SCRIBANO_FORMES(X, Plus) SCRIBANO_FORMES(X, Moins) SCRIBANO_FORMES(X, Fois)    \
  SCRIBANO_FORMES(X, Divise) X(PuissancePP) X(CarreP) X(CarreV) X(CubeP) X(CubeV) X(EntiereP)   \
  X(EntiereV) X(Exp) X(Racine) X(Cos) X(Sin) X(ExpV) X(RacineV) X(CosV) X(SinV) X(Fonction1V) X(Fin)
#define SCRIBANO_NOM(nom) nom,
enum class Pas : std::uint8_t { SCRIBANO_PAS(SCRIBANO_NOM) };
#undef SCRIBANO_NOM

struct Etape {
  Pas pas = Pas::Fin;
  std::uint8_t code = 0;    // function, or the variable of the left operand
  std::uint8_t droite = 0;  // the variable of the right operand
  Reel6 valeur = 0;         // the kept operand, or the integer exponent
  const TCalcNode* noeud = nullptr;
};

bool EstVariable(const TCalcNode* n) {
  return n != nullptr && n->nature == kNatureVariable && n->variable < kNombreVariables;
}

// A leaf whose value a guarded operation may take as a constant: once an error is set the
// operation gives 0 whatever its operands.
bool EstGardee(const TCalcNode* n) { return n != nullptr && !EstVariable(n) && n->sansVariable && n->valeurGardee; }

}  // namespace

struct ProgrammeCalcul {
  std::vector<Etape> etapes;
  // A step walks a node, which may hold a prime and so draw on the derivation budget.
  bool marche = false;
};

void SupprimeProgramme::operator()(ProgrammeCalcul* programme) const { delete programme; }

namespace {

constexpr std::size_t kPileProgramme = 64;

bool EstCarreDeVariable(const TCalcNode* n) {
  return n != nullptr && n->nature == kNatureOperateur && n->operateur == '^' && EstVariable(n->fils[0].get()) &&
         EstGardee(n->fils[1].get()) && n->fils[1]->valeurSansVariable == 2;
}

// The form of an operand: 0 on the stack, 1 a variable, 2 a kept value, 3 a variable squared.
int Forme(const TCalcNode* n) { return EstVariable(n) ? 1 : EstGardee(n) ? 2 : EstCarreDeVariable(n) ? 3 : 0; }

// The variable that an operand of form 1 or 3 reads.
std::uint8_t VariableLue(const TCalcNode* n, int forme) {
  return forme == 1 ? n->variable : forme == 3 ? n->fils[0]->variable : std::uint8_t{0};
}

Pas PasBinaire(unsigned char op, int ga, int dr) {
  // The forms in the order of SCRIBANO_FORMES.
  static constexpr int kIndices[4][4] = {{0, 3, 4, -1}, {1, 5, 7, 10}, {2, 6, -1, 12}, {8, 11, 13, 9}};
  const int base = op == '+' ? static_cast<int>(Pas::PlusPP)
                   : op == '-' ? static_cast<int>(Pas::MoinsPP)
                   : op == '*' ? static_cast<int>(Pas::FoisPP)
                               : static_cast<int>(Pas::DivisePP);
  // kIndices[right][left]
  return static_cast<Pas>(base + kIndices[dr][ga]);
}

// Whether the steps of n can set no failure: a kept value walked again after one sets none.
bool SansEchec(const TCalcNode* n) {
  if (n == nullptr) return false;
  if (EstVariable(n) || EstGardee(n)) return true;
  switch (n->nature) {
    case kNatureFonction1:
      return (n->code == kCos || n->code == kSin || n->code == kArctan || n->code == kAbs || n->code == kInt) &&
             SansEchec(n->fils[0].get());
    case kNatureFonction2:
      return (n->code == kMax || n->code == kMin) && SansEchec(n->fils[0].get()) && SansEchec(n->fils[1].get());
    case kNatureUnaire:
      return (n->operateur == '+' || n->operateur == '-') && SansEchec(n->fils[0].get());
    case kNatureParentheses:
      return !EstComparaison(n->fils[0].get()) && SansEchec(n->fils[0].get());
    default:
      return false;
  }
}

// The steps of n appended; false when the stack would pass kPileProgramme. `hauteur` is the
// stack's height before them.
bool Compile(const TCalcNode* n, std::vector<Etape>& etapes, std::size_t hauteur) {
  if (hauteur + 2 > kPileProgramme) return false;
  auto seul = [&](Pas pas) {
    etapes.push_back({.pas = pas, .noeud = n});
    return true;
  };
  if (n == nullptr) return seul(Pas::Noeud);
  if (EstVariable(n)) {
    etapes.push_back({.pas = Pas::Variable, .code = n->variable, .noeud = n});
    return true;
  }
  if (n->sansVariable) {
    if (!n->valeurGardee) return seul(Pas::Gardee);
    etapes.push_back({.pas = Pas::Constante, .valeur = n->valeurSansVariable, .noeud = n});
    return true;
  }
  const TCalcNode* a = n->fils[0].get();
  const TCalcNode* b = n->fils[1].get();
  switch (n->nature) {
    case kNatureOperateur: {
      const unsigned char op = n->operateur;
      if (op != '+' && op != '-' && op != '*' && op != '/' && op != '^') return seul(Pas::Noeud);
      if (op == '^') {
        // A kept integer exponent: the power's own branches for it, taken once here.
        if (EstGardee(b) && b->valeurSansVariable != 0 && EstEntier(b->valeurSansVariable)) {
          const Reel6 y = b->valeurSansVariable;
          const bool variable = EstVariable(a);
          if (!variable && !Compile(a, etapes, hauteur)) return false;
          const Pas pas = y == 2 ? (variable ? Pas::CarreV : Pas::CarreP)
                          : y == 3 ? (variable ? Pas::CubeV : Pas::CubeP)
                                   : (variable ? Pas::EntiereV : Pas::EntiereP);
          etapes.push_back({.pas = pas, .code = variable ? a->variable : std::uint8_t{0}, .valeur = y, .noeud = n});
          return true;
        }
        if (!Compile(a, etapes, hauteur) || !Compile(b, etapes, hauteur + 1)) return false;
        return seul(Pas::PuissancePP);
      }
      int ga = Forme(a), dr = Forme(b);
      if (ga == 2 && dr == 2) ga = 0;  // both kept: a subtree without variables, not met here
      if (ga == 3 && dr == 0) ga = 0;  // the left square comes before the right operand's steps
      if (ga == 0 && !Compile(a, etapes, hauteur)) return false;
      if (dr == 0 && !Compile(b, etapes, hauteur + (ga == 0 ? 1 : 0))) return false;
      Etape e{.pas = PasBinaire(op, ga, dr), .noeud = n};
      e.code = VariableLue(a, ga);
      e.droite = VariableLue(b, dr);
      if (ga == 2) e.valeur = a->valeurSansVariable;
      if (dr == 2) e.valeur = b->valeurSansVariable;
      etapes.push_back(e);
      return true;
    }
    case kNatureFonction1: {
      // Of a variable: the function's step reads it itself.
      const bool variable = EstVariable(a);
      if (!variable && !Compile(a, etapes, hauteur)) return false;
      const auto forme = [variable](Pas pile, Pas lue) { return variable ? lue : pile; };
      const Pas pas = n->code == kExp    ? forme(Pas::Exp, Pas::ExpV)
                      : n->code == kSqrt ? forme(Pas::Racine, Pas::RacineV)
                      : n->code == kCos  ? forme(Pas::Cos, Pas::CosV)
                      : n->code == kSin  ? forme(Pas::Sin, Pas::SinV)
                                         : forme(Pas::Fonction1, Pas::Fonction1V);
      etapes.push_back({.pas = pas, .code = n->code, .droite = variable ? a->variable : std::uint8_t{0}, .noeud = n});
      return true;
    }
    case kNatureFonction2: {
      if (n->code == kMax || n->code == kMin) {
        // min and max are not guarded: a kept operand is read as the walk reads it, which
        // needs the failure state of its turn. The right one's turn is now; the left one's is
        // before the right operand's steps, the same state when those cannot fail.
        const bool max = n->code == kMax;
        if (EstGardee(b) || (EstGardee(a) && SansEchec(b))) {
          const bool gauche = !EstGardee(b);
          if (!Compile(gauche ? b : a, etapes, hauteur)) return false;
          const Pas pas = gauche ? (max ? Pas::MaxCP : Pas::MinCP) : (max ? Pas::MaxPC : Pas::MinPC);
          etapes.push_back({.pas = pas, .valeur = (gauche ? a : b)->valeurSansVariable, .noeud = n});
          return true;
        }
      }
      if (!Compile(a, etapes, hauteur) || !Compile(b, etapes, hauteur + 1)) return false;
      const Pas pas = n->code == kMax ? Pas::Max : n->code == kMin ? Pas::Min : Pas::Fonction2;
      etapes.push_back({.pas = pas, .code = n->code, .noeud = n});
      return true;
    }
    case kNatureUnaire:
      if (n->operateur == '+') return Compile(a, etapes, hauteur);
      if (n->operateur != '-' && n->operateur != kOperateurFactorielle) return seul(Pas::Noeud);
      if (!Compile(a, etapes, hauteur)) return false;
      return seul(n->operateur == '-' ? Pas::Oppose : Pas::Factorielle);
    case kNatureParentheses:
      if (EstComparaison(a)) return seul(Pas::Noeud);
      return Compile(a, etapes, hauteur);
    default:
      return seul(Pas::Noeud);
  }
}

// a - b is a + (-b), as Soustraction gives it.
[[gnu::always_inline]] inline Reel6 Difference(Reel6 a, Reel6 b) { return Somme(a, -b); }

// The top of the stack stays in `t`, the rest in `pile`: a step that replaces the top reads
// and writes no memory. Each step jumps to the next one's code itself, so that every jump
// has its own prediction.
Reel6 Execute(const ProgrammeCalcul& programme, const TCalcContext& contexte) {
#define SCRIBANO_CIBLE(nom) &&Pas_##nom,
  static const void* const kCibles[] = {SCRIBANO_PAS(SCRIBANO_CIBLE)};
#undef SCRIBANO_CIBLE
  std::array<Reel6, kPileProgramme> pile;
  std::size_t h = 0;
  Reel6 t = 0;
  const auto& var = contexte.valeursVariables;
  const Etape* e = programme.etapes.data();
#define SCRIBANO_VA() goto* kCibles[static_cast<std::size_t>(e->pas)]
#define SCRIBANO_SUIVANT() \
  ++e;                     \
  SCRIBANO_VA()
  SCRIBANO_VA();
Pas_Variable:
  pile[h++] = t;
  t = var[e->code];
  SCRIBANO_SUIVANT();
Pas_Constante: {
  const Reel6 v = erreurCalcul == 0 ? e->valeur : ValeurNoeud(e->noeud, contexte);
  pile[h++] = t;
  t = v;
  SCRIBANO_SUIVANT();
}
Pas_Gardee: {
  const Reel6 v = e->noeud->valeurGardee && erreurCalcul == 0 ? e->noeud->valeurSansVariable
                                                              : ValeurNoeud(e->noeud, contexte);
  pile[h++] = t;
  t = v;
  SCRIBANO_SUIVANT();
}
Pas_Noeud: {
  const Reel6 v = ValeurNoeud(e->noeud, contexte);
  pile[h++] = t;
  t = v;
  SCRIBANO_SUIVANT();
}
#define SCRIBANO_CAS(nom, f)                             \
  Pas_##nom##PP : t = f(pile[--h], t);                   \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##PV : t = f(t, var[e->droite]);              \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##PC : t = f(t, e->valeur);                   \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##VP : t = f(var[e->code], t);                \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##CP : t = f(e->valeur, t);                   \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##VV : pile[h++] = t;                         \
  t = f(var[e->code], var[e->droite]);                   \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##VC : pile[h++] = t;                         \
  t = f(var[e->code], e->valeur);                        \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##CV : pile[h++] = t;                         \
  t = f(e->valeur, var[e->droite]);                      \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##PQ : t = f(t, Carre(var[e->droite]));       \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##QQ : pile[h++] = t;                         \
  {                                                      \
    const Reel6 a = Carre(var[e->code]);                 \
    t = f(a, Carre(var[e->droite]));                     \
  }                                                      \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##QV : pile[h++] = t;                         \
  t = f(Carre(var[e->code]), var[e->droite]);            \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##VQ : pile[h++] = t;                         \
  t = f(var[e->code], Carre(var[e->droite]));            \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##QC : pile[h++] = t;                         \
  t = f(Carre(var[e->code]), e->valeur);                 \
  SCRIBANO_SUIVANT();                                    \
  Pas_##nom##CQ : pile[h++] = t;                         \
  t = f(e->valeur, Carre(var[e->droite]));               \
  SCRIBANO_SUIVANT();
  SCRIBANO_CAS(Plus, Somme)
  SCRIBANO_CAS(Moins, Difference)
  SCRIBANO_CAS(Fois, Produit)
  SCRIBANO_CAS(Divise, Quotient)
#undef SCRIBANO_CAS
Pas_PuissancePP:
  t = Puissance(pile[--h], t);
  SCRIBANO_SUIVANT();
// A function of the top (step p), or of a variable read in place (step v).
#define SCRIBANO_FONCTION(p, v, f, champ) \
  Pas_##p : t = f(t);                     \
  SCRIBANO_SUIVANT();                     \
  Pas_##v : pile[h++] = t;                \
  t = f(var[e->champ]);                   \
  SCRIBANO_SUIVANT();
#define SCRIBANO_ENTIERE(x) PuissanceEntiere(x, e->valeur)
#define SCRIBANO_FONCTION1(x) Fonction1(e->code, x)
  SCRIBANO_FONCTION(CarreP, CarreV, Carre, code)
  SCRIBANO_FONCTION(CubeP, CubeV, Cube, code)
  SCRIBANO_FONCTION(EntiereP, EntiereV, SCRIBANO_ENTIERE, code)
  SCRIBANO_FONCTION(Exp, ExpV, Exponentielle1, droite)
  SCRIBANO_FONCTION(Racine, RacineV, Racine, droite)
  SCRIBANO_FONCTION(Cos, CosV, std::cos, droite)
  SCRIBANO_FONCTION(Sin, SinV, std::sin, droite)
  SCRIBANO_FONCTION(Fonction1, Fonction1V, SCRIBANO_FONCTION1, droite)
#undef SCRIBANO_FONCTION1
#undef SCRIBANO_ENTIERE
#undef SCRIBANO_FONCTION
Pas_Fonction2:
  t = Fonction2(e->code, pile[--h], t);
  SCRIBANO_SUIVANT();
// max and min, a >= b ? a : b and a <= b ? a : b, with a kept operand on the right (PC) or
// the left (CP).
#define SCRIBANO_GARDEE(k) (erreurCalcul == 0 ? e->valeur : ValeurNoeud(e->noeud->fils[k].get(), contexte))
#define SCRIBANO_EXTREMUM(nom, op)             \
  Pas_##nom : {                                \
    const Reel6 a = pile[--h];                 \
    t = a op t ? a : t;                        \
  }                                            \
  SCRIBANO_SUIVANT();                          \
  Pas_##nom##PC : {                            \
    const Reel6 b = SCRIBANO_GARDEE(1);        \
    t = t op b ? t : b;                        \
  }                                            \
  SCRIBANO_SUIVANT();                          \
  Pas_##nom##CP : {                            \
    const Reel6 a = SCRIBANO_GARDEE(0);        \
    t = a op t ? a : t;                        \
  }                                            \
  SCRIBANO_SUIVANT();
  SCRIBANO_EXTREMUM(Max, >=)
  SCRIBANO_EXTREMUM(Min, <=)
#undef SCRIBANO_EXTREMUM
#undef SCRIBANO_GARDEE
Pas_Oppose:
  t = -t;
  SCRIBANO_SUIVANT();
Pas_Factorielle:
  t = Factorielle(t);
  SCRIBANO_SUIVANT();
Pas_Fin:
  return t;
#undef SCRIBANO_SUIVANT
#undef SCRIBANO_VA
}
#undef SCRIBANO_PAS
#undef SCRIBANO_FORMES

}  // namespace

Reel6 ValeurArbreCalculee(const TCalcNode* n, const TCalcContext& contexte) {
  if (n != nullptr && n->programme) {
    const ProgrammeCalcul& programme = *n->programme;
    if (!programme.marche) return Execute(programme, contexte);
    const Evaluation evaluation;
    return Execute(programme, contexte);
  }
  const Evaluation evaluation;
  // A tree evaluated again, beyond a kept value, runs its steps; the first evaluation walks it.
  if (n != nullptr && !n->sansVariable && !EstVariable(n)) {
    if (n->evaluations == 1) {
      // Once: a tree too deep for the stack keeps being walked.
      n->evaluations = 2;
      auto programme = std::make_unique<ProgrammeCalcul>();
      if (Compile(n, programme->etapes, 0)) {
        programme->etapes.push_back({.pas = Pas::Fin});
        for (const Etape& e : programme->etapes) programme->marche = programme->marche || e.pas == Pas::Noeud;
        n->programme.reset(programme.release());
        return Execute(*n->programme, contexte);
      }
    } else if (n->evaluations == 0) {
      n->evaluations = 1;
    }
  }
  return ValeurNoeud(n, contexte);
}

bool ValeurLogiqueArbre(const TCalcNode* n, const TCalcContext& contexte) {
  const Evaluation evaluation;
  return ValeurLogique(n, contexte);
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
