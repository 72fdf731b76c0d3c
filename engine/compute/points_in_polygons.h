#pragma once

// Free points held in convex polygons: the figure's table of their records, the point from
// its parameters (u, v) in the polygon's frame, its random placement after random moves of
// free objects, and the bringing back of a space point into the polygon.

#include <cstdint>

#include "record/figure_record.h"

namespace trigonel {

// A new table with its 100 slots empty, in place of any old one and its records.
void CreeTablePointsPolygone(TBloc<TPointInPolygonTable>& table);
// Frees the records and the table; nothing for a nil table.
void LibereTablePointsPolygone(TBloc<TPointInPolygonTable>& table);
// Slot by slot: the destination's record is freed, and given a copy of the source's when
// the source slot holds one. Nothing for a nil source or destination.
void CopieTablePointsPolygone(const TBloc<TPointInPolygonTable>& source, TBloc<TPointInPolygonTable>& destination);

// A new record in the first empty slot; its slot number, 0 when all 100 are in use.
unsigned AjoutePointPolygone(TFigure& figure, std::uint8_t genre);
// Frees the record of that slot; nothing for slot 0.
void LiberePointPolygone(TFigure& figure, unsigned slot);
// The record of a point in a polygon, through its entry's slot; nullptr when it has none.
TPointInPolygon* LitPointPolygone(TFigure& figure, TNumeroObjet n);
const TPointInPolygon* LitPointPolygone(const TFigure& figure, TNumeroObjet n);

// Values 1-5 of the point (code 182) from its values 4 and 5, or at random during a
// random move of free objects that includes it.
void CalculePointPolygone(TFigure& figure, TNumeroObjet n);
// Moves the point side by side towards the polygon's centroid until it lies inside every
// side plane. The point is not projected onto the polygon's plane.
void RameneDansPolygone(const TFigure& figure, TNumeroObjet n, Reel6& x, Reel6& y, Reel6& z);
// The parameters of a copy of the point once brought back, by the frame of the last
// computation of the point in a polygon n.
void CalculeCoordonneesPolygone(const TFigure& figure, TNumeroObjet n, Reel6 x, Reel6 y, Reel6 z, Reel6& u,
                                Reel6& v);

}  // namespace trigonel
