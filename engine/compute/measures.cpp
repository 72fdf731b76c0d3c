/*
 * Computes the measures of a figure, such as lengths, angles, areas, volumes and coordinates.
 * CalculeMesure wraps the object in a TCalculObjet, picks a computation from its construction
 * code, and that computation reads the parents, then writes its result to value 1, or to values
 * 4-6 when coordinates are displayed. A degenerate parent makes the computation mark the object
 * invalid and return before any result is written. Lengths, areas and volumes are divided by one,
 * two or three powers of the unit factor just before writing.
 */
#include "compute/measures.h"

#include <cmath>

#include "compute/construction_families.h"
#include "compute/function_library.h"
#include "record/invalidity_reasons.h"
#include "compute/object_computation.h"
#include "compute/solid_services.h"
#include "record/solid_slots.h"
#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

using namespace vecteurs;
namespace c = constructions;

// The abscissa of p1 in the line frame (p2, p3): the ratio of the origin-to-point vector to
// the frame's unit vector, read on their first usable component.
void Abscisse(const TCalculObjet& o) {
  TVecteur3 w1, w2;
  CalculeVecteurObjets(o.P(2), o.P(3), w1.x, w1.y, w1.z, o.f);
  CalculeVecteurObjets(o.P(2), o.P(1), w2.x, w2.y, w2.z, o.f);
  // Must precede the division: a ratio read on one component stands for the whole vector only when
  // w1 and w2 are collinear.
  if (!SontColineaires(w1.x, w1.y, w1.z, w2.x, w2.y, w2.z)) return o.Echec(motif::kPointHorsDroite);
  Reel6 abscisse = 0;
  // With w1 = (0, 2, 0) and w2 = (0, 3, 0), x is skipped as null and y gives 3 / 2 = 1.5. If no
  // component of w1 exceeds the threshold, there is no unit to measure with.
  if (std::fabs(w1.x) > SeuilNul)
    abscisse = w2.x / w1.x;
  else if (std::fabs(w1.y) > SeuilNul)
    abscisse = w2.y / w1.y;
  else if (std::fabs(w1.z) > SeuilNul)
    abscisse = w2.z / w1.z;
  else
    return o.Echec(motif::kPointsUtilisesConfondus);
  o.Ecrit(1, abscisse);
}

// The vertex is P2. The dot product of the unit vectors towards P1 and P3 gives an unoriented
// angle, so exchanging P1 and P3 changes nothing.
void Angle(const TCalculObjet& o) {
  TVecteur3 u1, u2;
  if (!o.Unitaire(o.P(2), o.P(1), u1) || !o.Unitaire(o.P(2), o.P(3), u2)) return o.Echec(motif::kPointsConfondus);
  Reel6 angle = CalculeArcCos(Scalaire(u1, u2));
  // The arc cosine is in radians; the object's own unit decides the conversion.
  if (EstEnDegres(o.Entree())) angle = angle * 180 / kPi;
  o.Ecrit(1, angle);
}

void DistancePointPlan(const TCalculObjet& o) {
  TVecteur3 normale;
  Reel6 d = 0;
  if (!o.Plan(2, normale, d)) return o.Echec(motif::kPlanNonValide);
  const TVecteur3 p = o.Point(1);
  // The normal has length 1, so |n . p + d| is already the distance. For the plane z = 3, n = (0,
  // 0, 1) and d = -3: a point at z = 7 gives 4, or 2 with a unit factor of 2.
  o.Ecrit(1, std::fabs(((p.x * normale.x + p.y * normale.y) + p.z * normale.z) + d) / o.Facteur());
}

void DistancePointDroite(const TCalculObjet& o) {
  bool degenere = false;
  const Reel6 d = CalculeDistancePointDroite(o.f, o.P(1), o.P(2), o.P(3), degenere);
  // The distance returned for a degenerate line is 0, which would pass for a point on the line if
  // this test were dropped.
  if (degenere) return o.Echec(motif::kPointsUtilisesConfondus);
  o.Ecrit(1, d / o.Facteur());
}

void AireTriangle(const TCalculObjet& o) {
  TVecteur3 w1, w2;
  CalculeVecteurObjets(o.P(1), o.P(2), w1.x, w1.y, w1.z, o.f);
  CalculeVecteurObjets(o.P(1), o.P(3), w2.x, w2.y, w2.z, o.f);
  const Reel6 facteur = o.Facteur();
  // Half the cross product's length. Perpendicular sides of 3 and 4 give 12 / 2 = 6, or 1.5 with a
  // unit factor of 2. Aligned points give 0 and are no failure.
  o.Ecrit(1, (Norme(Vectoriel(w1, w2)) / 2) / (facteur * facteur));
}

// Coordinates of the point p2 in the frame p1: the one the code asks for into value 1, or
// all three into values 4-6 for the display of coordinates.
void CoordonneesPoint(const TCalculObjet& o, std::uint8_t code) {
  TVecteur3 v;
  DonneCoordonneesDansRepere(o.f, o.P(2), o.P(1), v.x, v.y, v.z);
  switch (code) {
    case c::kAbscissePoint: o.Ecrit(1, v.x); break;
    case c::kOrdonneePoint: o.Ecrit(1, v.y); break;
    case c::kCotePoint: o.Ecrit(1, v.z); break;
    default: o.Ecrit(4, v); break;
  }
}

// The vector expression goes into values 2-4; its components in the frame p1.
void ComposanteVecteur(const TCalculObjet& o, std::uint8_t code) {
  // The evaluation fills the values read just below, so it comes first. On failure it has already
  // marked the object invalid, hence the plain return.
  if (!o.Parametre(1, 2)) return;
  const TVecteur3 vecteur = o.Valeurs(2);
  TVecteur3 v;
  ConvertitEspaceVersRepere(o.f, o.P(1), vecteur.x, vecteur.y, vecteur.z, v.x, v.y, v.z);
  o.Ecrit(1, code == c::kAbscisseVecteur ? v.x : code == c::kOrdonneeVecteur ? v.y : v.z);
}

void PerimetreDePolygone(const TCalculObjet& o) {
  const TConvexSolid* s = LitConvexe(o.f, o.P(1));
  if (s == nullptr) return o.Echec(motif::kNonPrecise);
  o.Ecrit(1, PerimetrePolygone(*s) / o.Facteur());
}

}  // namespace

Reel6 CalculeDistancePointDroite(const TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b,
                                 bool& degenere) {
  TVecteur3 u;
  CalculeVecteurUnitaire(a, b, u.x, u.y, u.z, degenere, figure);
  if (degenere) return 0;
  // Only the first three values of a are read, so a may be a point or a line, whose values 1-3 are
  // one of its points.
  const TVecteur3 v = LitPointObjet(figure, p) - LitPointObjet(figure, a);
  return CalculeDistanceADroite(v.x, v.y, v.z, u.x, u.y, u.z);
}

void CalculeMesure(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  const std::uint8_t code = o.Entree().construction;
  switch (code) {
    case c::kRayonCercle: o.Ecrit(1, LitReelObjet(7, o.P(1), figure) / o.Facteur()); break;
    case c::kAireTriangle: AireTriangle(o); break;
    case c::kDistancePointPlan: DistancePointPlan(o); break;
    case c::kDistancePointDroite: DistancePointDroite(o); break;
    case c::kAbscisseSurDroite: Abscisse(o); break;
    case c::kAngleGeometrique: Angle(o); break;
    case c::kAbscissePoint:
    case c::kOrdonneePoint:
    case c::kCotePoint:
    case c::kAffichageCoordonnees: CoordonneesPoint(o, code); break;
    case c::kAbscisseVecteur:
    case c::kOrdonneeVecteur:
    case c::kCoteVecteur: ComposanteVecteur(o, code); break;
    case c::kAireConvexe: {
      // The solid record is checked before the area is asked for, so a parent without one makes
      // the measure invalid.
      if (LitSolide(figure, o.P(1)) == nullptr) return o.Echec(motif::kNonPrecise);
      const Reel6 facteur = o.Facteur();
      o.Ecrit(1, AireSolide(figure, o.P(1)) / (facteur * facteur));
      break;
    }
    case c::kVolumeSolide: {
      if (LitSolide(figure, o.P(1)) == nullptr) return o.Echec(motif::kNonPrecise);
      const Reel6 facteur = o.Facteur();
      // Dividing by the square and then once more amounts to the cube: a volume of 24 with a
      // factor of 2 gives 24 / 4 = 6, then 3.
      o.Ecrit(1, (VolumeSolide(figure, o.P(1)) / (facteur * facteur)) / facteur);
      break;
    }
    case c::kPerimetrePolygone: PerimetreDePolygone(o); break;
    default: break;
  }
}

}  // namespace trigonel
