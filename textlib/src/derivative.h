#pragma once

// Symbolic derivative of a calculation tree.
#include <cstddef>
#include <cstdint>

#include "calc_tree.h"

namespace scribano {

// The nodes one evaluation's derivations may visit and copy, all primes together: the
// fourth derivative of a quotient of a few terms takes some 15000.
inline constexpr std::size_t kNoeudsDeriveeMax = 30000;

// The tree of the derivative of n with respect to the variable of that index; null when n or
// one of the subtrees it needs has no derivative rule. The result owns all its nodes (copies
// of the source where a rule names a subtree), so it lives independently of n. The nodes
// visited and copied are taken off `budget`; a derivation that would need more gives null
// and sets `tropGrand`.
TCalcNodePtr DeriveArbre(const TCalcNode& n, std::uint8_t variable, std::size_t& budget, bool& tropGrand);
// The same with a budget of its own of kNoeudsDeriveeMax nodes.
TCalcNodePtr DeriveArbre(const TCalcNode& n, std::uint8_t variable);

}  // namespace scribano
