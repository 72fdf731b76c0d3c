/*
 * Computes points, triangle circles, rotations and frame conversions from the reals stored in the
 * figure's objects. A construction routine reads its parents' values into plain three-vectors,
 * then writes the result into the object's own reals or, when the configuration does not allow
 * one, marks the object invalid with a reason. Parents must already hold current values, since
 * nothing here recomputes them. Geometric tests use a tolerance rather than strict equality, so a
 * tangency or coincidence survives small rounding errors. The conversion routines leave the figure
 * untouched and return their results by reference.
 */
#include "compute/construction_geometry.h"

#include <cmath>

#include "record/invalidity_reasons.h"
#include "compute/vector_algebra.h"
#include "compute/vector_arithmetic.h"
#include "record/construction_catalogue.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

using namespace vecteurs;

// The unit direction of the line of parents 1 and 2 (two points, or a line and 0).
bool DirectionDroite(const TFigure& f, TNumeroObjet objet, TVecteur3& u) {
  // Callers must test the result before using u: a degenerate pair of parents gives no usable
  // direction.
  bool degenere = false;
  CalculeVecteurUnitaire(LitParentObjet1(objet, f), LitParentObjet2(objet, f), u.x, u.y, u.z, degenere, f);
  return !degenere;
}

// Both conditions are needed: the distance to the centre alone would accept any point of the
// sphere around the circle.
bool SurCercle(const TCercleSolide& c, const TVecteur3& p) {
  return std::fabs(Scalaire(c.normale, p) + c.d) <= SeuilConfondus &&
         std::fabs(Norme(p - c.centre) - c.rayon) <= SeuilConfondus;
}

// Compares directions only: p is accepted when the vector from a to p is collinear with u.
bool SurDroite(const TVecteur3& a, const TVecteur3& u, const TVecteur3& p) {
  const TVecteur3 w = p - a;
  return SontColineaires(w.x, w.y, w.z, u.x, u.y, u.z);
}

// A negative discriminant within the tolerance counts as a tangent.
bool RacineDiscriminant(Reel6 disc, Reel6& racine) {
  if (disc < 0) {
    // On failure racine keeps what it held, so callers must leave before reading it.
    if (disc < -SeuilConfondus) return false;
    disc = 0;
  }
  racine = std::sqrt(disc);
  return true;
}

}  // namespace

TVecteur3 LitTroisReels(const TFigure& figure, TNumeroObjet n, unsigned k) {
  return {LitReelObjet(k, n, figure), LitReelObjet(k + 1, n, figure), LitReelObjet(k + 2, n, figure)};
}

// k counts from 1, so value k sits at indiceReels + k - 1: a run starting at 40 has its value 3 at
// index 42. The second test keeps a bad run start from reaching outside the value table.
void EcritReelObjet(TFigure& figure, TNumeroObjet n, unsigned k, Reel6 x) {
  const TObjectEntry& e = figure.EntreesObjets[n];
  if (k < 1 || k > e.nbReels) return;
  const std::size_t i = static_cast<std::size_t>(e.indiceReels) + k - 1;
  if (i >= 1 && i <= kReelsMax) figure.ValeursObjets[i] = x;
}

void EcritPointObjet(TFigure& figure, TNumeroObjet n, const TVecteur3& p) {
  EcritReelObjet(figure, n, 1, p.x);
  EcritReelObjet(figure, n, 2, p.y);
  EcritReelObjet(figure, n, 3, p.z);
}

// Returns nothing, which lets callers write "return MarqueNonValide(...)" to mark the object and
// stop in one statement.
void MarqueNonValide(TFigure& figure, TNumeroObjet n, std::uint16_t motif) {
  TObjectEntry& e = figure.EntreesObjets[n];
  e.nonvalide = 1;
  e.motif = motif;
}

TCercleSolide LitCercleSolide(const TFigure& figure, TNumeroObjet cercle) {
  TCercleSolide c;
  c.centre = LitTroisReels(figure, cercle, 1);
  c.normale = LitTroisReels(figure, cercle, 4);
  c.rayon = LitReelObjet(7, cercle, figure);
  // Obtained by putting the centre into n.X + d = 0; it is only a true signed offset because the
  // normal has unit length.
  c.d = -Scalaire(c.normale, c.centre);
  c.e1 = LitTroisReels(figure, cercle, 8) - c.centre;
  // e1 lies in the circle's plane with length equal to the radius, so e2 is the same radius vector
  // turned a quarter turn about the normal.
  c.e2 = Vectoriel(c.normale, c.e1);
  return c;
}

TSphereSolide LitSphereSolide(const TFigure& figure, TNumeroObjet sphere) {
  return {LitTroisReels(figure, sphere, 1), LitReelObjet(4, sphere, figure)};
}

bool AlignesTroisPoints(const TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet c) {
  const TVecteur3 pa = LitPointObjet(figure, a);
  const TVecteur3 ab = LitPointObjet(figure, b) - pa;
  const TVecteur3 ac = LitPointObjet(figure, c) - pa;
  return SontColineaires(ab.x, ab.y, ab.z, ac.x, ac.y, ac.z);
}

void CalculeBarycentreDeux(TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet objet, Reel6 ka,
                           Reel6 kb) {
  // Handles one coordinate at a time, dividing by the sum of the weights: abscissas 0 and 4 with
  // weights 1 and 3 give 12 / 4 = 3.
  for (unsigned k = 1; k <= 3; ++k)
    EcritReelObjet(figure, objet, k,
                   (LitReelObjet(k, a, figure) * ka + LitReelObjet(k, b, figure) * kb) / (ka + kb));
}

void CalculeBarycentreTrois(TFigure& figure, TNumeroObjet a, TNumeroObjet b, TNumeroObjet c, TNumeroObjet objet,
                            Reel6 ka, Reel6 kb, Reel6 kc) {
  for (unsigned k = 1; k <= 3; ++k)
    EcritReelObjet(figure, objet, k,
                   (LitReelObjet(k, a, figure) * ka + LitReelObjet(k, b, figure) * kb +
                    LitReelObjet(k, c, figure) * kc) /
                       ((ka + kb) + kc));
}

// Strict comparison: a distance exactly equal to the threshold counts as distinct.
bool SontConfondus(const TFigure& figure, TNumeroObjet a, TNumeroObjet b) {
  return CalculeDistanceObjets(a, b, figure) < SeuilConfondus;
}

// Separates a line that crosses the circle's plane from one parallel to it. The first case has at
// most one solution, the second is a quadratic along the line.
void CalculeIntersectionDroiteCercle(TFigure& figure, TNumeroObjet objet) {
  TVecteur3 u;
  if (!DirectionDroite(figure, objet, u)) return MarqueNonValide(figure, objet, motif::kPointsUtilisesConfondus);
  const TVecteur3 a = LitPointObjet(figure, LitParentObjet1(objet, figure));
  const TCercleSolide c = LitCercleSolide(figure, LitParentObjet3(objet, figure));
  const bool premier = EstPremiereSolution(figure.EntreesObjets[objet]);
  // Both vectors are unit, so k is the sine of the angle between line and plane. Near 0 the
  // division below would blow up, hence the separate branch.
  const Reel6 k = Scalaire(u, c.normale);
  if (std::fabs(k) > SeuilConfondus) {
    // The line crosses the circle's plane at one point only.
    const Reel6 t = -(Scalaire(c.normale, a) + c.d) / k;
    const TVecteur3 m = a + t * u;
    // m is already in the circle's plane, so its distance to the centre is the only thing left to
    // check.
    if (std::fabs(Norme(c.centre - m) - c.rayon) > SeuilConfondus)
      return MarqueNonValide(figure, objet, motif::kDroiteCercleNonSecants);
    // Solution 1 takes the single point; solution 2 has nothing to hold and becomes invalid.
    if (!premier) return MarqueNonValide(figure, objet, motif::kDroiteCercleSecantsEnUnPoint);
    return EcritPointObjet(figure, objet, m);
  }
  // A parallel line can meet the circle only if it lies in the circle's plane, which testing one
  // of its points settles.
  if (std::fabs(Scalaire(c.normale, a) + c.d) > SeuilConfondus)
    return MarqueNonValide(figure, objet, motif::kDroiteCercleNonSecants);
  const TVecteur3 w = a - c.centre;
  // With a unit u, |w + t u| = r becomes t² + 2bt + |w|² - r² = 0, so t = -b ± root. For a at -5
  // on an axis, the centre at 0 and r = 3: b = -5, the discriminant is 25 + 9 - 25 = 9, and t = 8
  // or 2 gives the points 3 and -3.
  const Reel6 b = Scalaire(u, w);
  Reel6 racine = 0;
  if (!RacineDiscriminant(b * b + c.rayon * c.rayon - Scalaire(w, w), racine))
    return MarqueNonValide(figure, objet, motif::kDroiteCercleNonSecants);
  // Solution 1 is the one farther along u, so exchanging the two points that define the line
  // exchanges the solutions.
  EcritPointObjet(figure, objet, a + (premier ? -b + racine : -b - racine) * u);
}

// Needs no discriminant: the known point p is reflected across the plane through the centre
// perpendicular to the line. On a tangent line the result is p itself.
void CalculeAutreIntersectionDroiteCercle(TFigure& figure, TNumeroObjet objet) {
  TVecteur3 u;
  if (!DirectionDroite(figure, objet, u)) return MarqueNonValide(figure, objet, motif::kPointsUtilisesConfondus);
  const TVecteur3 a = LitPointObjet(figure, LitParentObjet1(objet, figure));
  const TCercleSolide c = LitCercleSolide(figure, LitParentObjet3(objet, figure));
  const TVecteur3 p = LitPointObjet(figure, LitParentObjet4(objet, figure));
  // The known point can leave the line or the circle when the figure changes; reflecting it then
  // would give a point on neither.
  if (!SurDroite(a, u, p) || !SurCercle(c, p))
    return MarqueNonValide(figure, objet, motif::kPremierPointHorsIntersection);
  if (std::fabs(Scalaire(u, c.normale)) > SeuilConfondus)
    return MarqueNonValide(figure, objet, motif::kDroiteCercleSecantsEnUnPoint);
  // Twice the signed distance along u from p back to the foot of the centre: p at 3 and the centre
  // at 0 give t = -6, hence the point -3.
  const Reel6 t = -2 * (Scalaire(u, p) - Scalaire(u, c.centre));
  EcritPointObjet(figure, objet, p + t * u);
}

void CalculeIntersectionDroiteSphere(TFigure& figure, TNumeroObjet objet) {
  TVecteur3 u;
  if (!DirectionDroite(figure, objet, u)) return MarqueNonValide(figure, objet, motif::kPointsUtilisesConfondus);
  const TVecteur3 a = LitPointObjet(figure, LitParentObjet1(objet, figure));
  const TSphereSolide s = LitSphereSolide(figure, LitParentObjet3(objet, figure));
  // Runs from a to the centre, the reverse of w in the circle case, so the roots here are b ± root
  // instead of -b ± root.
  const TVecteur3 w = s.centre - a;
  const Reel6 b = Scalaire(u, w);
  Reel6 racine = 0;
  if (!RacineDiscriminant(b * b + s.rayon * s.rayon - Scalaire(w, w), racine))
    return MarqueNonValide(figure, objet, motif::kDroiteSphereNonSecantes);
  const bool premier = EstPremiereSolution(figure.EntreesObjets[objet]);
  EcritPointObjet(figure, objet, a + (premier ? b + racine : b - racine) * u);
}

void CalculeAutreIntersectionDroiteSphere(TFigure& figure, TNumeroObjet objet) {
  TVecteur3 u;
  if (!DirectionDroite(figure, objet, u)) return MarqueNonValide(figure, objet, motif::kPointsUtilisesConfondus);
  const TVecteur3 a = LitPointObjet(figure, LitParentObjet1(objet, figure));
  const TSphereSolide s = LitSphereSolide(figure, LitParentObjet3(objet, figure));
  const TVecteur3 p = LitPointObjet(figure, LitParentObjet4(objet, figure));
  if (!SurDroite(a, u, p) || std::fabs(Norme(p - s.centre) - s.rayon) > SeuilConfondus)
    return MarqueNonValide(figure, objet, motif::kPremierPointHorsIntersection);
  // Same reflection as for the circle, but a sphere has no plane to test first.
  EcritPointObjet(figure, objet, p - 2 * Scalaire(u, p - s.centre) * u);
}

// Reflects the known point p along v, a unit vector chosen so that the mirror plane through the
// first centre also contains the second centre. The image therefore stays on both circles.
void CalculeAutreIntersectionCercles(TFigure& figure, TNumeroObjet objet) {
  const TCercleSolide c1 = LitCercleSolide(figure, LitParentObjet1(objet, figure));
  const TCercleSolide c2 = LitCercleSolide(figure, LitParentObjet2(objet, figure));
  const TVecteur3 p = LitPointObjet(figure, LitParentObjet3(objet, figure));
  if (!SurCercle(c1, p) || !SurCercle(c2, p))
    return MarqueNonValide(figure, objet, motif::kPremierPointHorsIntersection);
  // p is already known to lie on both circles, so parallel planes met below are one and the same
  // plane.
  const TVecteur3 w = c2.centre - c1.centre;
  TVecteur3 v = Vectoriel(c1.normale, c2.normale);
  if (!Normalise(v)) {
    // One plane: the other point is the mirror image across the line of the centres.
    v = Vectoriel(c1.normale, w);
    // No direction can be built when the centres coincide, as there is no line of centres.
    if (!Normalise(v)) return MarqueNonValide(figure, objet, motif::kCerclesNonSecants);
  } else if (std::fabs(Scalaire(v, w)) > SeuilConfondus) {
    return MarqueNonValide(figure, objet, motif::kCerclesSecantsEnUnPoint);
  }
  // With radii 5, centres (0, 0) and (6, 0) and p = (3, 4), v is (0, 1), the product is 4, and the
  // result is (3, -4).
  EcritPointObjet(figure, objet, p - 2 * Scalaire(v, p - c1.centre) * v);
}

// Splits into three cases: parallel planes, secant planes whose centres share a foot on the common
// line, and secant planes where they do not. Only the first two can give two points.
void CalculeIntersectionCercles(TFigure& figure, TNumeroObjet objet) {
  const TCercleSolide c1 = LitCercleSolide(figure, LitParentObjet1(objet, figure));
  const TCercleSolide c2 = LitCercleSolide(figure, LitParentObjet2(objet, figure));
  const bool premier = EstPremiereSolution(figure.EntreesObjets[objet]);
  const TVecteur3 w = c2.centre - c1.centre;
  TVecteur3 v = Vectoriel(c1.normale, c2.normale);

  if (!Normalise(v)) {
    // Parallel planes.
    v = Vectoriel(c1.normale, w);
    if (!Normalise(v)) return MarqueNonValide(figure, objet, motif::kCerclesNonSecants);
    // Parallel planes must coincide: an offset along the normal means the circles never meet.
    if (std::fabs(Scalaire(c1.normale, w)) > SeuilConfondus)
      return MarqueNonValide(figure, objet, motif::kCerclesNonSecants);
    const Reel6 e = Norme(w);
    // a is the signed distance from the first centre to the common chord, h half the chord. Radii
    // 3 and 4 with centres 5 apart give a = (9 - 16 + 25) / 10 = 1.8 and h = √(9 - 3.24) = 2.4.
    const Reel6 a = (c1.rayon * c1.rayon - c2.rayon * c2.rayon + e * e) / (2 * e);
    Reel6 h = 0;
    if (!RacineDiscriminant(c1.rayon * c1.rayon - a * a, h))
      return MarqueNonValide(figure, objet, motif::kCerclesNonSecants);
    // Solution 1 lies on the side of n1 x w, so swapping the parent circles, or reversing the
    // first normal, swaps the solutions.
    if (!premier) h = -h;
    return EcritPointObjet(figure, objet, (a / e) * w + c1.centre + h * v);
  }

  if (std::fabs(Scalaire(v, w)) < SeuilConfondus) {
    // Both centres have the same foot on the planes' common line.
    const TVecteur3 q = Vectoriel(c1.normale, v);
    // q is the unit vector of the first plane perpendicular to the common line, and t the step
    // along it that reaches the second plane. The divisor is minus the length of n1 x n2, which
    // the successful normalisation shows is not negligible.
    const Reel6 t = -(Scalaire(c2.normale, c1.centre) + c2.d) / Scalaire(c2.normale, q);
    const TVecteur3 h = c1.centre + t * q;
    const Reel6 h2 = c1.rayon * c1.rayon - t * t;
    Reel6 s = 0;
    if (!RacineDiscriminant(h2, s)) return MarqueNonValide(figure, objet, motif::kCerclesNonSecants);
    // Uses the root actually kept, so a slightly negative h2 raised to 0 is compared as 0.
    const Reel6 h2Effectif = s * s;
    const TVecteur3 hc2 = h - c2.centre;
    // The half chord cut by the second circle must match the first one's; otherwise the common
    // line meets the circles at different points.
    if (std::fabs(c2.rayon * c2.rayon - Scalaire(hc2, hc2) - h2Effectif) > SeuilConfondus)
      return MarqueNonValide(figure, objet, motif::kCerclesNonSecants);
    return EcritPointObjet(figure, objet, h + (premier ? s : -s) * v);
  }

  // At most one common point: a point of the common line by Cramer's rule, with the
  // coordinate of v's largest component set to 0.
  const Reel6 a1 = c1.normale.x, b1 = c1.normale.y, cc1 = c1.normale.z, d1 = c1.d;
  const Reel6 a2 = c2.normale.x, b2 = c2.normale.y, cc2 = c2.normale.z, d2 = c2.d;
  const Reel6 vx = std::fabs(v.x), vy = std::fabs(v.y), vz = std::fabs(v.z);
  TVecteur3 h0;
  // The divisor d in each branch is, up to sign, the largest component of n1 x n2, which keeps the
  // division well conditioned.
  if (vx > vy && vx > vz) {
    const Reel6 d = b1 * cc2 - b2 * cc1;
    h0 = {0, (cc1 * d2 - cc2 * d1) / d, (b2 * d1 - b1 * d2) / d};
  } else if (vx > vy || vy <= vz) {
    const Reel6 d = a1 * b2 - a2 * b1;
    h0 = {(b1 * d2 - b2 * d1) / d, (a2 * d1 - a1 * d2) / d, 0};
  } else {
    const Reel6 d = cc1 * a2 - cc2 * a1;
    h0 = {(cc2 * d1 - cc1 * d2) / d, 0, (a1 * d2 - a2 * d1) / d};
  }
  const TVecteur3 e = h0 - c1.centre;
  const Reel6 b = Scalaire(v, e);
  Reel6 racine = 0;
  // Intersects the common line with the first circle only; the second circle is then used to pick
  // which of the two points is shared.
  if (!RacineDiscriminant(b * b + c1.rayon * c1.rayon - Scalaire(e, e), racine))
    return MarqueNonValide(figure, objet, motif::kCerclesNonSecants);
  const TVecteur3 m1 = h0 + (-b + racine) * v;
  const TVecteur3 m2 = h0 + (-b - racine) * v;
  const bool m1Commun = std::fabs(Norme(m1 - c2.centre) - c2.rayon) < SeuilConfondus;
  if (!m1Commun && std::fabs(Norme(m2 - c2.centre) - c2.rayon) >= SeuilConfondus)
    return MarqueNonValide(figure, objet, motif::kCerclesNonSecants);
  // Tested last, so solution 2 reports a single common point only when one really exists, and
  // non-secant circles otherwise.
  if (!premier) return MarqueNonValide(figure, objet, motif::kCerclesSecantsEnUnPoint);
  EcritPointObjet(figure, objet, m1Commun ? m1 : m2);
}

// Finds the centre as a barycentre for the inscribed circle, and as the intersection of three
// planes for the rest. Circle codes go on to store the normal, radius and a point of the circle;
// point codes stop after values 1-3.
void CalculeCentreTriangle(TFigure& figure, TNumeroObjet objet) {
  const TNumeroObjet pa = LitParentObjet1(objet, figure);
  const TNumeroObjet pb = LitParentObjet2(objet, figure);
  const TNumeroObjet pc = LitParentObjet3(objet, figure);
  TVecteur3 n;
  Reel6 d = 0;
  bool degenere = false;
  CalculeEquationPlan(pa, pb, pc, n.x, n.y, n.z, d, degenere, figure);
  if (degenere) return MarqueNonValide(figure, objet, motif::kPointsAlignes);
  // The plane reads n.X + d = 0, while the system solved below wants n.X = k0.
  const Reel6 k0 = -d;
  const std::uint8_t code = figure.EntreesObjets[objet].construction;
  const bool cercle = code == constructions::kCercleCirconscrit || code == constructions::kCercleInscrit;
  if (cercle) {
    EcritReelObjet(figure, objet, 4, n.x);
    EcritReelObjet(figure, objet, 5, n.y);
    EcritReelObjet(figure, objet, 6, n.z);
  }
  const TVecteur3 a = LitPointObjet(figure, pa);
  const TVecteur3 b = LitPointObjet(figure, pb);
  const TVecteur3 c = LitPointObjet(figure, pc);
  if (code == constructions::kCercleInscrit) {
    // Each vertex is weighted by the opposite side. For (0, 0), (4, 0), (0, 3) the weights are 5,
    // 3, 4, and the centre is (12/12, 12/12) = (1, 1).
    CalculeBarycentreTrois(figure, pa, pb, pc, objet, CalculeDistanceObjets(pb, pc, figure),
                           CalculeDistanceObjets(pa, pc, figure), CalculeDistanceObjets(pa, pb, figure));
  } else {
    TVecteur3 u = b - a;
    TVecteur3 v = c - a;
    // Normalise before taking k1 and k2: they are products with u and v, and rescaling afterwards
    // would shift the planes.
    NormaliseVecteur(u.x, u.y, u.z);
    NormaliseVecteur(v.x, v.y, v.z);
    Reel6 k1 = 0, k2 = 0;
    if (code == constructions::kOrthocentre) {
      // Planes of the altitudes: through c perpendicular to ab, and through b perpendicular to ac.
      k1 = Scalaire(c, u);
      k2 = Scalaire(b, v);
    } else {
      // Planes of the perpendicular bisectors, taken through the midpoints of ab and ac.
      k1 = Scalaire(a + b, u) / 2;
      k2 = Scalaire(a + c, v) / 2;
    }
    TVecteur3 o;
    ResoutSystemePlans(n.x, n.y, n.z, k0, u.x, u.y, u.z, k1, v.x, v.y, v.z, k2, o.x, o.y, o.z);
    EcritPointObjet(figure, objet, o);
    if (!cercle) return;
  }
  // Read back from the object, since either branch above may have written the centre.
  const TVecteur3 o = LitPointObjet(figure, objet);
  TVecteur3 point = a;
  if (code == constructions::kCercleInscrit) {
    TVecteur3 u;
    CalculeVecteurUnitaire(pa, pb, u.x, u.y, u.z, degenere, figure);
    // Foot of the centre on side ab, where the inscribed circle touches it. The circumscribed
    // circle keeps vertex a as its point instead.
    point = a + Scalaire(o - a, u) * u;
  }
  EcritReelObjet(figure, objet, 8, point.x);
  EcritReelObjet(figure, objet, 9, point.y);
  EcritReelObjet(figure, objet, 10, point.z);
  EcritReelObjet(figure, objet, 7, Norme(point - o));
}

void CalculePointDansPlan(TFigure& figure, TNumeroObjet p, TNumeroObjet a, TNumeroObjet b, TNumeroObjet objet) {
  const Reel6 s = LitReelObjet(4, objet, figure);
  const Reel6 t = LitReelObjet(5, objet, figure);
  // p + s(a - p) + t(b - p) rewritten as weights whose sum is always 1; s = t = 0.5 gives weights
  // 0, 0.5, 0.5, the midpoint of ab.
  if (a != 0) return CalculeBarycentreTrois(figure, p, a, b, objet, 1 - s - t, s, t);
  // This kind of plane carries its own frame: origin in values 11-13, vectors in 5-7 and 8-10.
  // Other planes get one derived from their equation in values 1-4.
  if (figure.EntreesObjets[p].construction == constructions::kPlanMuniRepere) {
    for (unsigned k = 1; k <= 3; ++k)
      EcritReelObjet(figure, objet, k,
                     LitReelObjet(10 + k, p, figure) + LitReelObjet(4 + k, p, figure) * s +
                         LitReelObjet(7 + k, p, figure) * t);
    return;
  }
  TVecteur3 o, u, v;
  CalculeRepereDuPlan(LitReelObjet(1, p, figure), LitReelObjet(2, p, figure), LitReelObjet(3, p, figure),
                      LitReelObjet(4, p, figure), o.x, o.y, o.z, u.x, u.y, u.z, v.x, v.y, v.z);
  EcritPointObjet(figure, objet, s * u + o + t * v);
}

// Stores three rows of four, a translation term followed by the matrix row, as TransformePoint
// reads them. The translation is p0 - R p0, which keeps the axis fixed. For a quarter turn about z
// through (1, 0, 0), values 1 and 5 are 1 and -1, and (1, 0, 0) maps to itself.
void RemplitRotation(TFigure& figure, Reel6 c, Reel6 s, Reel6 ux, Reel6 uy, Reel6 uz, TNumeroObjet objet) {
  const TVecteur3 p0 = LitPointObjet(figure, LitParentObjet1(objet, figure));
  const TVecteur3 u{ux, uy, uz};
  const Reel6 g = 1 - c;
  const Reel6 m = -Scalaire(u, p0) * g;
  const TVecteur3 w = Vectoriel(p0, u);
  const Reel6 valeurs[12] = {
      g * p0.x + m * ux + s * w.x, ux * ux * g + c,           g * ux * uy - s * uz,        g * ux * uz + s * uy,
      g * p0.y + m * uy + s * w.y, g * ux * uy + s * uz,      uy * uy * g + c,             g * uz * uy - s * ux,
      g * p0.z + m * uz + s * w.z, g * uz * ux - s * uy,      g * uz * uy + s * ux,        uz * uz * g + c,
  };
  for (unsigned k = 1; k <= 12; ++k) EcritReelObjet(figure, objet, k, valeurs[k - 1]);
}

void CalculeRotation(TFigure& figure, TNumeroObjet objet, Reel6 angle, Reel6 ux, Reel6 uy, Reel6 uz) {
  // The conversion must precede cos and sin, which take radians: 90 becomes π/2.
  if (EstEnDegres(figure.EntreesObjets[objet])) angle = angle * kPi / 180;
  RemplitRotation(figure, std::cos(angle), std::sin(angle), ux, uy, uz, objet);
}

void TransformePoint(const TFigure& figure, TNumeroObjet t, Reel6 x, Reel6 y, Reel6 z, Reel6& xp, Reel6& yp,
                     Reel6& zp) {
  auto v = [&](unsigned k) { return LitReelObjet(k, t, figure); };
  xp = ((v(1) + v(2) * x) + v(3) * y) + v(4) * z;
  yp = ((v(5) + v(6) * x) + v(7) * y) + v(8) * z;
  zp = ((v(9) + v(10) * x) + v(11) * y) + v(12) * z;
}

// Skips values 1, 5 and 9, the translation terms, because a vector has no position.
void TransformeVecteur(const TFigure& figure, TNumeroObjet t, Reel6 x, Reel6 y, Reel6 z, Reel6& xp, Reel6& yp,
                       Reel6& zp) {
  auto v = [&](unsigned k) { return LitReelObjet(k, t, figure); };
  xp = (v(2) * x + v(3) * y) + v(4) * z;
  yp = (v(6) * x + v(7) * y) + v(8) * z;
  zp = (v(10) * x + v(11) * y) + v(12) * z;
}

// Treats x, y, z as a vector: the frame's origin is not subtracted here, so a point must first be
// taken relative to it, as DonneCoordonneesDansRepere does.
void ConvertitEspaceVersRepere(const TFigure& figure, TNumeroObjet r, Reel6 x, Reel6 y, Reel6 z, Reel6& u, Reel6& v,
                               Reel6& w) {
  if (r == 1) {
    u = x;
    v = y;
    w = z;
    return;
  }
  auto f = [&](unsigned k) { return LitReelObjet(k, r, figure); };
  // Each frame vector lies along its own axis, so the system separates into three divisions.
  if (f(5) == 0 && f(6) == 0 && f(7) == 0 && f(9) == 0 && f(10) == 0 && f(11) == 0) {
    u = x / f(4);
    v = y / f(8);
    w = z / f(12);
    return;
  }
  bool resolu = false;
  ResoutSysteme3x3(f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), x, y, z, u, v, w, resolu);
}

void ConvertitVecteurRepereVersEspace(const TFigure& figure, TNumeroObjet r, Reel6 u, Reel6 v, Reel6 w, Reel6& x,
                                      Reel6& y, Reel6& z) {
  if (r == 1) {
    x = u;
    y = v;
    z = w;
    return;
  }
  auto f = [&](unsigned k) { return LitReelObjet(k, r, figure); };
  x = (f(4) * u + f(7) * v) + f(10) * w;
  y = (f(5) * u + f(8) * v) + f(11) * w;
  z = (f(6) * u + f(9) * v) + f(12) * w;
}

// A frame stores its origin in values 1-3 and then one whole vector per triple, unlike the rows of
// a transformation; the two layouts must not be mixed.
void ConvertitRepereVersEspace(const TFigure& figure, TNumeroObjet r, Reel6 u, Reel6 v, Reel6 w, Reel6& x, Reel6& y,
                               Reel6& z) {
  if (r == 1) {
    x = u;
    y = v;
    z = w;
    return;
  }
  auto f = [&](unsigned k) { return LitReelObjet(k, r, figure); };
  x = ((f(1) + f(4) * u) + f(7) * v) + f(10) * w;
  y = ((f(2) + f(5) * u) + f(8) * v) + f(11) * w;
  z = ((f(3) + f(6) * u) + f(9) * v) + f(12) * w;
}

void DonneCoordonneesDansRepere(const TFigure& figure, TNumeroObjet p, TNumeroObjet r, Reel6& u, Reel6& v, Reel6& w) {
  if (r == 1) {
    u = LitReelObjet(1, p, figure);
    v = LitReelObjet(2, p, figure);
    w = LitReelObjet(3, p, figure);
    return;
  }
  Reel6 x = 0, y = 0, z = 0;
  // The vector from the frame's origin to p, which makes the linear conversion below give the
  // point's coordinates.
  CalculeVecteurObjets(r, p, x, y, z, figure);
  ConvertitEspaceVersRepere(figure, r, x, y, z, u, v, w);
}

}  // namespace trigonel
