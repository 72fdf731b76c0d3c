#pragma once

// The builders of the drawing models, one an object type. Each fills the freshly allocated
// model of object n from the object's values or solid record, cut to the model cube and the
// limiting convex, and sets nonDessine when nothing of the object is to be drawn (the
// dispatcher then drops the model).

#include "draw/drawing_models.h"
#include "record/figure_record.h"

namespace trigonel {

void ModelisePoint(TFigure& figure, TNumeroObjet n, TModelePoint& modele, bool& nonDessine);
void ModeliseSegment(TFigure& figure, TNumeroObjet n, TModeleSegment& modele, bool& nonDessine);
void ModeliseDroite(TFigure& figure, TNumeroObjet n, TModeleSegment& modele, bool& nonDessine);
void ModeliseDemiDroite(TFigure& figure, TNumeroObjet n, TModeleSegment& modele, bool& nonDessine);
void ModeliseCourbe(TFigure& figure, TNumeroObjet n, TModeleListePoints& modele, bool& nonDessine);
void ModeliseDroiteGraduee(TFigure& figure, TNumeroObjet n, TModeleDroiteGraduee& modele, bool& nonDessine);

// Faceted objects always keep their model, even when every edge is cut away.
void ModelisePolyedre(TFigure& figure, TNumeroObjet n, TModeleFacettes& modele, bool& nonDessine);
void ModelisePatron(TFigure& figure, TNumeroObjet n, TModeleFacettes& modele, bool& nonDessine);

void ModeliseRevolution(TFigure& figure, TNumeroObjet n, TModeleRevolution& modele, bool& nonDessine);

void ModeliseCercle(TFigure& figure, TNumeroObjet n, TModeleListePoints& modele, bool& nonDessine);
void ModeliseArc(TFigure& figure, TNumeroObjet n, TModeleListePoints& modele, bool& nonDessine);
void ModeliseSphere(TFigure& figure, TNumeroObjet n, TModeleSphere& modele, bool& nonDessine);

}  // namespace trigonel
