#pragma once

// Construction geometry: barycentres, coincidence, the intersections of a line with a
// circle or a sphere and of two circles, the centres and circles of a triangle, the point
// of a plane by its two coordinates; rotations, and the routines that apply a
// transformation and convert between space and frame coordinates.
//
// The routines that take an object number write that object's values, or mark it invalid
// with a reason and leave its values as they were.

#include <cstdint>

#include "record/reel.h"
#include "record/figure_record.h"

namespace trigonel {

// A three-vector of the computation: the same record as the points of solids.
using TVecteur3 = TPointSolide;

// Values k, k+1, k+2 of object n.
TVecteur3 LitTroisReels(const TFigure& figure, TNumeroObjet n, unsigned k);
// Values 1-3 of object n: a point, or the point of a line.
inline TVecteur3 LitPointObjet(const TFigure& figure, TNumeroObjet n) { return LitTroisReels(figure, n, 1); }

// Value k of object n := x; nothing when k lies outside the object's run.
void EcritReelObjet(TFigure& figure, TNumeroObjet n, unsigned k, Reel6 x);
void EcritPointObjet(TFigure& figure, TNumeroObjet n, const TVecteur3& p);
// The object cannot be built in the present configuration, for that reason.
void MarqueNonValide(TFigure& figure, TNumeroObjet n, std::uint16_t motif);

// What the solid record of a circle holds: centre, unit normal, plane constant (n.X + d = 0
// on the plane), radius, the radius vector e1 to the circle's point (values 8-10) and
// e2 = n x e1. The record is filled from the circle's values after each valid computation,
// so it is read here from those values.
struct TCercleSolide {
  TVecteur3 centre;
  TVecteur3 normale;
  Reel6 d = 0;
  Reel6 rayon = 0;
  TVecteur3 e1;
  TVecteur3 e2;
};
TCercleSolide LitCercleSolide(const TFigure& figure, TNumeroObjet cercle);

// What the solid record of a sphere holds: its values 1-3 and 4.
struct TSphereSolide {
  TVecteur3 centre;
  Reel6 rayon = 0;
};
TSphereSolide LitSphereSolide(const TFigure& figure, TNumeroObjet sphere);

// The vectors ab and ac are collinear.
bool AlignesTroisPoints(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet c);

// Values 1-3 of the object := the weighted mean of the points; the weights must not sum to 0.
void CalculeBarycentreDeux(TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet objet, Reel6 ka, Reel6 kb);
void CalculeBarycentreTrois(TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet c, TNumeroObjet objet,
                            Reel6 ka, Reel6 kb, Reel6 kc);

bool SontConfondus(const TFigure& figure, TNumeroObjet a, TNumeroObjet b);

// Points of two-point intersections: solution 1 or 2 by the object's first-solution bit, or
// the point other than a given one.
void CalculeIntersectionDroiteCercle(TFigure& figure, TNumeroObjet objet);
void CalculeAutreIntersectionDroiteCercle(TFigure& figure, TNumeroObjet objet);
void CalculeIntersectionCercles(TFigure& figure, TNumeroObjet objet);
void CalculeAutreIntersectionCercles(TFigure& figure, TNumeroObjet objet);
void CalculeIntersectionDroiteSphere(TFigure& figure, TNumeroObjet objet);
void CalculeAutreIntersectionDroiteSphere(TFigure& figure, TNumeroObjet objet);

// Circumcentre and orthocentre (points), circumscribed and inscribed circles of the triangle
// of parents 1-3.
void CalculeCentreTriangle(TFigure& figure, TNumeroObjet objet);

// The point of the plane (p, a, b) by the object's values 4 and 5: three points, or a
// plane p when a is 0.
void CalculePointDansPlan(TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b, TNumeroObjet objet);

// Values 1-12 of the object := the rotation by (c, s) about the line through its parent 1
// with the unit direction u.
void RemplitRotation(TFigure& figure, Reel6 c, Reel6 s, Reel6 ux, Reel6 uy, Reel6 uz, TNumeroObjet objet);
// The angle is in degrees when the object's angles are.
void CalculeRotation(TFigure& figure, TNumeroObjet objet, Reel6 angle, Reel6 ux, Reel6 uy, Reel6 uz);

// Image of a point, or of a vector (linear part), by the transformation object t.
void TransformePoint(const TFigure& figure, TNumeroObjet t, Reel6 x, Reel6 y, Reel6 z, Reel6& xp, Reel6& yp,
                     Reel6& zp);
void TransformeVecteur(const TFigure& figure, TNumeroObjet t, Reel6 x, Reel6 y, Reel6 z, Reel6& xp, Reel6& yp,
                       Reel6& zp);

// Frame r: 1 is the space's own frame, for which every conversion copies its input.
// Components of the space vector on the frame's vectors; when those are dependent, u, v, w
// keep what they held.
void ConvertitEspaceVersRepere(const TFigure& figure, TNumeroObjet r, Reel6 x, Reel6 y, Reel6 z, Reel6& u, Reel6& v,
                               Reel6& w);
void ConvertitVecteurRepereVersEspace(const TFigure& figure, TNumeroObjet r, Reel6 u, Reel6 v, Reel6 w, Reel6& x,
                                      Reel6& y, Reel6& z);
void ConvertitRepereVersEspace(const TFigure& figure, TNumeroObjet r, Reel6 u, Reel6 v, Reel6 w, Reel6& x, Reel6& y,
                               Reel6& z);
void DonneCoordonneesDansRepere(const TFigure& figure, TNumeroObjet p, TNumeroObjet r, Reel6& u, Reel6& v, Reel6& w);

}  // namespace trigonel
