#pragma once

// Deleting and protecting sets of objects: a deleted object takes its dependants with it,
// its runs leave the shared tables and every object above it moves down one number, so that
// objects stay numbered 1..nbObjets without gaps.

#include <cstdint>

#include "draw/object_dependants.h"
#include "language/figure_commands.h"
#include "record/figure_record.h"

namespace trigonel {

inline constexpr std::uint16_t kSuppressionObjetProtege = 573;

// Adds to the set every user object built on it, in one ascending pass; false, with message
// 573 shown and the set as it was extended so far, when such an object is protected. The
// objects of the set itself are not checked.
bool EtendSuppressionAuxDependants(TFigure& figure, TEnsemble& objets);

// Deletes the single user object n, which no remaining object may depend on: every
// reference to it is cleared, its runs are released and the objects above it move down.
void SupprimeObjet(TFigure& figure, TNumeroObjet n);

// Figure-menu command 140: the set and its dependants, after an undo snapshot. False when the
// set is empty, when a protected dependant refuses it, or when no snapshot could be stored;
// nothing is deleted then.
bool SupprimeObjetsEnsemble(TFigure& figure, const TEnsemble& objets);

// Figure-menu commands 146 (protect) and 159 (unprotect), after an undo snapshot; false for
// an empty set.
bool ProtegeObjetsEnsemble(TFigure& figure, const TEnsemble& objets, bool protege);

// The figure-text deletion: the set and its dependants, without protection check, undo
// snapshot or redraw.
void SupprimeObjetsListe(TFigure& figure, const TEnsemble& objets);

}  // namespace trigonel
