#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "compute/compiled_expression.h"
#include "record/figure_record.h"

// The two interpreters of compiled code: over an evaluation block, and over a stored
// expression of the figure (parameters, functions, sequences with their cache of terms).
namespace trigonel {

// A block for one run of the record's code: constants, variables' values and the
// default unit of length in slot 0; dummy slots hold 0. A constant or a lone variable has
// its result in slots 1-3 already (resultatPret); so has a lone dummy, whose value a caller
// writes into slot creneauParametre (1; 4 for other codes).
void PrepareBlocEvaluation(const TFigure& figure, const TCompiledExpression& record,
                           std::unique_ptr<TEvaluationBlock>& bloc);

// Runs the block; erreur tells a domain failure, slots 1-3 hold the result.
void EvalueCode(TFigure& figure, TEvaluationBlock& bloc);

// Runs the stored expression of a parameter slot. For a sequence, arguments[0] is the index.
// A function whose slot is constant gives nothing: its callers read its value 1.
void EvalueDefinition(TFigure& figure, TNumeroObjet proprietaire, std::uint16_t creneauParametre,
                      TNumeroObjet suite, std::span<const Reel6> arguments, Reel6& x, Reel6& y, Reel6& z,
                      bool& echec);

// Value of parameter k of object n, stored as its value s (and s+1, s+2 for a vector);
// a failure makes n invalid with reason 441 and leaves its value.
Reel6 EvalueParametreObjet(TFigure& figure, TNumeroObjet n, int k, int s);

// Copies a compiled record into parameter slot `creneau`, appending its coded text, code
// and constants to the figure's pools. A bound passed, or a code longer than an evaluation
// block holds, sets resultat to 535 and appends nothing.
void RangeExpressionCreneau(TFigure& figure, const TCompiledExpression& record, std::uint16_t creneau,
                            std::uint16_t& resultat);

}  // namespace trigonel
