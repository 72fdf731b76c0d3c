// Planes and affine transformations.

#include <array>
#include <cmath>

#include "compute/construction_families.h"
#include "compute/function_library.h"
#include "record/invalidity_reasons.h"
#include "compute/object_computation.h"
#include "record/construction_catalogue.h"

namespace trigonel {

namespace {

using namespace vecteurs;
namespace c = constructions;

// The plane with normal n through the point p.
void PlanParPoint(const TCalculObjet& o, const TVecteur3& normale, const TVecteur3& p) {
  // The constant makes p satisfy n . X + d = 0: with normal (0, 0, 1) and p = (1, 2, 3), d = -3.
  o.EcritPlan(normale, -Scalaire(normale, p));
}

void PlanMediateur(const TCalculObjet& o) {
  TVecteur3 normale;
  if (!o.Unitaire(o.P(1), o.P(2), normale)) return o.Echec(motif::kPointsConfondus);
  // The plane passes through the midpoint, hence the halved sum. For (0, 0, 0) and (4, 0, 0), the
  // normal is (1, 0, 0) and d = -2, which is the plane x = 2.
  o.EcritPlan(normale, -Scalaire(normale, o.Point(1) + o.Point(2)) / 2);
}

void PlanParallelePlan(const TCalculObjet& o) {
  TVecteur3 normale;
  if (!o.Normale(2, normale)) return o.Echec(motif::kPlanNonValide);
  PlanParPoint(o, normale, o.Point(1));
}

void PlanPerpendiculaireDroite(const TCalculObjet& o) {
  TVecteur3 normale;
  if (!o.Direction(2, normale)) return o.Echec(motif::kPointsUtilisesConfondus);
  PlanParPoint(o, normale, o.Point(1));
}

void PlanParalleleDeuxDroites(const TCalculObjet& o) {
  TVecteur3 u1, u2;
  // Each line takes two parent slots, so the lines sit at parents 2-3 and 4-5, after the point.
  if (!o.Direction(2, u1) || !o.Direction(4, u2)) return o.Echec(motif::kPointsUtilisesConfondus);
  TVecteur3 normale = Vectoriel(u1, u2);
  // The cross product of parallel directions is null and cannot be normalised, which is how they
  // are detected.
  if (!Normalise(normale)) return o.Echec(motif::kDroitesParalleles);
  PlanParPoint(o, normale, o.Point(1));
}

void PlanTroisPoints(const TCalculObjet& o) {
  TVecteur3 normale;
  if (!o.Normale(1, normale)) return o.Echec(motif::kPlanNonValide);
  PlanParPoint(o, normale, o.Point(1));
}

void PlanPointDroite(const TCalculObjet& o) {
  TVecteur3 u;
  if (!o.Direction(2, u)) return o.Echec(motif::kPointsUtilisesConfondus);
  const TVecteur3 p = o.Point(1);
  // Normal to both the line and the vector joining p to it. It vanishes when p lies on the line,
  // and then no single plane is defined.
  TVecteur3 normale = Vectoriel(u, o.Point(2) - p);
  if (!Normalise(normale)) return o.Echec(motif::kPointSurDroite);
  PlanParPoint(o, normale, p);
}

void PlanDeuxDroites(const TCalculObjet& o) {
  TVecteur3 u1, u2;
  if (!o.Direction(1, u1) || !o.Direction(3, u2)) return o.Echec(motif::kPointsUtilisesConfondus);
  const TVecteur3 w = o.Point(3) - o.Point(1);
  TVecteur3 normale = Vectoriel(u1, u2);
  if (Normalise(normale)) {
    // w joins a point of each line. Its component along the unit common normal is the gap between
    // the lines, which must be nil for one plane to hold both.
    if (std::fabs(Scalaire(normale, w)) > SeuilColineaire) return o.Echec(motif::kDroitesNonCoplanaires);
  } else {
    // Parallel lines: the plane holds the first line and the second line's point.
    normale = Vectoriel(u1, w);
    // A null product here means w runs along the common direction, so the two lines are the same.
    if (!Normalise(normale)) return o.Echec(motif::kDroitesConfondues);
  }
  PlanParPoint(o, normale, o.Point(1));
}

// Values 5-8 hold the left side of the equation at the frame points (1,0,0), (0,1,0),
// (0,0,1) and (0,0,0).
void PlanEquation(const TCalculObjet& o) {
  for (unsigned p = 2; p <= 5; ++p)
    if (!o.Parametre(p, p + 3)) return;
  const Reel6 f8 = o.Valeur(8);
  // The left side is affine, so subtracting its value at the origin isolates each coefficient. For
  // 2x + 4y + 4z - 6, values 5-8 are -4, -2, -2 and -6, which give back (2, 4, 4) and -6.
  TVecteur3 normale{o.Valeur(5) - f8, o.Valeur(6) - f8, o.Valeur(7) - f8};
  Reel6 d = f8;
  const Reel6 s = Norme(normale);
  if (s < SeuilNul) return o.Echec(motif::kCoefficientsNuls);
  normale = (1 / s) * normale;
  // The constant is scaled with the normal so that the equation still describes the same plane:
  // above, the length is 6 and d becomes -1.
  d /= s;
  const TNumeroObjet repere = o.P(1);
  // An equation given in the frame of object 1 is kept as it stands; for another frame the plane
  // is rebuilt in space coordinates.
  if (repere != 1) {
    TVecteur3 p, pe, ue, ve;
    CalculePointDuPlan(normale.x, normale.y, normale.z, d, p.x, p.y, p.z);
    ConvertitRepereVersEspace(o.f, repere, p.x, p.y, p.z, pe.x, pe.y, pe.z);
    // A normal does not convert like a vector when the frame is not orthonormal. Two directions of
    // the plane do, so they are converted and the normal is taken again from their product.
    const TVecteur3 u = Orthogonal(normale);
    const TVecteur3 v = Vectoriel(normale, u);
    ConvertitVecteurRepereVersEspace(o.f, repere, u.x, u.y, u.z, ue.x, ue.y, ue.z);
    ConvertitVecteurRepereVersEspace(o.f, repere, v.x, v.y, v.z, ve.x, ve.y, ve.z);
    normale = Vectoriel(ue, ve);
    // The converted directions need be neither unit nor perpendicular, so their product has to be
    // normalised before d is computed from it.
    NormaliseVecteur(normale.x, normale.y, normale.z);
    d = -Scalaire(normale, pe);
  }
  o.EcritPlan(normale, d);
}

void PlanMuniRepere(const TCalculObjet& o) {
  // The two vectors occupy values 5-7 and 8-10, between the plane's equation in 1-4 and the origin
  // in 11-13.
  if (!o.Parametre(1, 5) || !o.Parametre(2, 8)) return;
  TVecteur3 normale = Vectoriel(o.Valeurs(5), o.Valeurs(8));
  if (!Normalise(normale)) return o.Echec(motif::kVecteursRepereCoplanaires);
  const TVecteur3 origine = o.Point(1);
  PlanParPoint(o, normale, origine);
  o.Ecrit(11, origine);
}

// An affine map X -> c + M X: row i of M and constant c_i are values 4i-3 .. 4i.
struct TApplicationAffine {
  // Indices are zero-based in the accessors while values count from 1: Constante(1) is value 5 and
  // Coefficient(1, 2) is value 8. A new map starts with every entry at zero.
  std::array<Reel6, 12> t{};
  Reel6& Constante(unsigned i) { return t[4 * i]; }
  Reel6& Coefficient(unsigned i, unsigned j) { return t[4 * i + 1 + j]; }
};

TApplicationAffine LitApplication(const TFigure& f, TNumeroObjet objet) {
  TApplicationAffine a;
  for (unsigned k = 1; k <= 12; ++k) a.t[k - 1] = LitReelObjet(k, objet, f);
  return a;
}

void EcritApplication(const TCalculObjet& o, const TApplicationAffine& a) {
  for (unsigned k = 1; k <= 12; ++k) o.Ecrit(k, a.t[k - 1]);
}

// Values 1, 5 and 9, the constants.
void EcritConstantes(const TCalculObjet& o, const TVecteur3& v) {
  o.Ecrit(1, v.x);
  o.Ecrit(5, v.y);
  o.Ecrit(9, v.z);
}

void TranslationVecteur(const TCalculObjet& o) {
  if (!o.Parametre(1, 1)) return;
  // The vector has just been evaluated into values 1-3. Its y and z must move to 5 and 9 before 2
  // and 3 are overwritten by the first row's coefficients 1 and 0; x is already in place.
  o.Ecrit(5, o.Valeur(2));
  o.Ecrit(9, o.Valeur(3));
  o.Ecrit(2, 1);
  o.Ecrit(3, 0);
}

// Linear part s u u^T + k I with constants c.
TApplicationAffine ApplicationProjective(const TVecteur3& u, Reel6 s, Reel6 k, const TVecteur3& constantes) {
  TApplicationAffine a;
  const std::array<Reel6, 3> v{u.x, u.y, u.z};
  const std::array<Reel6, 3> cst{constantes.x, constantes.y, constantes.z};
  for (unsigned i = 0; i < 3; ++i) {
    a.Constante(i) = cst[i];
    for (unsigned j = 0; j < 3; ++j) a.Coefficient(i, j) = s * v[i] * v[j] + (i == j ? k : 0);
  }
  return a;
}

void SymetrieAxiale(const TCalculObjet& o) {
  TVecteur3 u;
  if (!o.Unitaire(o.P(1), o.P(2), u)) return o.Echec(motif::kPointsUtilisesConfondus);
  const TVecteur3 a = o.Point(1);
  // The image is 2 H - X, with H the projection of X on the axis. For a vertical axis through (1,
  // 0, 0), the constants are (2, 0, 0) and the diagonal is -1, -1, 1, so (3, 0, 5) goes to (-1, 0,
  // 5).
  EcritApplication(o, ApplicationProjective(u, 2, -1, 2 * (a - Scalaire(a, u) * u)));
}

void SymetriePlan(const TCalculObjet& o) {
  TVecteur3 normale;
  Reel6 d = 0;
  if (!o.Plan(1, normale, d)) return o.Echec(motif::kPlanNonValide);
  // This is X - 2 (n . X + d) n. For the plane z = 3, d = -3 and the constant is 6, so z = 5 goes
  // to -5 + 6 = 1.
  EcritApplication(o, ApplicationProjective(normale, -2, 1, (-2 * d) * normale));
}

void HomothetieRapport(const TCalculObjet& o) {
  if (!o.Parametre(1, 2)) return;
  const Reel6 k = o.Valeur(2);
  if (std::fabs(k) < SeuilConfondus) return o.Echec(motif::kRapportNul);
  // The constant keeps the centre fixed: with centre x = 2 and k = 3 it is -4, and 3 * 2 - 4 = 2.
  // The ratio was evaluated into value 2, already the first diagonal coefficient, so only 7 and 12
  // remain.
  EcritConstantes(o, (1 - k) * o.Point(1));
  o.Ecrit(7, k);
  o.Ecrit(12, k);
}

// The ratio that takes O A to O A', read on the largest component of O A.
void HomothetiePointImage(const TCalculObjet& o) {
  const TVecteur3 centre = o.Point(1);
  const TVecteur3 e = o.Point(2) - centre;
  const TVecteur3 g = o.Point(3) - centre;
  // A null vector on either side gives no usable ratio, and this test also keeps the divisor below
  // from being null.
  if (Norme(e) < SeuilNul || Norme(g) < SeuilNul) return o.Echec(motif::kRapportIncalculable);
  if (!SontColineaires(e.x, e.y, e.z, g.x, g.y, g.z)) return o.Echec(motif::kPointsNonAlignes);
  const Reel6 ax = std::fabs(e.x), ay = std::fabs(e.y), az = std::fabs(e.z);
  Reel6 k = 0;
  // With e = (1, -4, 2) and g = (-2, 8, -4), y is the largest component and k = 8 / -4 = -2.
  // Dividing by the largest limits the effect of rounding.
  if (ax > ay)
    k = ax > az ? g.x / e.x : g.z / e.z;
  else
    k = ay > az ? g.y / e.y : g.z / e.z;
  if (std::fabs(k) > 1e10) return o.Echec(motif::kRapportHorsLimites);
  if (std::fabs(k) < SeuilNul) return o.Echec(motif::kRapportNul);
  o.Ecrit(2, k);
  o.Ecrit(7, k);
  o.Ecrit(12, k);
  EcritConstantes(o, (1 - k) * centre);
}

void RotationAxeAngle(const TCalculObjet& o) {
  // The angle is kept in value 13, just past the twelve values of the map.
  if (!o.Parametre(1, 13)) return;
  TVecteur3 u;
  if (!o.Direction(1, u)) return o.Echec(motif::kPointsUtilisesConfondus);
  CalculeRotation(o.f, o.n, o.Valeur(13), u.x, u.y, u.z);
}

// The angle, in radians, that turns the foot of P3 on the axis towards P4.
void RotationAxeDeuxPoints(const TCalculObjet& o) {
  TVecteur3 u;
  if (!o.Direction(1, u)) return o.Echec(motif::kPointsUtilisesConfondus);
  const TVecteur3 p1 = o.Point(1);
  // The product with u drops the part along the axis and turns the rest by a quarter turn. Both
  // vectors undergo the same turn, so the angle between them is unchanged. A point on the axis
  // gives a null vector and no angle.
  TVecteur3 a = Vectoriel(o.Point(3) - p1, u);
  TVecteur3 b = Vectoriel(o.Point(4) - p1, u);
  if (!Normalise(a) || !Normalise(b)) return o.Echec(motif::kAngleRotationNonDefini);
  Reel6 angle = CalculeArcCos(Scalaire(a, b));
  // The arc cosine lies between 0 and pi, so the side is read from the determinant. About the z
  // axis, from (1, 0, 0) to (0, 1, 0), a = (0, -1, 0) and b = (1, 0, 0); the determinant is 1 and
  // the angle stays +pi / 2.
  if (CalculeDeterminant(a.x, a.y, a.z, b.x, b.y, b.z, u.x, u.y, u.z) < 0) angle = -angle;
  RemplitRotation(o.f, std::cos(angle), std::sin(angle), u.x, u.y, u.z, o.n);
}

// X -> T2 (T1 (X)).
void Composee(const TCalculObjet& o) {
  TApplicationAffine t1 = LitApplication(o.f, o.P(1));
  TApplicationAffine t2 = LitApplication(o.f, o.P(2));
  TApplicationAffine r;
  for (unsigned i = 0; i < 3; ++i) {
    // The constant of T1 goes through the linear part of T2 before that of T2 is added. A
    // translation by 1 along x followed by a doubling about the origin gives 2x + 2; the other
    // order would give 2x + 1.
    Reel6 constante = t2.Constante(i);
    for (unsigned k = 0; k < 3; ++k) constante += t2.Coefficient(i, k) * t1.Constante(k);
    r.Constante(i) = constante;
    for (unsigned j = 0; j < 3; ++j) {
      Reel6 s = 0;
      for (unsigned k = 0; k < 3; ++k) s += t2.Coefficient(i, k) * t1.Coefficient(k, j);
      r.Coefficient(i, j) = s;
    }
  }
  EcritApplication(o, r);
}

}  // namespace

void CalculePlan(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  switch (o.Entree().construction) {
    case c::kPlanMediateur: PlanMediateur(o); break;
    case c::kPlanParallelePlan: PlanParallelePlan(o); break;
    case c::kPlanPerpendiculaireDroite: PlanPerpendiculaireDroite(o); break;
    case c::kPlanParalleleDeuxDroites: PlanParalleleDeuxDroites(o); break;
    case c::kPlanNommeTroisPoints: PlanTroisPoints(o); break;
    case c::kPlanPointDroite: PlanPointDroite(o); break;
    case c::kPlanDeuxDroites: PlanDeuxDroites(o); break;
    case c::kPlanEquation: PlanEquation(o); break;
    case c::kPlanMuniRepere: PlanMuniRepere(o); break;
    default: break;
  }
}

void CalculeTransformation(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  switch (o.Entree().construction) {
    case c::kTranslationVecteur: TranslationVecteur(o); break;
    case c::kTranslationPointImage: {
      TVecteur3 v;
      CalculeVecteurObjets(o.P(1), o.P(2), v.x, v.y, v.z, figure);
      EcritConstantes(o, v);
      break;
    }
    // The image 2 O - X also needs -1 on the diagonal; only the constants are written here, so the
    // object's values must already hold that linear part.
    case c::kSymetrieCentrale: EcritConstantes(o, 2 * o.Point(1)); break;
    case c::kSymetrieAxiale: SymetrieAxiale(o); break;
    case c::kSymetriePlan: SymetriePlan(o); break;
    case c::kHomothetieRapport: HomothetieRapport(o); break;
    case c::kHomothetiePointImage: HomothetiePointImage(o); break;
    case c::kRotationAxeAngle: RotationAxeAngle(o); break;
    case c::kRotationAxeDeuxPoints: RotationAxeDeuxPoints(o); break;
    case c::kComposeeTransformations: Composee(o); break;
    default: break;
  }
}

}  // namespace trigonel
