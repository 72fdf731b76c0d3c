#pragma once

// The rollback stack: full backups of figure records around edits that may fail half-way.
// Each push is matched by exactly one restore or drop of the same caller, innermost first.
// The stack is shared by all figures and holds no figure pointer: a caller restores only the
// figure it pushed.

#include <cstddef>

#include "record/figure_record.h"

namespace trigonel {

// Drops every backup; the start of the creation unit.
void VidePileSauvegardes();

// Pushes a byte copy of the record with copies of the blocks it owns (locus points, solid
// and point-in-polygon tables with their records, comment, deferred paragraph). The kept text of a failed load is not copied: the backup neither owns
// nor follows it. The stack has no fixed depth, so no held backup is ever dropped by a push.
void EmpileFigure(TFigure& figure);
// Puts the figure back as it was at the top backup and drops that backup; nothing when the
// stack is empty. The figure keeps its own blocks, whose contents are put back.
void RestaureFigure(TFigure& figure);
// Drops the top backup; nothing when the stack is empty.
void OublieFigure();

// The record of the top backup, nil when the stack is empty; it stays the stack's.
TFigure* SauvegardeDuSommet();

std::size_t NombreSauvegardes();

}  // namespace trigonel
