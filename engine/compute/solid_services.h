#pragma once

// What the constructions of lines, circles, polygons and solids ask of the solid records
// of the drawing subsystem: each builds the record of object n from its values and parents,
// or marks it invalid with a reason of its own.

#include "model/figure_record.h"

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

}  // namespace trigonel
