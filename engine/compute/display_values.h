#pragma once

// Values of expression texts, the val(...) items of display texts, and the formula
// mark-up of expressions and plane equations.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "compute/compiled_expression.h"
#include "record/reel.h"
#include "record/figure_record.h"

namespace trigonel {

// Held in place of ';' inside a formula of a display text until the text is shown.
inline constexpr char kPointVirguleGarde = static_cast<char>(255);

// The value of a numeric expression: error 0, a compiler message (above 532), or 566 when
// it cannot be computed (an invalid object named, a domain failure); the value is then 0.
void CalculeValeurDonnee(TFigure& figure, std::string_view texte, std::uint8_t contexte, Reel6& valeur,
                         std::uint16_t& erreur);

// Every val(expression) and val(expression,decimals) item replaced by its value; " *" for
// a value that cannot be computed. A malformed or unreadable item and the rest after it
// stay as typed. bad is set when an item had no value or wrong decimals.
void RemplaceValDansTexte(TFigure& figure, std::string& texte, bool& mauvais);

// The text becomes "\expression;s:scalars;f:functions\" when it compiles; else error is
// the compiler's message and the text only loses a dummy-letter prefix.
void ConvertitExpressionEnFormule(TFigure& figure, std::string& texte, std::uint16_t& erreur);
// The val items' arguments as formula mark-up (';' held as character 255); items inside
// a formula span are put between guillemets.
void ConvertitValEnFormules(TFigure& figure, std::string& texte);
// ConvertitValEnFormules, then the held ';' back.
void PrepareTexteAffichage(TFigure& figure, std::string& texte);

// The plane a X + b Y + c Z + d = 0 of an equation datum, as the left side minus the right
// side at (1,0,0), (0,1,0), (0,0,1) and (0,0,0): a + d, b + d, c + d and d.
struct TEquationPlan {
  TCompiledExpression relation;
  std::array<TCompiledExpression, 4> parties;
  std::array<bool, 4> constantes{};
  std::array<Reel6, 4> valeurs{};
};
// The datum goes into ParametreMessage1. error: 0, or a compiler message; 633 for a
// datum that is not an equation when one is wanted, 658 for one that is not linear.
void AnalyseEquationPlan(TFigure& figure, std::string_view donnee, std::uint8_t contexte, bool equationExigee,
                         TEquationPlan& plan, std::uint16_t& erreur);

}  // namespace trigonel
