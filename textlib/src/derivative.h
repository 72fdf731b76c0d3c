#pragma once

// Symbolic derivative of a calculation tree.
#include <cstddef>
#include <cstdint>

#include "calc_tree.h"

namespace scribano {

// A derivation visits and copies at most this many nodes.
inline constexpr std::size_t kNoeudsDeriveeMax = 100000;

// The tree of the derivative of n with respect to the variable of that index; null when n or
// one of the subtrees it needs has no derivative rule, or when the derivation would pass
// kNoeudsDeriveeMax nodes (tropGrand then tells which). The result owns all its nodes
// (copies of the source where a rule names a subtree), so it lives independently of n.
TCalcNodePtr DeriveArbre(const TCalcNode& n, std::uint8_t variable, bool* tropGrand = nullptr);

}  // namespace scribano
