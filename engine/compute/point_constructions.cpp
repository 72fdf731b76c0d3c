// The computation of every point from its parents and parameters.

#include <cmath>

#include "compute/construction_families.h"
#include "compute/construction_geometry.h"
#include "record/invalidity_reasons.h"
#include "compute/recomputation.h"
#include "compute/vector_algebra.h"
#include "compute/vector_arithmetic.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

namespace c = constructions;

using namespace vecteurs;

// One point computation: its parents, its parameter step and its verdict.
class CalculDePoint {
 public:
  CalculDePoint(TFigure& figure, TNumeroObjet n) : f_(figure), n_(n) {}

  void Calcule();

 private:
  // Parents are counted from 1, and every j below is a position in the object's parent list, not
  // an object number.
  TNumeroObjet P(unsigned j) const { return LitParentObjet(j, n_, f_); }
  TVecteur3 Point(unsigned j) const { return LitPointObjet(f_, P(j)); }
  Reel6 Valeur(unsigned k) const { return LitReelObjet(k, n_, f_); }
  bool Invalide() const { return f_.EntreesObjets[n_].nonvalide != 0; }
  // Parameter p into value k; false when its evaluation failed (the point is then invalid).
  bool Parametre(unsigned p, unsigned k) {
    // The returned number is dropped on purpose: failure shows in the object's invalid flag, and
    // the caller reads the result back with Valeur(k).
    ValeurParametre(f_, n_, p, k);
    return !Invalide();
  }
  // Returns false so that a case can give its reason and leave in a single return statement.
  bool Echec(std::uint16_t motif) {
    MarqueNonValide(f_, n_, motif);
    return false;
  }
  // Returns true without looking at the invalid flag; Calcule tests the flag again afterwards.
  bool Ecrit(const TVecteur3& p) {
    EcritPointObjet(f_, n_, p);
    return true;
  }
  bool EcritDansRepere(TNumeroObjet repere, Reel6 u, Reel6 v, Reel6 w) {
    TVecteur3 p;
    ConvertitRepereVersEspace(f_, repere, u, v, w, p.x, p.y, p.z);
    return Ecrit(p);
  }
  // The vector of the line datum (j, j+1), not normalised.
  TVecteur3 VecteurDroite(unsigned j) const {
    TVecteur3 v;
    CalculeVecteurObjets(P(j), P(j + 1), v.x, v.y, v.z, f_);
    return v;
  }
  // On false the two points coincide and u holds no usable direction, so callers must leave before
  // reading it.
  bool Unitaire(unsigned j, TVecteur3& u) const {
    bool degenere = false;
    CalculeVecteurUnitaire(P(j), P(j + 1), u.x, u.y, u.z, degenere, f_);
    return !degenere;
  }
  // The plane datum (j, j+1, j+2): n . X + d = 0.
  bool Plan(unsigned j, TVecteur3& normale, Reel6& d) const {
    bool degenere = false;
    CalculeEquationPlan(P(j), P(j + 1), P(j + 2), normale.x, normale.y, normale.z, d, degenere, f_);
    return !degenere;
  }
  // Point of the line datum (1, 2) at t times its vector.
  bool SurDroite(Reel6 t) {
    // The vector keeps its length, so t is an abscissa in which 0 gives parent 1 and 1 gives
    // parent 2. Coincident parents would put every t on the same point, hence the refusal.
    const TVecteur3 v = VecteurDroite(1);
    if (Norme(v) < SeuilNul) return Echec(motif::kPointsUtilisesConfondus);
    return Ecrit(Point(1) + t * v);
  }
  // The foot of the point on the line (2, 3), with its unit direction.
  bool Pied(TVecteur3& h, TVecteur3& u) const {
    if (!Unitaire(2, u)) return false;
    const TVecteur3 a = Point(2);
    // The scalar product is a length along the line only because u is a unit vector. With a =
    // (0,0,0), u = (1,0,0) and the point (3,4,0), h is (3,0,0).
    h = a + Scalaire(Point(1) - a, u) * u;
    return true;
  }

  bool Barycentre();
  bool IntersectionDroites();
  bool HomothetieParImage();
  bool Rotation();
  bool Construit();

  TFigure& f_;
  TNumeroObjet n_;
};

// Evaluates the weight of parent i into value i + 3, then divides the weighted sum by the total
// weight. Weights 1 and 3 on abscissas 0 and 4 give 12 / 4 = 3. One failed weight abandons the
// whole point.
bool CalculDePoint::Barycentre() {
  const unsigned m = f_.EntreesObjets[n_].nbParents;
  TVecteur3 somme;
  Reel6 poids = 0;
  for (unsigned i = 1; i <= m; ++i) {
    if (!Parametre(i, i + 3)) return false;
    const Reel6 w = Valeur(i + 3);
    somme = somme + w * Point(i);
    poids += w;
  }
  // Weights such as 1 and -1 cancel out, and the division below would have no meaning.
  if (std::fabs(poids) < SeuilNul) return Echec(motif::kSommeCoefficientsNulle);
  return Ecrit({somme.x / poids, somme.y / poids, somme.z / poids});
}

bool CalculDePoint::IntersectionDroites() {
  TVecteur3 u1, u2;
  // Parents 1 and 2 carry the first line, parents 3 and 4 the second.
  if (!Unitaire(1, u1) || !Unitaire(3, u2)) return Echec(motif::kPointsUtilisesConfondus);
  TVecteur3 w;
  CalculeVecteurObjets(P(1), P(3), w.x, w.y, w.z, f_);
  const TVecteur3 m = Vectoriel(u1, u2);
  // Both directions are unit vectors, so this norm is the sine of the angle between the lines and
  // does not depend on how far apart their points are.
  if (Norme(m) < SeuilColineaire) return Echec(motif::kDroitesParalleles);
  // The triple product of w, u1 and u2 is zero exactly when the two lines share a plane. Parallel
  // lines must be refused first, because m is null for them and this test would let them through.
  if (std::fabs(Scalaire(w, m)) > SeuilColineaire) return Echec(motif::kDroitesNonCoplanaires);
  // Crossing P1 + k u1 = P3 + s u2 with u2 removes s and leaves k m = q, so one nonzero component
  // of m is enough. With P1 = (0,0,0), u1 = (1,0,0), P3 = (2,-1,0) and u2 = (0,1,0), m is (0,0,1),
  // q is (0,0,2) and k is 2.
  const TVecteur3 q = Vectoriel(w, u2);
  Reel6 k = 0;
  if (std::fabs(m.x) > SeuilNul)
    k = q.x / m.x;
  else if (std::fabs(m.y) > SeuilNul)
    k = q.y / m.y;
  else
    k = q.z / m.z;
  return Ecrit(Point(1) + k * u1);
}

// Parent 2 is the centre, and the ratio k is the one that takes parent 3 to parent 4, so that g =
// k e. It is then applied to parent 1.
bool CalculDePoint::HomothetieParImage() {
  TVecteur3 e, g;
  CalculeVecteurObjets(P(2), P(3), e.x, e.y, e.z, f_);
  CalculeVecteurObjets(P(2), P(4), g.x, g.y, g.z, f_);
  if (Norme(e) < SeuilNul || Norme(g) < SeuilNul) return Echec(motif::kRapportIncalculable);
  if (!SontColineaires(e.x, e.y, e.z, g.x, g.y, g.z)) return Echec(motif::kPointsNonAlignes);
  // The ratio is read on the largest component of e, which avoids dividing by one that is zero or
  // tiny. For e = (1,-4,2) and g = (2,-8,4) the y pair is used and k is 2.
  const Reel6 ax = std::fabs(e.x), ay = std::fabs(e.y), az = std::fabs(e.z);
  Reel6 k = 0;
  if (ax > ay)
    k = ax > az ? g.x / e.x : g.z / e.z;
  else
    k = ay > az ? g.y / e.y : g.z / e.z;
  if (std::fabs(k) > 1e10) return Echec(motif::kRapportHorsLimites);
  if (std::fabs(k) < SeuilNul) return Echec(motif::kRapportNul);
  // The weights add up to 1, so the barycentre is the centre plus k times the vector from the
  // centre to parent 1.
  CalculeBarycentreDeux(f_, P(1), P(2), n_, k, 1 - k);
  return true;
}

// Turns parent 1 about the axis through parents 2 and 3. r goes from the axis to the point and w
// is perpendicular to it with the same length, since u is a unit vector orthogonal to r. A quarter
// turn of (1,0,0) about the z axis gives r = (1,0,0), w = (0,1,0) and the image (0,1,0).
bool CalculDePoint::Rotation() {
  if (!Parametre(1, 4)) return false;
  Reel6 a = Valeur(4);
  TVecteur3 h, u;
  if (!Pied(h, u)) return Echec(motif::kPointsUtilisesConfondus);
  const TVecteur3 r = Point(1) - h;
  const TVecteur3 w = Vectoriel(u, r);
  // Only the local copy is converted; value 4 keeps the unit in which it was entered.
  if (EstEnDegres(f_.EntreesObjets[n_])) a = a * kPi / 180;
  return Ecrit(h + std::cos(a) * r + std::sin(a) * w);
}

// Returns false once the point has been marked invalid. True does not prove validity, because
// several cases return it straight after a called function has written the point, which is why
// Calcule checks the flag.
bool CalculDePoint::Construit() {
  switch (f_.EntreesObjets[n_].construction) {
    // Free points: their position values become coordinates.
    case c::kPointLibreEspace:
      return true;
    case c::kPointLibreCoordonneesEntieres:
      return EcritDansRepere(P(1), Valeur(4), Valeur(5), Valeur(6));
    case c::kPointLibreSurSegment: {
      const Reel6 t = Valeur(4);
      // Weights 1 - t and t put the point at parent 1 for t = 0 and at parent 2 for t = 1; t =
      // 0.25 between abscissas 0 and 4 gives 1.
      CalculeBarycentreDeux(f_, P(1), P(2), n_, 1 - t, t);
      return true;
    }
    case c::kPointLibreSurDemiDroite:
    case c::kPointLibreSurDroite:
    case c::kPointLibreAbscisseEntiere:
      return SurDroite(Valeur(4));
    case c::kPointLibreSurCercle: {
      // The angle is in radians whatever the degrees bit says.
      const TCercleSolide cercle = LitCercleSolide(f_, P(1));
      const Reel6 a = Valeur(4);
      // No radius appears here, so e1 and e2 must already have the radius as their length.
      return Ecrit(cercle.centre + std::cos(a) * cercle.e1 + std::sin(a) * cercle.e2);
    }
    case c::kPointLibreSurArc: {
      const TNumeroObjet arc = P(1);
      // Value 4 is a fraction of the arc's value 11, so the point keeps its relative place when
      // the arc opens or closes. A fraction of 0.5 with an opening of 2 gives an angle of 1.
      const Reel6 a = Valeur(4) * LitReelObjet(11, arc, f_);
      const TVecteur3 centre = LitTroisReels(f_, arc, 1);
      const TVecteur3 u = LitTroisReels(f_, arc, 8) - centre;
      // v has the length of u, and the point stays on the arc, only if the arc's values 4 to 6
      // form a unit vector perpendicular to u.
      const TVecteur3 v = Vectoriel(LitTroisReels(f_, arc, 4), u);
      return Ecrit(centre + std::cos(a) * u + std::sin(a) * v);
    }
    case c::kPointLibreSurSphere: {
      const TSphereSolide s = LitSphereSolide(f_, P(1));
      // Values 4 and 5 are a longitude and a latitude, both in degrees. A latitude of 90 gives the
      // point straight above the centre, whatever the longitude.
      const Reel6 l = Valeur(4) * kPi / 180;
      const Reel6 b = Valeur(5) * kPi / 180;
      return Ecrit({s.centre.x + s.rayon * std::cos(b) * std::cos(l), s.centre.y + s.rayon * std::cos(b) * std::sin(l),
                    s.centre.z + s.rayon * std::sin(b)});
    }
    case c::kPointLibreDansPlan:
      CalculePointDansPlan(f_, P(1), P(2), P(3), n_);
      return true;
    case c::kPointLibreDansPolygone:
      CalculePointPolygone(f_, n_);
      return !Invalide();

    // Coordinates and distances.
    case c::kPointCoordonnees:
      if (!Parametre(1, 4) || !Parametre(2, 5) || !Parametre(3, 6)) return false;
      return EcritDansRepere(P(1), Valeur(4), Valeur(5), Valeur(6));
    case c::kPointCoordonneesDansPlan:
      if (!Parametre(1, 4) || !Parametre(2, 5)) return false;
      CalculePointDansPlan(f_, P(1), P(2), P(3), n_);
      return true;
    case c::kPointAbscisseSurDroite:
      if (!Parametre(1, 4)) return false;
      return SurDroite(Valeur(4));
    case c::kPointSurDemiDroiteADistance: {
      if (!Parametre(1, 4)) return false;
      const Reel6 d = Valeur(4);
      // A negative distance would land on the opposite side of the origin, off the half-line.
      if (d < 0) return Echec(motif::kDistanceNegative);
      TVecteur3 u;
      if (!Unitaire(1, u)) return Echec(motif::kDemiDroiteDegeneree);
      return Ecrit(Point(1) + (d * LitFacteurUnite(n_, f_)) * u);
    }

    // Intersections.
    case c::kIntersectionDeuxDroites:
      return IntersectionDroites();
    case c::kIntersectionDroitePlan: {
      TVecteur3 u, n;
      Reel6 d = 0;
      if (!Unitaire(1, u)) return Echec(motif::kPointsUtilisesConfondus);
      if (!Plan(3, n, d)) return Echec(motif::kPlanNonValide);
      const Reel6 q = Scalaire(n, u);
      if (std::fabs(q) < SeuilColineaire) return Echec(motif::kPlanDroiteNonSecants);
      const TVecteur3 a = Point(1);
      // Putting a + t u into the plane equation gives t = -(n . a + d) / q. For the plane z = 2 (n
      // = (0,0,1), d = -2), a = (0,0,5) and u = (0,0,-1), q is -1, t is 3 and the point has z = 2.
      return Ecrit(a + (-(Scalaire(n, a) + d) / q) * u);
    }
    case c::kProjeteParallelementDroite: {
      TVecteur3 u, n;
      Reel6 d = 0;
      // Here the plane is parents 2 to 4 and the direction parents 5 and 6; parent 1 slides along
      // that direction until it meets the plane.
      if (!Plan(2, n, d)) return Echec(motif::kPlanNonValide);
      if (!Unitaire(5, u)) return Echec(motif::kPointsUtilisesConfondus);
      const Reel6 q = Scalaire(n, u);
      if (std::fabs(q) < SeuilColineaire) return Echec(motif::kDroiteParallelePlan);
      const TVecteur3 a = Point(1);
      return Ecrit(a + (-(Scalaire(n, a) + d) / q) * u);
    }
    case c::kIntersectionDroiteCercle:
      CalculeIntersectionDroiteCercle(f_, n_);
      return !Invalide();
    case c::kIntersectionDroiteCercleAutre:
      CalculeAutreIntersectionDroiteCercle(f_, n_);
      return !Invalide();
    case c::kIntersectionDeuxCercles:
      CalculeIntersectionCercles(f_, n_);
      return !Invalide();
    case c::kIntersectionDeuxCerclesAutre:
      CalculeAutreIntersectionCercles(f_, n_);
      return !Invalide();
    case c::kIntersectionDroiteSphere:
      CalculeIntersectionDroiteSphere(f_, n_);
      return !Invalide();
    case c::kIntersectionDroiteSphereAutre:
      CalculeAutreIntersectionDroiteSphere(f_, n_);
      return !Invalide();

    // Centres and barycentres.
    case c::kMilieu:
      CalculeBarycentreDeux(f_, P(1), P(2), n_, 1, 1);
      return true;
    case c::kCentreGravite:
      if (AlignesTroisPoints(f_, P(1), P(2), P(3))) return Echec(motif::kPointsAlignes);
      CalculeBarycentreTrois(f_, P(1), P(2), P(3), n_, 1, 1, 1);
      return true;
    case c::kCentreCercleInscrit:
      if (AlignesTroisPoints(f_, P(1), P(2), P(3))) return Echec(motif::kPointsAlignes);
      // Each vertex is weighted by the length of the opposite side. For (0,0), (4,0) and (0,3) the
      // weights are 5, 3 and 4, and the centre is (12/12, 12/12) = (1,1).
      CalculeBarycentreTrois(f_, P(1), P(2), P(3), n_, CalculeDistanceObjets(P(2), P(3), f_),
                             CalculeDistanceObjets(P(1), P(3), f_), CalculeDistanceObjets(P(1), P(2), f_));
      return true;
    case c::kCentreCercleCirconscrit:
    case c::kOrthocentre:
      CalculeCentreTriangle(f_, n_);
      return !Invalide();
    case c::kCentreCercle:
      return Ecrit(Point(1));
    case c::kBarycentre:
      return Barycentre();

    // Images and projections.
    case c::kImageTranslationVecteur:
      if (!Parametre(1, 4)) return false;
      return Ecrit(Point(1) + LitTroisReels(f_, n_, 4));
    case c::kImageTranslationPointImage:
      // Weights 1, -1 and 1 give P1 - P2 + P3, which is parent 1 moved by the vector from parent 2
      // to parent 3.
      CalculeBarycentreTrois(f_, P(1), P(2), P(3), n_, 1, -1, 1);
      return true;
    case c::kImageSymetrieAxiale: {
      TVecteur3 h, u;
      if (!Pied(h, u)) return Echec(motif::kPointsUtilisesConfondus);
      return Ecrit(2 * h - Point(1));
    }
    case c::kImageSymetrieCentrale:
      CalculeBarycentreDeux(f_, P(1), P(2), n_, -1, 2);
      return true;
    case c::kImageHomothetieRapport: {
      if (!Parametre(1, 4)) return false;
      const Reel6 k = Valeur(4);
      if (std::fabs(k) < SeuilNul) return Echec(motif::kRapportNul);
      CalculeBarycentreDeux(f_, P(1), P(2), n_, k, 1 - k);
      return true;
    }
    case c::kImageHomothetiePointImage:
      return HomothetieParImage();
    case c::kProjeteOrthogonalSurDroite: {
      TVecteur3 h, u;
      if (!Pied(h, u)) return Echec(motif::kPointsUtilisesConfondus);
      return Ecrit(h);
    }
    case c::kImageRotation:
      return Rotation();
    case c::kImageParTransformation: {
      const TVecteur3 a = Point(1);
      TVecteur3 image;
      TransformePoint(f_, P(2), a.x, a.y, a.z, image.x, image.y, image.z);
      return Ecrit(image);
    }
    case c::kImageSymetriePlane:
    case c::kProjeteOrthogonalSurPlan: {
      TVecteur3 n;
      Reel6 d = 0;
      if (!Plan(2, n, d)) return Echec(motif::kPlanNonValide);
      const TVecteur3 a = Point(1);
      // With a unit normal, s is the signed distance to the plane. Taking it off once gives the
      // foot, twice the mirror image: a point at height 3 above z = 0 goes to 0 or to -3.
      const Reel6 s = Scalaire(n, a) + d;
      const Reel6 fois = f_.EntreesObjets[n_].construction == c::kImageSymetriePlane ? 2 : 1;
      return Ecrit(a - (fois * s) * n);
    }
    default:
      // A code with no case above leaves the stored coordinates as they are and counts as a
      // success.
      return true;
  }
}

void CalculDePoint::Calcule() {
  // The flag is tested after Construit because a called function may have marked the point. The
  // refresh evaluates a parameter again, so it must not run on a point that has just failed.
  if (Construit() && !Invalide() && EstObjetLibre(f_.EntreesObjets[n_])) RafraichitObjetLibre(f_, n_);
}

}  // namespace

void CalculePoint(TFigure& figure, TNumeroObjet n) { CalculDePoint(figure, n).Calcule(); }

}  // namespace trigonel
