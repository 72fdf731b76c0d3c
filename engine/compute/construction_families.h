#pragma once

// The family computations that the recomputation dispatches to. Each takes the figure and
// the object number and writes only the object's own values, nonvalide and motif.

#include "record/figure_record.h"

namespace trigonel {

// Points (every object of genre 1).
void CalculePoint(TFigure& figure, TNumeroObjet n);
// A free point held in a convex polygon (code 182).
void CalculePointPolygone(TFigure& figure, TNumeroObjet n);

// Lines, curves and the arc, circles, polygons.
void CalculeObjetsParticuliers(TFigure& figure, TNumeroObjet n);
// The cases of the recomputation's own switch, by group.
void CalculePlan(TFigure& figure, TNumeroObjet n);
void CalculeRepereUniteVecteur(TFigure& figure, TNumeroObjet n);
void CalculeNombreLibreOuSuite(TFigure& figure, TNumeroObjet n);
void CalculeTransformation(TFigure& figure, TNumeroObjet n);
void CalculeMesure(TFigure& figure, TNumeroObjet n);
void CalculeAffichage(TFigure& figure, TNumeroObjet n);
void CalculeCommande(TFigure& figure, TNumeroObjet n);
void CalculeSolideObjet(TFigure& figure, TNumeroObjet n);
// The locus of a point as its pilot runs over its interval (code 58).
void ConstruitLieu(TFigure& figure, TNumeroObjet n);

}  // namespace trigonel
