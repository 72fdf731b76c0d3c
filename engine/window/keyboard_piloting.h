#pragma once

// The active free object of a figure (the pilot), the objects that move with it, its
// keyboard steps, the keyboard rotation step, and the report of movements to the window and
// to the figures that import them.

#include <cstdint>

#include "language/pilot_marks.h"
#include "record/figure_record.h"

namespace trigonel {

// The object becomes the active free object, its followers are marked and the direction
// bytes reset; an invalid or unknown object is refused and nothing changes.
void ChoisitObjetPilote(TFigure& figure, TNumeroObjet objet);

// Recomputes the marked objects from the pilot on, in ascending order, curves last: a curve
// is recomputed when it is marked or when its limiting convex is.
void RecalculeObjetsLiesAuPilote(TFigure& figure);

// The keyboard step of the free object (its last value) in the units of the parameter that
// piloting changes.
Reel6 PasPilotageObjet(const TFigure& figure, TNumeroObjet objet);

// One keyboard step of the pilot in a direction 2..7 (up, down, right, left, Page Up, Page
// Down). False, with nothing changed, without a valid pilot or when its bounds refuse the
// step; else the figure is updated and the movement exported.
bool PiloteClavier(TFigure& figure, std::uint8_t direction);

// The pilot's step times the factor, kept whole for the integer kinds; false when there is no
// pilot, its step is fixed, the new step leaves [1e-6, 1e6] or stays as it was.
bool ChangePasPilotage(TFigure& figure, Reel6 facteur);

// Ctrl '+' (246) and Ctrl '-' (247): the rotation step one rung up or down its ladder, a step
// off the ladder back to 5 degrees. Always true.
bool ChangePasRotationClavier(TFigure& figure, std::uint8_t touche);

// Every other free point in space that sticks to one of the moved objects and does not sit
// on it yet is put on it with its dependants, and joins the moved objects; one that cannot
// reach its target keeps its place.
void PropageCollages(TFigure& figure, TEnsemble& deplaces);

}  // namespace trigonel
