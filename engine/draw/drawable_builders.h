#pragma once

// The builders of the drawables: the screen form of one object's model for the present view,
// its strokes cut where the occluders of the view hide them, and the texts of point labels
// and displays; and the screen forms of the recorded traces.

#include "draw/drawables.h"
#include "draw/drawing_models.h"
#include "draw/trace_records.h"
#include "record/figure_record.h"
#include "record/object_entries.h"

namespace trigonel {

// Replaces the object's drawable by a new one for the present view, or by none. An object
// that is not of a drawable construction keeps what it had.
void ConstruitDessinObjet(TFigure& figure, TNumeroObjet n);

// One builder an object type, each filling the freshly allocated drawable of object n; the
// point, sphere and display builders set abandon when the object is not to be drawn.
void ConstruitDessinPoint(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);
void ConstruitDessinSegment(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);
void ConstruitDessinDroiteGraduee(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);
void ConstruitDessinCourbe(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);
void ConstruitDessinAffichage(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);
void ConstruitDessinPolyedre(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);
void ConstruitDessinPatron(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);
void ConstruitDessinSphere(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);
void ConstruitDessinRevolution(TFigure& figure, TNumeroObjet n, TDrawable& dessin, bool& abandon);

// The hidden parts of the strokes of the drawables of solids.
void DecoupeAretesPolyedre(TFigure& figure, TNumeroObjet n, TDessinFacettes& dessin);
void DecoupeAretesPatron(TFigure& figure, TNumeroObjet n, TDessinFacettes& dessin);
void CacheHachuresSphere(TFigure& figure, TNumeroObjet n, TDessinSphere& dessin);
void ConstruitPartiesRevolution(TFigure& figure, TNumeroObjet n, TDessinRevolution& dessin);

// The chords of a hatched disc, each cut by the occluders other than the disc itself.
void DecoupeHachuresDisque(const TFigure& figure, TNumeroObjet n, const TModeleListePoints& modele,
                           TDessinPolyligne& dessin);

// The model points packed into screen points: a point starts a stroke where its model point
// does and wherever it or the point before it is hidden, so that every stroke is all visible
// or all hidden.
void EmpaquetteCourbe(const TFigure& figure, const TPointsModele& modele, TPointsDessin& points);

// Pieces the builders share. The object's style and the drawable kind at the head.
void EcritEnteteDessin(const TFigure& figure, TNumeroObjet n, std::uint8_t genre, TDrawable& dessin);
// The real screen position of a model point, with its eighths of a
// pixel kept for packing.
Reel6 ProjetteReelX(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z);
Reel6 ProjetteReelY(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z);
void EmpaquettePoint(const TFigure& figure, const TLocusPoint& p, bool nouveauTrait, bool cache, TPackedPoint& q);
// AB cut by the occluders but the one at that list position (0 skips none), or wholly hidden.
void DecoupeTrait(const TFigure& figure, const TPointModele& a, const TPointModele& b, unsigned positionSautee,
                  bool entierementCache, THiddenParts& parties);
// Every line of the block cut by the occluders but the one at that position.
void DecoupeHachures(const TFigure& figure, const THatchBlock& bloc, unsigned positionSautee, THatchStrokes& traits);

// The screen forms of every element of every trace record, after a change of view or of the
// occluders; of the newest element of each record that has one, after a move.
void ProjetteTraces(TFigure& figure);
void ProjetteDernieresTraces(TFigure& figure);
void ConstruitDessinTraceCourbe(const TFigure& figure, TNumeroObjet n, TTraceCurve& courbe);
void ConstruitDessinTracePolygone(const TFigure& figure, TNumeroObjet n, TTracePolygon& polygone);

}  // namespace trigonel
