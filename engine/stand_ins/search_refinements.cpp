// Stand-ins for the searches by antecedents and by expressions until their unit is built:
// they find nothing and report no error.

#include "motion/search_refinements.h"

namespace trigonel {

void ChercheParAntecedents(TFigure&, std::uint8_t, std::string_view, std::string_view, TEnsemble& trouves,
                           std::uint8_t&) {
  trouves.reset();
}

void ChercheParExpressions(TFigure&, std::uint8_t, std::string_view, std::string_view, std::string_view,
                           TEnsemble& trouves, std::uint8_t&) {
  trouves.reset();
}

}  // namespace trigonel
