#pragma once

// The animations of the free objects (ANIMFIG, ANIMFIGJQFI and ATTEINTPOSITION in trigonel.h):
// the steps they take, declared for the tests that follow them one by one.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "motion/free_object_motion.h"
#include "motion/test_records.h"
#include "record/figure_record.h"

namespace trigonel {

// The steps toward the recorded values.
inline constexpr std::uint8_t kEtapesPositionMax = 50;

// The final positions, one per element of the text, at most 20; an empty text or an empty
// element gives the count 255.
void DecoupePositionsFinales(std::string_view texte, TPositionsFinales& cibles, std::uint8_t& nombre);

// Step k of a schedule toward targets: each moving value takes its k-th position when it has
// one. An object whose values have all run out of positions leaves the moved set.
void AppliquePositionIntermediaire(TFigure& figure, const TPlanMouvement& plan, unsigned k, TEnsemble& deplaces);

using TValeursLibres = std::array<Reel6, kValeursResultatMax>;
// The n positions from the present values to the target values in equal steps, the last one
// on the targets; none for n = 0.
std::vector<TValeursLibres> InterpoleParametresLibres(const TValeursLibres& cibles, const TValeursLibres& presentes,
                                                      std::uint8_t nombre, std::uint8_t etapes);

}  // namespace trigonel
