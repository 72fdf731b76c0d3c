#pragma once

// Symbolic derivative of a calculation tree.
#include <cstdint>

#include "calc_tree.h"

namespace scribano {

// The tree of the derivative of n with respect to the variable of that index; null when n or
// one of the subtrees it needs has no derivative rule. The result owns all its nodes (copies
// of the source where a rule names a subtree), so it lives independently of n.
TCalcNodePtr DeriveArbre(const TCalcNode& n, std::uint8_t variable);

}  // namespace scribano
