/*
 * Derives a calculation tree symbolically by recursive descent, dispatching on the node's kind,
 * then on its operator or function code. Each rule derives the operands it needs first, then
 * assembles new nodes around those results and deep copies of source subtrees. Nothing is
 * simplified: x*x gives 1*x + x*1. Visits and copies draw on one node budget held by the caller,
 * and running out sets a flag that ends the whole derivation. A null result therefore means either
 * no rule or no budget left, and the flag tells which.
 */
#include "derivative.h"

#include <utility>

#include "common/numbers.h"

namespace scribano {
namespace {

TCalcNodePtr Op(unsigned char op, TCalcNodePtr g, TCalcNodePtr d) {
  return NouvelOperateur(op, std::move(g), std::move(d));
}
TCalcNodePtr Fn(std::uint8_t code, TCalcNodePtr a) { return NouvelleFonction(code, std::move(a)); }
TCalcNodePtr Nb(std::string_view texte) { return NouveauNombre(texte); }

class Derivation {
 public:
  Derivation(std::uint8_t variable, std::size_t& budget) : variable_(variable), budget_(budget) {}

  bool TropGrand() const { return tropGrand_; }

  // The node makers accept null children, so each rule tests its derived operands before building;
  // otherwise a missing rule would leave a hole in the tree instead of a null result.
  TCalcNodePtr D(const TCalcNode* n) {
    if (n == nullptr || !Visite()) return {};
    const TCalcNode* u = n->fils[0].get();
    const TCalcNode* v = n->fils[1].get();
    switch (n->nature) {
      case kNatureNombre:
        return Nb("0");
      case kNatureVariable:
        return Nb(n->variable == variable_ ? "1" : "0");
      case kNatureOperateur:
        return Operateur(*n, u, v);
      case kNatureFonction1:
        return Fonction(*n, u);
      case kNatureFonction2:
        return Fonction2(*n, u, v);
      // A nested prime is not expanded here: u' becomes (du)', and the evaluation derives that
      // again later from the same budget.
      case kNatureUnaire: {
        TCalcNodePtr du = D(u);
        if (!du) return {};
        return NouvelUnaire(n->operateur, std::move(du));
      }
      case kNatureParentheses: {
        TCalcNodePtr du = D(u);
        if (!du) return {};
        return NouvellesParentheses(std::move(du));
      }
      default:
        return {};
    }
  }

 private:
  TCalcNodePtr Operateur(const TCalcNode& n, const TCalcNode* u, const TCalcNode* v) {
    switch (n.operateur) {
      case '+':
      case '-': {
        TCalcNodePtr du = D(u), dv = D(v);
        if (!du || !dv) return {};
        return Op(n.operateur, std::move(du), std::move(dv));
      }
      case '*': {
        TCalcNodePtr du = D(u), dv = D(v);
        if (!du || !dv) return {};
        return Op('+', Op('*', std::move(du), Copie(v)), Op('*', Copie(u), std::move(dv)));
      }
      case '/': {
        TCalcNodePtr du = D(u), dv = D(v);
        if (!du || !dv) return {};
        return Op('/',
                  Op('-', Op('*', std::move(du), Copie(v)), Op('*', Copie(u), std::move(dv))),
                  Op('*', Copie(v), Copie(v)));
      }
      case '^': {
        // A literal exponent avoids the logarithm, so negative bases keep a derivative: u^3 gives
        // 3 * (u^2 * du).
        if (v != nullptr && v->nature == kNatureNombre) {
          TCalcNodePtr du = D(u);
          if (!du) return {};
          const std::string m = common::ChaineDeReel(common::ReelDeChaine(v->texte) - 1);
          return Op('*', Copie(v), Op('*', Op('^', Copie(u), Nb(m)), std::move(du)));
        }
        // u^v = exp(v ln u).
        const TCalcNodePtr e = Fn(kExp, Op('*', Copie(v), Fn(kLn, Copie(u))));
        // The rules for exp, product and ln do the work. The result holds only copies of e, which
        // is freed on return.
        return D(e.get());
      }
      default:
        return Nb("0");
    }
  }

  TCalcNodePtr Fonction(const TCalcNode& n, const TCalcNode* u) {
    TCalcNodePtr du = D(u);
    if (!du) return {};
    switch (n.code) {
      case kArccos:
        return NouvelUnaire('-', Op('/', std::move(du), Fn(kSqrt, UnMoinsCarre(u))));
      case kArcsin:
        return Op('/', std::move(du), Fn(kSqrt, UnMoinsCarre(u)));
      case kArctan:
        return Op('/', std::move(du), Op('+', Nb("1"), Op('*', Copie(u), Copie(u))));
      case kAbs:
        // |u|/u is the sign: for u = -3, 3/-3 = -1. At u = 0 the division fails when evaluated.
        return Op('*', std::move(du), Op('/', Copie(&n), Copie(u)));
      case kCos:
        return Op('*', NouvelUnaire('-', Fn(kSin, Copie(u))), std::move(du));
      case kSin:
        return Op('*', Fn(kCos, Copie(u)), std::move(du));
      case kTan:
        return Op('*', Op('+', Nb("1"), Op('^', Copie(&n), Nb("2"))), std::move(du));
      case kExp:
        return Op('*', Copie(&n), std::move(du));
      case kInt:
      case kMu:
        // The product is 0, but the copied function is still evaluated, so a failure in its
        // argument is still reported.
        return Op('*', Copie(&n), Nb("0"));
      case kLn:
        // (u > 0) is 1 or 0: no logarithm, no derivative, below 0.
        return Op('/', std::move(du),
                  Op('*', NouvellesParentheses(Op('>', Copie(u), Nb("0"))), Copie(u)));
      case kSqrt:
        return Op('/', std::move(du), Op('*', Nb("2"), Copie(&n)));
      default:
        return {};
    }
  }

  TCalcNodePtr Fonction2(const TCalcNode& n, const TCalcNode* u, const TCalcNode* v) {
    switch (n.code) {
      case kRoot: {
        // root(k, w): (1/k) * ((w' * root(k, w)) / w).
        TCalcNodePtr dv = D(v);
        if (!dv) return {};
        // k is copied, not derived. With k = 2 and w = 9: 1/2 * (w' * 3 / 9) = w'/6.
        return Op('*', Op('/', Nb("1"), Copie(u)),
                  Op('/', Op('*', std::move(dv), Copie(&n)), Copie(v)));
      }
      case kMax:
      case kMin: {
        TCalcNodePtr du = D(u), dv = D(v);
        if (!du || !dv) return {};
        const bool max = n.code == kMax;
        // One comparison is strict and the other is not, so exactly one term counts on a tie: max
        // at u = v = 5 gives 1 * u' + 0 * v'.
        return Op('+',
                  Op('*', std::move(du),
                     Fn(kMu, Op(max ? kCodeSupEgal : kCodeInfEgal, Copie(u), Copie(v)))),
                  Op('*', std::move(dv), Fn(kMu, Op(max ? '>' : '<', Copie(v), Copie(u)))));
      }
      default:
        return {};
    }
  }

  TCalcNodePtr UnMoinsCarre(const TCalcNode* u) {
    return Op('-', Nb("1"), Op('*', Copie(u), Copie(u)));
  }

  // Every node visited or copied counts: the derivative of a derivative grows by a factor
  // at each prime, and only the count stops it before the memory is gone.
  bool Visite() {
    // The flag is raised only when a node is needed and none is left, so using the budget exactly
    // still succeeds. Once raised, it refuses every later visit.
    if (budget_ == 0) tropGrand_ = true;
    if (tropGrand_) return false;
    --budget_;
    return true;
  }
  bool Compte(const TCalcNode* n) {
    if (n == nullptr) return true;
    if (!Visite()) return false;
    for (const TCalcNodePtr& f : n->fils)
      if (!Compte(f.get())) return false;
    return true;
  }
  // Counting comes before copying, so a refused subtree allocates nothing. The null returned may
  // end up inside a half-built tree, which DeriveArbre discards.
  TCalcNodePtr Copie(const TCalcNode* n) {
    if (n == nullptr || !Compte(n)) return {};
    return CopieArbre(*n);
  }

  std::uint8_t variable_;
  // The caller's counter, so successive derivations within one evaluation share what remains.
  std::size_t& budget_;
  bool tropGrand_ = false;
};

}  // namespace

TCalcNodePtr DeriveArbre(const TCalcNode& n, std::uint8_t variable, std::size_t& budget, bool& tropGrand) {
  Derivation derivation(variable, budget);
  TCalcNodePtr d = derivation.D(&n);
  tropGrand = derivation.TropGrand();
  // d may be non-null here yet lack children whose copies were refused.
  if (tropGrand) return {};
  return d;
}

TCalcNodePtr DeriveArbre(const TCalcNode& n, std::uint8_t variable) {
  std::size_t budget = kNoeudsDeriveeMax;
  bool tropGrand = false;
  return DeriveArbre(n, variable, budget, tropGrand);
}

}  // namespace scribano
