#pragma once

// The cut of a model's straight pieces to the model cube [-s, s]^3 of the view and to the
// object's limiting convex, and the tests that the point builders share with it.

#include "record/figure_record.h"
#include "record/object_entries.h"

namespace trigonel {

// The model integers of a figure point (each coordinate held within 16 bits).
TPointModele PointEnModele(Reel6 x, Reel6 y, Reel6 z, const TFigure& figure);
TLocusPoint PointTraitEnModele(Reel6 x, Reel6 y, Reel6 z, bool nouveauTrait, const TFigure& figure);

// None of the three lies outside [-s, s] (tested x, then y, then z).
bool EstDansCubeModele(Reel6 x, Reel6 y, Reel6 z, const TFigure& figure);
// 1, 2 or 3: the component of largest absolute value; ties go to b over a, and to a or b
// over c.
int AxeDominant(Reel6 a, Reel6 b, Reel6 c);

// The limiting convex of the entry when it has one and that object is valid, else 0.
TNumeroObjet ConvexeLimitant(const TFigure& figure, const TObjectEntry& e);
// A point of a circle, curve or mark is kept: in the cube, and inside the convex when the
// convex is not 0 (the caller passes ConvexeLimitant).
bool EstPointRetenu(const TFigure& figure, Reel6 x, Reel6 y, Reel6 z, TNumeroObjet convexe);

// Cuts P1P2 to the cube, then to the solid of the limiting convex when it is not 0 and
// valid, and writes what is left as model integers; vide when nothing is left (the ends are
// then not written). The ends may come out exchanged.
void CoupeSegmentModele(TFigure& figure, Reel6 x1, Reel6 y1, Reel6 z1, Reel6 x2, Reel6 y2, Reel6 z2,
                        TNumeroObjet convexe, TPointModele& debut, TPointModele& fin, bool& vide);

}  // namespace trigonel
