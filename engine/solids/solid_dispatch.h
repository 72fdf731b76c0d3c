#pragma once

// The operations of the solids, dispatched on their kind byte: over the occluders of the
// view (prepare, point hidden, hidden parts of a segment, in model units), and for one
// object's own solid (inside, section of a segment, area and volume, in figure units; the
// last three are among the solid services that the computation calls).

#include "compute/solid_services.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "solids/hidden_parts.h"

namespace trigonel {

// Lists the view's occluders (the valid, drawn and filled solids whose drawing is not
// limited to a valid convex, by increasing object number) and prepares each for the view;
// none in wire-frame mode or while a plane is isolated.
void PrepareSolides(TFigure& figure);

// The place of the slot in the occluder list, searched from its end; 0 when it is not there.
unsigned PositionOccultant(const TFigure& figure, unsigned slot);

bool CacheParSolides(const TFigure& figure, const TPointModele& point);
// The same over the occluders but the one at that list position (0 skips none).
bool CacheParAutresSolides(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z, unsigned positionSautee);

// The hidden intervals of an initialised segment behind the occluders but the one at that
// list position, until the segment is decided.
void DecoupeIntervallesParSolides(const TFigure& figure, THiddenIntervals& intervalles, unsigned positionSautee);
// The visible and hidden pieces of AB behind every occluder, on the screen.
void DecoupeParSolides(const TFigure& figure, const TPointModele& a, const TPointModele& b, THiddenParts& parties);

// P1P2 (figure units) becomes its part inside the object's solid, or vide is set; a net, or
// an object without a solid, leaves both as they are.
void IntersectionSolide(TFigure& figure, TNumeroObjet objet, Reel6& x1, Reel6& y1, Reel6& z1, Reel6& x2,
                        Reel6& y2, Reel6& z2, bool& vide);

}  // namespace trigonel
