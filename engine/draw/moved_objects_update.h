#pragma once

// The update of a figure after free objects moved (dragging, piloting, animation, agitation,
// the clock, command timers): only the moved objects and what depends on them are recomputed
// and rebuilt, unless a moved solid changes what hides what. Also the free parameters of
// objects as one flat list of reals, and the toggle of thick lines.

#include <cstdint>
#include <span>

#include "record/figure_record.h"

namespace trigonel {

// The caller's list holds this many values.
inline constexpr std::size_t kParametresLibresMax = 40;
// An update stops taking objects once this many values are used.
inline constexpr std::size_t kParametresLibresSeuil = 39;

// Recomputes the moved objects, their dependants and the displays whose text reads values,
// rebuilds their models and drawables (all of them when the occluders or the isolated plane
// changed) and repaints; marks the figure modified. Nothing for an empty set.
void MetAJourApresDeplacement(TFigure& figure, TEnsemble objets);
// Writes the values, in object order, into the free parameters of the set's free objects;
// then the update after a move when asked to redraw, else only the recomputation.
void EcritParametresLibres(TFigure& figure, const TEnsemble& objets, std::span<const Reel6> valeurs, bool redessine);
// The reverse: the free parameters into the list, and how many were written.
void LitParametresLibres(const TFigure& figure, const TEnsemble& objets, std::span<Reel6> valeurs,
                         std::uint8_t& nombre);
void BasculeTraitsEpais(TFigure& figure);

}  // namespace trigonel
