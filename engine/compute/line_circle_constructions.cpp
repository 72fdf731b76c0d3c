// Lines and half-lines, circles, the arc with an axis, the curves and the polygons.

#include <cmath>

#include "compute/axis_arc_plane_equation.h"
#include "compute/construction_families.h"
#include "compute/curve_computation.h"
#include "record/invalidity_reasons.h"
#include "compute/object_computation.h"
#include "compute/solid_services.h"
#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

using namespace vecteurs;
namespace c = constructions;

// A line through a point with a direction: values 1-3 and 4-6.
void EcritDroite(const TCalculObjet& o, const TVecteur3& point, const TVecteur3& direction) {
  o.Ecrit(1, point);
  o.Ecrit(4, direction);
}

// The point is written before the direction is tested, so a degenerate line still has its values
// 1-3 updated while 4-6 are left alone. The caller chooses the reason, which lets lines and
// half-lines share this code.
void DroiteDeuxPoints(const TCalculObjet& o, std::uint16_t motifDegenere) {
  o.Ecrit(1, o.Point(1));
  TVecteur3 u;
  if (!o.Direction(1, u)) return o.Echec(motifDegenere);
  o.Ecrit(4, u);
}

void DroiteParallele(const TCalculObjet& o) {
  o.Ecrit(1, o.Point(3));
  TVecteur3 u;
  if (!o.Direction(1, u)) return o.Echec(motif::kPointsUtilisesConfondus);
  o.Ecrit(4, u);
}

void DroitePerpendiculaireDroite(const TCalculObjet& o) {
  TVecteur3 u;
  if (!o.Direction(1, u)) return o.Echec(motif::kPointsUtilisesConfondus);
  const TVecteur3 a = o.Point(1);
  const TVecteur3 p = o.Point(3);
  // Foot of the perpendicular from p, valid because u has length 1. With a at the origin, u = (1,
  // 0, 0) and p = (3, 4, 0), the foot is (3, 0, 0) and the direction becomes (0, -1, 0). When p
  // lies on the line the difference vanishes and Normalise refuses it.
  const TVecteur3 pied = a + Scalaire(p - a, u) * u;
  TVecteur3 direction = pied - p;
  if (!Normalise(direction)) return o.Echec(motif::kPointSurDroite);
  EcritDroite(o, p, direction);
}

void Bissectrice(const TCalculObjet& o) {
  TVecteur3 u1, u2;
  if (!o.Unitaire(o.P(2), o.P(1), u1) || !o.Unitaire(o.P(2), o.P(3), u2))
    return o.Echec(motif::kAngleNonDefini);
  // Both vectors start at the vertex, parent 2, and have length 1, so the lengths of the sides do
  // not tilt the sum. Opposite sides cancel out: a flat angle gets its own reason rather than an
  // arbitrary perpendicular.
  TVecteur3 direction = u1 + u2;
  if (!Normalise(direction)) return o.Echec(motif::kBissectriceNonDefinie);
  EcritDroite(o, o.Point(2), direction);
}

void ImageDroite(const TCalculObjet& o) {
  TVecteur3 u;
  if (!o.Direction(1, u)) return o.Echec(motif::kPointsUtilisesConfondus);
  const TNumeroObjet t = o.P(3);
  TVecteur3 direction;
  // The direction is transformed as a vector, apart from the point, and normalised again because
  // the transformation may change its length. Values are written once both images are known, so a
  // failure leaves the previous ones.
  TransformeVecteur(o.f, t, u.x, u.y, u.z, direction.x, direction.y, direction.z);
  // A transformation that flattens the direction leaves no line.
  if (!Normalise(direction)) return o.Echec(motif::kNonPrecise);
  const TVecteur3 a = o.Point(1);
  TVecteur3 point;
  TransformePoint(o.f, t, a.x, a.y, a.z, point.x, point.y, point.z);
  EcritDroite(o, point, direction);
}

void DroitePointVecteur(const TCalculObjet& o) {
  // The parameter's vector goes into values 4-6 first; EcritDroite then replaces it there with the
  // unit direction.
  if (!o.Parametre(1, 4)) return;
  TVecteur3 direction = o.Valeurs(4);
  if (!Normalise(direction)) return o.Echec(motif::kVecteursNuls);
  EcritDroite(o, o.Point(1), direction);
}

void DroitePerpendiculairePlan(const TCalculObjet& o) {
  TVecteur3 normale;
  if (!o.Normale(1, normale)) return o.Echec(motif::kPlanNonValide);
  EcritDroite(o, o.Point(4), normale);
}

void DroiteMunieRepere(const TCalculObjet& o) {
  o.Ecrit(1, o.Point(1));
  if (!o.Parametre(1, 7)) return;
  const TVecteur3 vecteur = o.Valeurs(7);
  const Reel6 norme = Norme(vecteur);
  if (norme < SeuilNul) return o.Echec(motif::kVecteurDeBaseNul);
  // Values 7-9 keep the vector with its own length while 4-6 receive the unit direction, so the
  // length of the base vector is not lost.
  o.Ecrit(4, (1 / norme) * vecteur);
  // Parameters 2, 3 and 4 go to values 10, 11 and 12; the first that fails stops the rest.
  for (unsigned p = 2; p <= 4; ++p)
    if (!o.Parametre(p, p + 8)) return;
}

// The point of both planes on which the coordinate of the largest component of the
// direction w is 0, the other two solved by Cramer's rule.
void IntersectionDeuxPlans(const TCalculObjet& o) {
  TVecteur3 n1, n2;
  Reel6 d1 = 0, d2 = 0;
  if (!o.Plan(1, n1, d1) || !o.Plan(4, n2, d2)) return o.Echec(motif::kPlanNonValide);
  TVecteur3 w = Vectoriel(n1, n2);
  // Parallel or identical planes give a zero cross product and stop here, before any division.
  if (!Normalise(w)) return o.Echec(motif::kPlansNonSecants);
  const Reel6 ax = std::fabs(w.x), ay = std::fabs(w.y), az = std::fabs(w.z);
  // Solves a1 s + b1 t = -d1, a2 s + b2 t = -d2.
  auto resout = [&](Reel6 a1, Reel6 b1, Reel6 a2, Reel6 b2, Reel6& s, Reel6& t) {
    // Up to sign, det is the component of the unnormalised cross product along the axis left out.
    // Leaving out the largest one keeps the divisor away from 0.
    const Reel6 det = a1 * b2 - b1 * a2;
    s = (-d1 * b2 + b1 * d2) / det;
    t = (-a1 * d2 + d1 * a2) / det;
  };
  TVecteur3 point;
  // The coordinate not handed to resout keeps its initial value in point. For the planes x = 2 and
  // y = 3, with n1 = (1, 0, 0), d1 = -2, n2 = (0, 1, 0), d2 = -3, w is (0, 0, 1); the last branch
  // solves x = 2, y = 3 and the line passes through (2, 3, 0). Ties between components fall to the
  // later branches.
  if (ax > ay && ax > az)
    resout(n1.y, n1.z, n2.y, n2.z, point.y, point.z);
  else if (ax <= ay && ay > az)
    resout(n1.x, n1.z, n2.x, n2.z, point.x, point.z);
  else
    resout(n1.x, n1.y, n2.x, n2.y, point.x, point.y);
  EcritDroite(o, point, w);
}

// Values 1-10 of a circle: centre, unit normal, radius and a point of it.
void EcritCercle(const TCalculObjet& o, const TVecteur3& centre, const TVecteur3& normale, Reel6 rayon,
                 const TVecteur3& point) {
  o.Ecrit(1, centre);
  o.Ecrit(4, normale);
  o.Ecrit(7, rayon);
  o.Ecrit(8, point);
}

void CerclePlanCentreRayon(const TCalculObjet& o) {
  if (!o.Parametre(1, 11)) return;
  TVecteur3 normale;
  Reel6 d = 0;
  if (!o.Plan(1, normale, d)) return o.Echec(motif::kPlanNonValide);
  const TVecteur3 centre = o.Point(4);
  // Scalaire(normale, p) + d is 0 for a point of the plane: for z = 2, with normal (0, 0, 1) and d
  // = -2, the centre (1, 1, 2) gives 0. The tolerance absorbs rounding in computed centres.
  if (std::fabs(Scalaire(normale, centre) + d) > SeuilConfondus) return o.Echec(motif::kCentreHorsPlan);
  const Reel6 r = o.Valeur(11);
  // The limit applies to the radius as evaluated, before scaling. Value 11 keeps that number;
  // value 7 gets it multiplied by Facteur.
  if (r < SeuilNul) return o.Echec(motif::kRayonNonPositif);
  const Reel6 rayon = r * o.Facteur();
  EcritCercle(o, centre, normale, rayon, centre + rayon * Orthogonal(normale));
}

void CerclePlanCentrePoint(const TCalculObjet& o) {
  TVecteur3 normale;
  Reel6 d = 0;
  if (!o.Plan(1, normale, d)) return o.Echec(motif::kPlanNonValide);
  const TVecteur3 centre = o.Point(4);
  const TVecteur3 point = o.Point(5);
  // Centre and point are tested separately so that each has its own reason. The given point is
  // stored as the circle's point, where the radius construction has to derive one from the normal.
  if (std::fabs(Scalaire(normale, centre) + d) > SeuilConfondus) return o.Echec(motif::kCentreHorsPlan);
  if (std::fabs(Scalaire(normale, point) + d) > SeuilConfondus) return o.Echec(motif::kPointHorsPlan);
  const Reel6 rayon = Norme(point - centre);
  if (rayon == 0) return o.Echec(motif::kCentreEtPointConfondus);
  EcritCercle(o, centre, normale, rayon, point);
}

void CercleAxePoint(const TCalculObjet& o) {
  TVecteur3 u;
  if (!o.Direction(1, u)) return o.Echec(motif::kPointsUtilisesConfondus);
  const TVecteur3 a = o.Point(1);
  const TVecteur3 m = o.Point(3);
  // The centre is the projection of m on the axis: for the z axis through the origin and m = (3,
  // 4, 5) it is (0, 0, 5), with radius 5. Normal, point and centre are written before the radius
  // is tested, so a point on the axis leaves value 7 as it was.
  const TVecteur3 centre = a + Scalaire(m - a, u) * u;
  o.Ecrit(4, u);
  o.Ecrit(8, m);
  o.Ecrit(1, centre);
  const Reel6 rayon = Norme(m - centre);
  if (rayon == 0) return o.Echec(motif::kPointSurAxe);
  o.Ecrit(7, rayon);
}

void SectionSpherePlan(const TCalculObjet& o) {
  TVecteur3 normale;
  Reel6 d = 0;
  if (!o.Plan(2, normale, d)) return o.Echec(motif::kPlanNonValide);
  const TVecteur3 c = o.Point(1);
  const Reel6 r = LitReelObjet(4, o.P(1), o.f);
  // Signed offset of the sphere's centre from the plane. With radius 5 and s = 3, h is 16 and the
  // section has radius 4; subtracting s * normale brings the centre back into the plane from
  // either side.
  const Reel6 s = Scalaire(normale, c) + d;
  const Reel6 h = r * r - s * s;
  // A tangent plane gives h = 0 and counts as no section, so a circle of radius 0 is not produced.
  if (h <= 0) return o.Echec(motif::kPlanSphereNonSecants);
  const TVecteur3 centre = c - s * normale;
  const Reel6 rayon = std::sqrt(h);
  EcritCercle(o, centre, normale, rayon, centre + rayon * Orthogonal(normale));
}

void IntersectionDeuxSpheres(const TCalculObjet& o) {
  const TVecteur3 c1 = o.Point(1);
  const TVecteur3 c2 = o.Point(2);
  const Reel6 r1 = LitReelObjet(4, o.P(1), o.f);
  const Reel6 r2 = LitReelObjet(4, o.P(2), o.f);
  const TVecteur3 w = c2 - c1;
  const Reel6 e = Norme(w);
  // Nearly concentric spheres are refused before the divisions by e.
  if (e < SeuilConfondus) return o.Echec(motif::kSpheresNonSecantes);
  // Position of the common plane along u, measured from c1. For r1 = r2 = 5 and e = 6, a is 3, h
  // is 16 and the circle has radius 4. It can be negative or exceed e when one radius is much
  // larger; h <= 0 then covers tangent, distant and nested spheres alike.
  const Reel6 a = (r1 * r1 - r2 * r2 + e * e) / (2 * e);
  const TVecteur3 u = (1 / e) * w;
  const Reel6 h = r1 * r1 - a * a;
  if (h <= 0) return o.Echec(motif::kSpheresNonSecantes);
  const TVecteur3 centre = c1 + a * u;
  const Reel6 rayon = std::sqrt(h);
  EcritCercle(o, centre, u, rayon, centre + rayon * Orthogonal(u));
}

// Bounds into values 3 and 4, the number of points into value 1; a curve that is not
// drawn is not computed and keeps its state.
void Courbe(const TCalculObjet& o) {
  if (!EstDessine(o.Entree().style)) return;
  // The parameters are evaluated in this order and the first failure ends the work, so
  // CalculeCourbe runs with all three values fresh.
  if (!o.Parametre(1, 3) || !o.Parametre(2, 4) || !o.Parametre(3, 1)) return;
  CalculeCourbe(o.f, o.n);
}

void PolygoneRegulier(const TCalculObjet& o) {
  if (!o.Parametre(1, 1)) return;
  CalculeSolide(o.f, o.n);
}

}  // namespace

// Dispatches on the construction code; a code not listed computes nothing here. Most cases write
// their values through the helper o, while triangle centres, axis arcs and polygons go to their
// own services with the figure and number.
void CalculeObjetsParticuliers(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  switch (o.Entree().construction) {
    case c::kDroiteDeuxPoints:
    case c::kDroiteNommeeDeuxPoints: DroiteDeuxPoints(o, motif::kPointsUtilisesConfondus); break;
    case c::kDemiDroite: DroiteDeuxPoints(o, motif::kDemiDroiteDegeneree); break;
    case c::kDroiteParallele: DroiteParallele(o); break;
    case c::kDroitePerpendiculaireDroite: DroitePerpendiculaireDroite(o); break;
    case c::kBissectrice: Bissectrice(o); break;
    case c::kImageDroite: ImageDroite(o); break;
    case c::kDroitePointVecteur: DroitePointVecteur(o); break;
    case c::kDroitePerpendiculairePlan: DroitePerpendiculairePlan(o); break;
    case c::kDroiteMunieRepere: DroiteMunieRepere(o); break;
    case c::kIntersectionDeuxPlans: IntersectionDeuxPlans(o); break;
    case c::kCerclePlanCentreRayon: CerclePlanCentreRayon(o); break;
    case c::kCerclePlanCentrePoint: CerclePlanCentrePoint(o); break;
    case c::kCercleAxePoint: CercleAxePoint(o); break;
    case c::kCercleCirconscrit:
    case c::kCercleInscrit: CalculeCentreTriangle(figure, n); break;
    case c::kSectionSpherePlan: SectionSpherePlan(o); break;
    case c::kIntersectionDeuxSpheres: IntersectionDeuxSpheres(o); break;
    case c::kArcDeCercle: CalculeArcDAxe(figure, n); break;
    case c::kGrapheFonction:
    case c::kCourbeParametree: Courbe(o); break;
    case c::kPolygoneRegulier: PolygoneRegulier(o); break;
    case c::kPolygoneSommets:
    case c::kSectionPolyedrePlan:
    case c::kImagePolygone:
    case c::kEnveloppeConvexePolygone: CalculeSolide(figure, n); break;
    default: break;
  }
  // Read after the switch so that nonvalide reflects the construction's outcome. The circle's
  // solid is derived from its values and must not be built from those of a failed construction.
  const TObjectEntry& e = o.Entree();
  if (e.genre == genres::kCercle && !e.nonvalide) CalculeSolideCercle(figure, n);
}

}  // namespace trigonel
