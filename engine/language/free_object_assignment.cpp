/*
 * Turns a wished position or value into the parameters of a free object by inverting the geometry
 * of its support. An Affectation is built for one call; Calcule switches on the construction of
 * the object and, where there is a support, has a helper check that the wish lies on it before
 * solving for the parameters. Supports are read through the parents of the object, so their stored
 * values must be up to date. The figure is only read: storing the parameters is left to the
 * caller.
 */
#include "language/free_object_assignment.h"

#include <cmath>

#include "compute/construction_geometry.h"
#include "compute/function_library.h"
#include "record/message_parameters.h"
#include "compute/numeric_helpers.h"
#include "compute/points_in_polygons.h"
#include "compute/vector_algebra.h"
#include "compute/vector_arithmetic.h"
#include "compute/solid_services.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/object_order.h"

namespace trigonel {

namespace {

namespace c = constructions;

// Largest gap allowed between the wish and its support. SurArc also uses it as an angle in
// radians, and DansPlan as the smallest determinant it divides by.
inline constexpr Reel6 kSurSupport = 1e-6;
inline constexpr Reel6 kAbscisseMinDemiDroite = -1e-6;
inline constexpr Reel6 kValeurEntiereMax = 1e10;
// Beyond this latitude the cosine is below 2e-8, too small a divisor to give a longitude.
inline constexpr Reel6 kLatitudePole = 89.999999;

TVecteur3 Moins(const TVecteur3& a, const TVecteur3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
using namespace vecteurs;

// The integer part lowered by one for a negative quotient that is not whole.
Reel6 PartieEntiereInferieure(Reel6 x) { return std::floor(x); }

// Keeps references into the figure, so it must not outlive it. A helper that returns false may
// already have written to its output.
class Affectation {
 public:
  Affectation(const TFigure& figure, TNumeroObjet n, Reel6 x, Reel6 y, Reel6 z)
      : f_(figure), n_(n), e_(figure.EntreesObjets[n]), demande_{x, y, z} {}

  // 0, or the message of the refusal.
  std::uint16_t Calcule(Reel6& p1, Reel6& p2, Reel6& p3);

 private:
  TNumeroObjet P(unsigned j) const { return LitParentObjet(j, n_, f_); }
  bool SurLigne(Reel6& t) const;
  bool SurCercle(Reel6& angle) const;
  bool SurArc(Reel6& fraction) const;
  bool DansPlan(Reel6& a, Reel6& b) const;
  bool SurSphere(Reel6& longitude, Reel6& latitude) const;
  bool DansIntervalle(bool entier, Reel6& t) const;

  const TFigure& f_;
  TNumeroObjet n_;
  const TObjectEntry& e_;
  TVecteur3 demande_;
};

// Solves wish = a + t·u, where a is the first parent. With a = (1,0,0), u = (2,0,0) and a wish of
// (4,0,0), w is (3,0,0) and t is 1.5. The range of t is left to Calcule, since it depends on the
// kind of line.
bool Affectation::SurLigne(Reel6& t) const {
  const TVecteur3 a = LitPointObjet(f_, P(1));
  TVecteur3 u;
  CalculeVecteurObjets(P(1), P(2), u.x, u.y, u.z, f_);
  const TVecteur3 w = Moins(demande_, a);
  if (Norme(u) < SeuilColineaire) return false;
  if (!SontColineaires(u.x, u.y, u.z, w.x, w.y, w.z)) return false;
  // Once w and u are known to be colinear the component quotients agree, so one is enough; a
  // component near zero is passed over as a divisor.
  if (std::fabs(u.x) > SeuilNul)
    t = w.x / u.x;
  else if (std::fabs(u.y) > SeuilNul)
    t = w.y / u.y;
  else
    t = w.z / u.z;
  return true;
}

// The wish must lie in the plane of the circle and at its radius from the centre. The arc cosine
// gives only 0 to pi, so the side of e2 supplies the sign: with e1 along x, e2 along y and w along
// -y, the angle is -pi/2.
bool Affectation::SurCercle(Reel6& angle) const {
  const TCercleSolide cercle = LitCercleSolide(f_, P(1));
  if (std::fabs(Scalaire(cercle.normale, demande_) + cercle.d) > kSurSupport) return false;
  const TVecteur3 w = Moins(demande_, cercle.centre);
  const Reel6 r = Norme(w);
  if (std::fabs(r - cercle.rayon) > kSurSupport || r < SeuilNul) return false;
  angle = CalculeArcCos(Scalaire({w.x / r, w.y / r, w.z / r}, cercle.e1) / cercle.rayon);
  if (Scalaire(w, cercle.e2) < 0) angle = -angle;
  return true;
}

// Reals 1 to 3 of the arc are its centre, 4 to 6 its normal, 7 its radius, 8 to 10 its start point
// and 11 its width in radians.
bool Affectation::SurArc(Reel6& fraction) const {
  const TNumeroObjet arc = P(1);
  const TVecteur3 centre = LitTroisReels(f_, arc, 1);
  const TVecteur3 normale = LitTroisReels(f_, arc, 4);
  const Reel6 rayon = LitReelObjet(7, arc, f_);
  const Reel6 largeur = LitReelObjet(11, arc, f_);
  const TVecteur3 w = Moins(demande_, centre);
  if (std::fabs(Scalaire(w, normale)) > kSurSupport) return false;
  const Reel6 r = Norme(w);
  if (std::fabs(r - rayon) > kSurSupport || r < SeuilNul) return false;
  const TVecteur3 e1 = Moins(LitTroisReels(f_, arc, 8), centre);
  Reel6 theta = CalculeArcCos(Scalaire({w.x / r, w.y / r, w.z / r}, e1) / rayon);
  if (Scalaire(w, Vectoriel(normale, e1)) < 0) theta = -theta;
  // The fraction is measured forward from the start point, so the angle must be in one positive
  // turn before the division. A theta of pi/4 on a width of pi/2 gives 0.5.
  if (theta < 0) theta += 2 * kPi;
  // An arc of no width holds its start point only.
  if (largeur < SeuilNul) {
    // A wish just before the start point has a theta close to a full turn, so both ends of the
    // turn are tested.
    if (theta > kSurSupport && 2 * kPi - theta > kSurSupport) return false;
    fraction = 0;
    return true;
  }
  fraction = theta / largeur;
  return !BorneParametreUnitaire(fraction);
}

// Finds a and b such that wish = o + a·u + b·v, once the wish is known to be in the plane.
bool Affectation::DansPlan(Reel6& a, Reel6& b) const {
  TVecteur3 n;
  Reel6 d = 0;
  bool degenere = false;
  CalculeEquationPlan(P(1), P(2), P(3), n.x, n.y, n.z, d, degenere, f_);
  if (degenere) return false;
  if (std::fabs(Scalaire(n, demande_) + d) > kSurSupport) return false;
  TVecteur3 o, u, v;
  // The frame must be the one that gives the stored coordinates their meaning: the three points,
  // the plane's own frame in reals 5 to 13, or one derived from the equation.
  if (P(2) != 0) {
    o = LitPointObjet(f_, P(1));
    u = Moins(LitPointObjet(f_, P(2)), o);
    v = Moins(LitPointObjet(f_, P(3)), o);
  } else if (f_.EntreesObjets[P(1)].construction == c::kPlanMuniRepere) {
    u = LitTroisReels(f_, P(1), 5);
    v = LitTroisReels(f_, P(1), 8);
    o = LitTroisReels(f_, P(1), 11);
  } else {
    CalculeRepereDuPlan(n.x, n.y, n.z, d, o.x, o.y, o.z, u.x, u.y, u.z, v.x, v.y, v.z);
  }
  const TVecteur3 w = Moins(demande_, o);
  // Three equations for two unknowns: the pair of axes used is the first whose determinant is not
  // near zero. For u = (1,0,0) and v = (0,0,1) the xy determinant is 0, so xz is used and gives a
  // = w.x, b = w.z.
  if (const Reel6 d1 = u.x * v.y - v.x * u.y; std::fabs(d1) > kSurSupport) {
    a = (w.x * v.y - w.y * v.x) / d1;
    b = (w.y * u.x - w.x * u.y) / d1;
  } else if (const Reel6 d2 = u.x * v.z - u.z * v.x; std::fabs(d2) > kSurSupport) {
    a = (w.x * v.z - w.z * v.x) / d2;
    b = (w.z * u.x - w.x * u.z) / d2;
  } else {
    const Reel6 d3 = u.y * v.z - u.z * v.y;
    if (std::fabs(d3) < kSurSupport) return false;
    a = (w.y * v.z - w.z * v.y) / d3;
    b = (w.z * u.y - w.y * u.z) / d3;
  }
  return true;
}

// The latitude comes from the height z / r, then the longitude from x once the cosine of the
// latitude is divided out. The sign of y picks the half: w along -y gives latitude 0 and longitude
// -90.
bool Affectation::SurSphere(Reel6& longitude, Reel6& latitude) const {
  const TSphereSolide s = LitSphereSolide(f_, P(1));
  const TVecteur3 w = Moins(demande_, s.centre);
  const Reel6 r = Norme(w);
  if (std::fabs(r - s.rayon) > kSurSupport || r < SeuilNul) return false;
  latitude = 90 - CalculeArcCos(w.z / r) * 180 / kPi;
  if (std::fabs(latitude) > kLatitudePole) {
    longitude = 0;
  } else {
    longitude = CalculeArcCos((w.x / r) / std::cos(latitude * kPi / 180)) * 180 / kPi;
    if (w.y < 0) longitude = -longitude;
  }
  return true;
}

// Gives the fraction of the way from bound a to bound b. The bounds may be in decreasing order,
// since the signed length is the divisor.
bool Affectation::DansIntervalle(bool entier, Reel6& t) const {
  const Reel6 a = LitReelObjet2(n_, f_);
  const Reel6 b = LitReelObjet3(n_, f_);
  const Reel6 longueur = b - a;
  Reel6 x = demande_.x;
  // An interval of no length would divide by zero; it takes only its single value, at fraction 0.
  if (std::fabs(longueur) < SeuilNul) {
    t = 0;
    return std::fabs(x - b) < SeuilNul;
  }
  const bool boucle = EstPiloteEnBoucle(e_);
  if (!entier) {
    t = (x - a) / longueur;
    if (boucle) {
      // In loop mode only the fractional part counts: on 0 to 10, a wish of -3 gives -0.3, then
      // 0.7, which is the value 7. A tiny negative rest becomes 0 rather than nearly 1.
      t -= std::trunc(t);
      if (t < 0) t = t < -SeuilNul ? t + 1 : 0;
    }
    return !BorneParametreUnitaire(t);
  }
  if (std::fabs(x) > kValeurEntiereMax) return false;
  x = Round(x);
  t = (x - a) / longueur;
  if (!BorneParametreUnitaire(t)) return true;
  if (!boucle) return false;
  // The loop runs over the integers inside the bounds: 0.3 to 5.7 gives 1 to 5. An interval
  // holding no integer is refused, which also avoids dividing by zero below.
  const Reel6 bas = a < b ? a : b;
  const Reel6 haut = a < b ? b : a;
  Reel6 premier = Round(bas);
  if (bas - SeuilNul > premier) premier += 1;
  Reel6 dernier = Round(haut);
  if (haut + SeuilNul < dernier) dernier -= 1;
  Reel6 nombre = dernier - premier + 1;
  if (nombre < 0) nombre = 0;
  if (nombre == 0) return false;
  // Brings x back by whole cycles. On 1 to 5, a wish of 12 gives floor(11 / 5) = 2, so x becomes
  // 12 - 10 = 2 and t is 0.25.
  x -= PartieEntiereInferieure((x - premier) / nombre) * nombre;
  t = (x - a) / longueur;
  return true;
}

std::uint16_t Affectation::Calcule(Reel6& p1, Reel6& p2, Reel6& p3) {
  if (e_.nonvalide) return kAffectationImpossible;
  const TVecteur3& d = demande_;
  bool accepte = true;
  switch (e_.construction) {
    case c::kPointLibreEspace:
      p1 = d.x, p2 = d.y, p3 = d.z;
      break;
    // The wish is snapped, not refused: its offset from the frame's origin is converted to that
    // frame and each coordinate is rounded.
    case c::kPointLibreCoordonneesEntieres: {
      const TNumeroObjet repere = P(1);
      const TVecteur3 w = Moins(d, LitPointObjet(f_, repere));
      Reel6 u = 0, v = 0, s = 0;
      ConvertitEspaceVersRepere(f_, repere, w.x, w.y, w.z, u, v, s);
      p1 = Round(u), p2 = Round(v), p3 = Round(s);
      break;
    }
    case c::kPointLibreSurSegment:
      accepte = SurLigne(p1) && !BorneParametreUnitaire(p1);
      break;
    // A wish slightly behind the origin, by at most 1e-6 of the direction vector, is accepted and
    // moved to exactly 0.
    case c::kPointLibreSurDemiDroite:
      accepte = SurLigne(p1) && p1 >= kAbscisseMinDemiDroite;
      if (accepte && p1 < 0) p1 = 0;
      break;
    case c::kPointLibreSurDroite:
      accepte = SurLigne(p1);
      break;
    case c::kPointLibreAbscisseEntiere:
      accepte = SurLigne(p1);
      p1 = Round(p1);
      break;
    case c::kPointLibreSurCercle:
      accepte = SurCercle(p1);
      break;
    case c::kPointLibreSurArc:
      accepte = SurArc(p1);
      break;
    case c::kPointLibreDansPlan:
      accepte = DansPlan(p1, p2);
      break;
    case c::kPointLibreDansPolygone:
      accepte = InterieurSolide(f_, P(1), d.x, d.y, d.z);
      if (accepte) CalculeCoordonneesPolygone(f_, n_, d.x, d.y, d.z, p1, p2);
      break;
    case c::kPointLibreSurSphere:
      accepte = SurSphere(p1, p2);
      break;
    case c::kReelLibre:
      p1 = d.x;
      break;
    // A value that ArronditBorne shifts by more than 0.5 is refused.
    case c::kEntierLibre:
      p1 = ArronditBorne(d.x);
      accepte = std::fabs(d.x - p1) <= 0.5;
      break;
    case c::kReelLibreIntervalle:
      accepte = DansIntervalle(false, p1);
      break;
    case c::kEntierLibreIntervalle:
      accepte = DansIntervalle(true, p1);
      break;
    default:
      return kObjetPasLibre;
  }
  return accepte ? 0 : kAffectationImpossible;
}

}  // namespace

// The name goes into the message parameter before the calculation, so it is replaced on success
// too.
void AffecteObjetLibre(const TFigure& figure, TNumeroObjet n, Reel6 x, Reel6 y, Reel6 z, Reel6& p1, Reel6& p2,
                       Reel6& p3, std::uint16_t& erreur) {
  ParametreMessage1.affecte(LitNomObjet(n, figure));
  const std::uint16_t resultat = Affectation(figure, n, x, y, z).Calcule(p1, p2, p3);
  if (resultat != 0) erreur = resultat;
}

void AffecteObjetLibre(const TFigure& figure, TNumeroObjet n, Reel6 x, Reel6 y, Reel6 z,
                       std::array<Reel6, kValeursLibresMax>& valeurs, std::uint16_t& erreur) {
  erreur = 0;
  AffecteObjetLibre(figure, n, x, y, z, valeurs[0], valeurs[1], valeurs[2], erreur);
}

}  // namespace trigonel
