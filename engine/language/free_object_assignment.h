#pragma once

// The free parameters that put a free object at a wished position or value: the abscissa
// on a segment or line, the angle in radians on a circle, the fraction of an arc or of an
// interval, the affine coordinates in a plane or a polygon, the longitude and latitude in
// degrees on a sphere, the value of a free number. Figure files store these meanings.

#include <array>
#include <cstddef>
#include <cstdint>

#include "record/construction_catalogue.h"
#include "record/expression_messages.h"
#include "record/figure_record.h"

namespace trigonel {

inline constexpr std::uint16_t kObjetPasLibre = message::kPasLibre;  // "L'objet #1 n'est pas libre."
using message::kAffectationImpossible;                            // "L'affectation est impossible."

// (x, y, z) is the position asked for a point; x the value asked for a number. On success
// p1 (p2, p3 by the kind) receive the parameters and erreur is left as it was; on failure
// erreur receives 604 or 605 and the parameters are not to be used. The object is not
// changed; message parameter "#1" holds its name afterwards.
void AffecteObjetLibre(const TFigure& figure, TNumeroObjet n, Reel6 x, Reel6 y, Reel6 z, Reel6& p1, Reel6& p2,
                       Reel6& p3, std::uint16_t& erreur);

// The same with the parameters in order and erreur first set to 0.
inline constexpr std::size_t kValeursLibresMax = 3;
void AffecteObjetLibre(const TFigure& figure, TNumeroObjet n, Reel6 x, Reel6 y, Reel6 z,
                       std::array<Reel6, kValeursLibresMax>& valeurs, std::uint16_t& erreur);

}  // namespace trigonel
