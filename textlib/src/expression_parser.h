#pragma once

// The recursive-descent parser from the coded text to the calculation tree.
#include <cstddef>
#include <string_view>

#include "calc_tree.h"

namespace scribano {

// Operands pending at once; one more is refused (kErreurPileSaturee).
inline constexpr std::size_t kTaillePileOperandes = 50;

// Parses a coded text (ended by 0xFF) into contexte.racine; sets erreur to the first error
// found, with racine left null and every partial tree freed.
void AnalyseTexteCode(TCalcContext& contexte, std::string_view code);

}  // namespace scribano
