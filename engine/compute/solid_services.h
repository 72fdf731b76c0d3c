#pragma once

// What the computation asks of the solids layer, which defines these functions: the
// constructions of lines, circles, polygons and solids build the record of object n from
// its values and parents, or mark it invalid with a reason of its own; curves, loci and
// measures ask whether a point is inside a solid and what its measures are.

#include "record/figure_record.h"
#include "record/reel.h"

namespace trigonel {

// Polygons and polyhedra (sections, images, hulls, regular polygons, prisms, pyramids).
void CalculeSolide(TFigure& figure, TNumeroObjet n);
void CalculeSolideCercle(TFigure& figure, TNumeroObjet n);
void CalculeSolideSphere(TFigure& figure, TNumeroObjet n);
// Cylinders, cones and truncated cones.
void CalculeSolideRevolution(TFigure& figure, TNumeroObjet n);
// The net of a polyhedron.
void CalculePatron(TFigure& figure, TNumeroObjet n);
// The part of a sphere on one side of a plane.
void CalculeSolideCalotte(TFigure& figure, TNumeroObjet n);

// The point lies inside the object's solid; false for a kind without an inside and for an
// object without a record.
bool InterieurSolide(const TFigure& figure, TNumeroObjet objet, Reel6 x, Reel6 y, Reel6 z);
// Area and volume of the object's solid in figure units; 0 for a kind without one.
Reel6 AireSolide(const TFigure& figure, TNumeroObjet objet);
Reel6 VolumeSolide(const TFigure& figure, TNumeroObjet objet);
// The perimeter of a polygon's convex record.
Reel6 PerimetrePolygone(const TConvexSolid& solide);

}  // namespace trigonel
