// Cylinders, cones and truncated cones in the current view: the apparent outline and the
// planes and bounds that the hidden-part tests read (model units), and which points and
// which parts of segments the solid hides.

#include <cmath>

#include "solids/hidden_parts.h"
#include "solids/round_solid_methods.h"
#include "solids/solid_point_arithmetic.h"

namespace trigonel {

namespace {

using namespace points_solides;

inline constexpr Reel6 kCosinusProfil = 1e-6;
inline constexpr Reel6 kCosinusAxe = 0.999999;
inline constexpr Reel6 kToleranceRayon = 1e-6;
inline constexpr Reel6 kMarge = 1;
inline constexpr Reel6 kRapportInterieur = 0.9999;
// A rate below this changes its value by less than two model units over the segment.
inline constexpr Reel6 kVitesseFaible = 2;
inline constexpr Reel6 kToleranceBase = 1e-6;
inline constexpr Reel6 kToleranceSilhouette = 0.001;
inline constexpr Reel6 kAlignementSommet = 1e-6;
inline constexpr Reel6 kAlphaNul = 0.001;
inline constexpr Reel6 kBetaNul = 0.001;
inline constexpr Reel6 kDiscriminantCone = 1e-8;
inline constexpr Reel6 kLongueurNulle = 1e-12;

Reel6 Valeur(const TPointSolide& n, Reel6 c, const TPointSolide& p) { return Scalaire(n, p) + c; }

void PoseGeneratrice(TRevolutionSolid& s, unsigned i, const TPointSolide& debut, const TPointSolide& fin) {
  s.generatriceDebutX[i] = debut.x;
  s.generatriceDebutY[i] = debut.y;
  s.generatriceDebutZ[i] = debut.z;
  s.generatriceFinX[i] = fin.x;
  s.generatriceFinY[i] = fin.y;
  s.generatriceFinZ[i] = fin.z;
}

TPointSolide Debut(const TRevolutionSolid& s, unsigned i) {
  return {s.generatriceDebutX[i], s.generatriceDebutY[i], s.generatriceDebutZ[i]};
}
TPointSolide Fin(const TRevolutionSolid& s, unsigned i) {
  return {s.generatriceFinX[i], s.generatriceFinY[i], s.generatriceFinZ[i]};
}

bool ConeAvecGeneratrices(const TRevolutionSolid& s) { return !s.estCylindre && !s.sansGeneratrices; }

// A solid whose radius, or a cone whose apex distance, is at most one model unit lies
// wholly within the margins and hides nothing; the inside tests would divide by zero.
bool TropPetit(const TRevolutionSolid& s) {
  return s.rayon1Reduit <= 0 || (!s.estCylindre && s.distanceSommetReduite <= 0);
}

// Inside the solid, with its margins, at axial value s and across-axis coordinates a, c.
bool DansLeSolide(const TRevolutionSolid& s, Reel6 a, Reel6 c, Reel6 axial) {
  const Reel6 r = std::sqrt(a * a + c * c);
  if (s.estCylindre) return r / s.rayon1Reduit < kRapportInterieur;
  return r / s.rayon1Reduit - axial / s.distanceSommetReduite < kRapportInterieur;
}

// The line of sight through p meets the base plane at axial value decalage within the disc
// of that radius squared about that centre.
bool DansDisqueBalaye(const TRevolutionSolid& s, const TPointSolide& p, Reel6 decalage, const TPointSolide& centre,
                      Reel6 rayonCarre) {
  return NormeCarree(p - decalage * s.projectionBase - centre) < rayonCarre;
}

// The part of a segment that the solid hides, narrowed step by step; false when nothing of
// it is hidden. The steps past the slabs each concern one part of the segment, cut off at a
// crossing parameter: where it projects beyond a base's chord, where it lies in front of
// the silhouette plane, or on the solid's side of the large base's plane. The rest of the
// segment is hidden anyway; the concerned part only where a quadratic says so.
class Decoupe {
 public:
  Decoupe(THiddenIntervals& h, TRevolutionSolid& s) : h_(h), s_(s), w_(s.travail) {}

  bool Intervalle();

 private:
  // The value at the segment's start and its rate along it.
  void Mesure(const TPointSolide& n, Reel6 c, Reel6& p0, Reel6& dp) const {
    p0 = Valeur(n, c, EnPoint(h_.origine));
    dp = Scalaire(n, EnPoint(h_.direction));
  }
  static bool Faible(Reel6 vitesse) { return std::fabs(vitesse) < kVitesseFaible; }
  bool Reste() const { return h_.tDebut < h_.tFin; }
  bool NarrowStart(Reel6 r) {
    if (r > h_.tFin) return false;
    if (r > h_.tDebut) h_.tDebut = r;
    return true;
  }
  bool NarrowEnd(Reel6 r) {
    if (r < h_.tDebut) return false;
    if (r < h_.tFin) h_.tFin = r;
    return true;
  }
  // Keeps the part where p <= borne (p >= borne); with a small rate the whole segment
  // stays unless the value at its start fails the step's own test.
  bool GardeSousBorne(Reel6 p0, Reel6 dp, Reel6 borne, bool echecLent) {
    if (Faible(dp)) return !echecLent;
    const Reel6 tau = -(p0 - borne) / dp;
    return dp > 0 ? NarrowEnd(tau) : NarrowStart(tau);
  }
  bool GardeSurBorne(Reel6 p0, Reel6 dp, Reel6 borne, bool echecLent) {
    if (Faible(dp)) return !echecLent;
    const Reel6 tau = -(p0 - borne) / dp;
    return dp > 0 ? NarrowStart(tau) : NarrowEnd(tau);
  }
  // Whether some of [tDebut, tFin] lies in the part that the step concerns, after the
  // crossing when sens > 0 (before it otherwise). A crossing outside [tDebut, tFin] leaves
  // the whole of it on one side: no crossing then, as with a small rate.
  bool Croise(Reel6 p0, Reel6 dp, Reel6 niveau, bool concerneSiLent, Reel6 marge, Reel6 sens) {
    sens_ = sens;
    w_.croisement = Faible(dp) ? 0 : 1;
    if (!w_.croisement) return concerneSiLent;
    const Reel6 tau = -(p0 - niveau) / dp;
    h_.parametreTravail = tau;
    if (sens > 0 ? tau <= h_.tDebut : tau >= h_.tFin) w_.croisement = 0;
    return sens > 0 ? h_.tFin - marge > tau : h_.tDebut + marge < tau;
  }
  // The parameter lies in the concerned part (anywhere, without a crossing).
  bool DansPartie(Reel6 r) const {
    if (!w_.croisement) return true;
    return sens_ > 0 ? r > h_.parametreTravail : r < h_.parametreTravail;
  }
  // Nothing of the concerned part is hidden: the rest of the segment is kept.
  bool ExclutPartie() {
    if (!w_.croisement) return false;
    const Reel6 tau = h_.parametreTravail;
    return (sens_ > 0 ? NarrowEnd(tau) : NarrowStart(tau)) && Reste();
  }
  // The concerned part keeps what lies between two roots.
  bool EntreRacines(Reel6 r1, Reel6 r2) {
    if (!DansPartie(r1) && !DansPartie(r2)) return ExclutPartie();
    if (DansPartie(r1) && !NarrowStart(r1)) return ExclutPartie();
    if (DansPartie(r2) && !NarrowEnd(r2)) return ExclutPartie();
    return Reste();
  }
  // The concerned part keeps what lies after the root (before it when apres is false).
  bool AuDelaRacine(Reel6 r, bool apres) {
    if (!DansPartie(r)) return apres == (sens_ > 0) ? Reste() : ExclutPartie();
    if (!(apres ? NarrowStart(r) : NarrowEnd(r))) return ExclutPartie();
    return Reste();
  }
  // The concerned part keeps the stretch where coefA t^2 + 2 coefB t + coefC < 0; a line
  // that misses or grazes the quadric keeps nothing of it (unless a touch is enough).
  bool DansQuadrique(bool toucheSuffit) {
    w_.discriminant = w_.coefB * w_.coefB - w_.coefA * w_.coefC;
    if (w_.discriminant < 1) return ExclutPartie();
    if (toucheSuffit && w_.discriminant <= 1) return Reste();
    const Reel6 q = std::sqrt(w_.discriminant);
    w_.racine1 = (-w_.coefB - q) / w_.coefA;
    w_.racine2 = (-w_.coefB + q) / w_.coefA;
    return EntreRacines(w_.racine1, w_.racine2);
  }
  bool DisqueBalaye(bool grande);
  bool Cylindre();
  bool Cone();

  THiddenIntervals& h_;
  TRevolutionSolid& s_;
  TRevolutionSolid::TTravail& w_;
  Reel6 sens_ = 0;
};

bool Decoupe::Intervalle() {
  TRevolutionSolid& s = s_;
  TRevolutionSolid::TTravail& w = w_;
  if (TropPetit(s)) return false;
  const Reel6 rho1 = s.rayon1Reduit;
  h_.tDebut = 0;
  h_.tFin = 1;
  Mesure(s.transverse, s.constanteTransverse, w.a, w.da);
  if (!GardeSousBorne(w.a, w.da, rho1, w.a > rho1) || !GardeSurBorne(w.a, w.da, -rho1, w.a < -rho1)) return false;
  Mesure(s.longitudinal, s.constanteLongitudinale, w.b, w.db);
  if (!GardeSousBorne(w.b, w.db, s.niveauMax, w.b > s.niveauMax - kMarge) ||
      !GardeSurBorne(w.b, w.db, s.niveauMin, w.b < s.niveauMin + kMarge))
    return false;
  if (ConeAvecGeneratrices(s)) {
    Mesure(s.normaleContour1, s.constanteContour1, w.m1, w.dm1);
    if (!GardeSousBorne(w.m1, w.dm1, 0, w.m1 > -kMarge)) return false;
    Mesure(s.normaleContour2, s.constanteContour2, w.m2, w.dm2);
    if (!GardeSousBorne(w.m2, w.dm2, 0, w.m2 > -kMarge)) return false;
  }
  if (s.vueDeProfil) {
    w.s = w.b;
    w.ds = w.db;
  } else {
    Mesure(s.axeModele, s.constanteBase1Modele, w.s, w.ds);
    if (s.grandeBaseDevant ? !GardeSousBorne(w.s, w.ds, 0, w.s > -kMarge)
                           : !GardeSurBorne(w.s, w.ds, -s.hauteurModele, w.s < -s.hauteurReduite))
      return false;
  }
  Mesure(s.profondeur, s.constanteProfondeur, w.c, w.dc);
  if (!GardeSousBorne(w.c, w.dc, rho1, w.c > rho1)) return false;
  if (!s.sansGeneratrices) Mesure(s.normaleSilhouette, s.constanteSilhouette, w.g, w.dg);
  if (!s.vueDeProfil) {
    // Beyond the large base's chord (everywhere, without generators), then beyond the small
    // one: the line of sight must meet that base's disc.
    sens_ = 0;
    w.croisement = 0;
    if ((s.sansGeneratrices || Croise(w.b, w.db, s.niveauTangence1, w.b > s.niveauTangence1, 0, w.db)) &&
        !DisqueBalaye(true))
      return false;
    if (!s.estCone && !s.sansGeneratrices &&
        Croise(w.b, w.db, s.niveauTangence2, w.b < s.niveauTangence2, 0, -w.db) && !DisqueBalaye(false))
      return false;
  }
  return s.estCylindre ? Cylindre() : Cone();
}

// The segment against the cylinder swept along D by one base disc.
bool Decoupe::DisqueBalaye(bool grande) {
  TRevolutionSolid& s = s_;
  TRevolutionSolid::TTravail& w = w_;
  const Reel6 alpha0 = (grande ? w.s : w.s + s.hauteurModele) * s.pente + w.c;
  const Reel6 dalpha = w.ds * s.pente + w.dc;
  w.coefA = w.da * w.da + dalpha * dalpha;
  w.coefB = w.a * w.da + alpha0 * dalpha;
  w.coefC = w.a * w.a + alpha0 * alpha0 - (grande ? s.rayon1ModeleCarre : s.rayon2ModeleCarre);
  return DansQuadrique(false);
}

// Behind the silhouette plane the segment is hidden throughout; in front of it only inside.
bool Decoupe::Cylindre() {
  TRevolutionSolid& s = s_;
  TRevolutionSolid::TTravail& w = w_;
  if (s.sansGeneratrices) return Reste();
  if (!Croise(w.g, w.dg, 0, w.g > -kMarge, 0, w.dg)) return Reste();
  w.coefA = w.da * w.da + w.dg * w.dg;
  if (w.coefA < kVitesseFaible) {
    // Along the axis.
    if (w.g < kMarge || w.a * w.a + w.g * w.g < s.rayon2ReduitCarre) return Reste();
    return false;
  }
  w.coefB = w.a * w.da + w.g * w.dg;
  w.coefC = w.a * w.a + w.g * w.g - s.rayon1ModeleCarre;
  return DansQuadrique(true);
}

// The lateral surface of a cone or truncated cone decides the part of the segment in front
// of the silhouette plane, or on the solid's side of the large base's plane when the
// outline is that base alone (and the base is away from the viewer).
bool Decoupe::Cone() {
  TRevolutionSolid& s = s_;
  TRevolutionSolid::TTravail& w = w_;
  const bool sansGeneratrices = s.sansGeneratrices;
  if (s.grandeBaseDevant && sansGeneratrices) return Reste();
  const bool concerne = sansGeneratrices ? Croise(w.s, w.ds, 0, w.s < -kMarge, kToleranceBase, -w.ds)
                                         : Croise(w.g, w.dg, 0, w.g > -kMarge, kToleranceSilhouette, w.dg);
  if (!concerne) return Reste();
  w.sigma = w.s + s.distanceSommetModele;
  w.longueur = w.da * w.da + w.dc * w.dc + w.ds * w.ds;
  if (w.longueur < kLongueurNulle) {
    // A segment of null length is hidden as its one point is.
    const TPointSolide o = EnPoint(h_.origine);
    return CacheParRevolution(o.x, o.y, o.z, s) && Reste();
  }
  // The double cone of apex `sommet`: inside when alpha t^2 + 2 beta t + gamma <= 0.
  const Reel6 kappa = s.cosCarreDemiAngle;
  w.norme = w.a * w.a + w.c * w.c + w.sigma * w.sigma;
  w.produit = w.da * w.a + w.dc * w.c + w.ds * w.sigma;
  w.alpha = kappa - w.ds * w.ds / w.longueur;
  w.beta = (kappa * w.produit - w.sigma * w.ds) / w.longueur;
  w.gamma = (kappa * w.norme - w.sigma * w.sigma) / w.longueur;
  if (std::sqrt(w.norme) < kMarge ||
      1 - std::fabs(w.produit) / (std::sqrt(w.norme) * std::sqrt(w.longueur)) < kAlignementSommet)
    // Through the apex: inside when its direction lies within the cone.
    return w.alpha < -kAlphaNul ? Reste() : ExclutPartie();
  if (std::fabs(w.alpha) < kAlphaNul) {
    // Nearly parallel to a generator, the line crosses the double cone once near the
    // segment, into it where the linear term falls (within the slab, that is into the
    // solid's nappe); with no linear term either, it runs along the surface, inside or out
    // as its middle lies.
    if (std::fabs(w.beta) < kBetaNul) {
      const Reel6 t = (h_.tDebut + h_.tFin) / 2;
      return w.alpha * t * t + 2 * w.beta * t + w.gamma <= 0 ? Reste() : ExclutPartie();
    }
    // The near root, in the form that stays exact as alpha vanishes.
    w.discriminant = w.beta * w.beta - w.alpha * w.gamma;
    const Reel6 rho = w.discriminant < 0 ? -w.gamma / (2 * w.beta)
                                         : -w.gamma / (w.beta + std::copysign(std::sqrt(w.discriminant), w.beta));
    return AuDelaRacine(rho, w.beta < 0);
  }
  w.discriminant = w.beta * w.beta - w.alpha * w.gamma;
  if (w.discriminant < kDiscriminantCone) return ExclutPartie();
  const Reel6 q = std::sqrt(w.discriminant);
  w.racine1 = (-w.beta - q) / w.alpha;
  w.racine2 = (-w.beta + q) / w.alpha;
  if (w.alpha > 0) return EntreRacines(w.racine1, w.racine2);
  // Steeper than the cone, the line lies inside beyond its two roots; the solid's nappe is
  // the one it runs into when ds > 0.
  return w.ds > 0 ? AuDelaRacine(w.racine1, true) : AuDelaRacine(w.racine2, false);
}

}  // namespace

void PrepareRevolution(TFigure& figure, TRevolutionSolid& s) {
  const TPointSolide d = DirectionProjection(figure);
  const Reel6 k = figure.vue.echelleModele;
  const TPointSolide& u = s.axeUnitaire;
  const TPointSolide& p1 = s.centre1;
  const TPointSolide& p2 = s.centre2;
  const TPointSolide& sommet = s.sommet;
  const Reel6 r1 = s.rayon1, r2 = s.rayon2, h = s.hauteur, grand = s.distanceSommet1;
  s.rayon1ModeleCarre = (r1 * k) * (r1 * k);
  s.rayon2ModeleCarre = (r2 * k) * (r2 * k);
  s.rayon1Reduit = r1 * k - kMarge;
  s.rayon1ReduitCarre = s.rayon1Reduit * s.rayon1Reduit;
  s.rayon2ReduitCarre = (r2 * k - kMarge) * (r2 * k - kMarge);
  s.distanceSommetModele = grand * k;
  s.hauteurModele = h * k;
  s.distanceSommetReduite = grand * k - kMarge;
  s.hauteurReduite = h * k - kMarge;

  s.axeVersVue = u;
  const Reel6 ud = Scalaire(u, d);
  Reel6 c = ud;
  s.vueDeProfil = std::fabs(c) < kCosinusProfil ? 1 : 0;
  if (s.vueDeProfil) c = 0;
  s.grandeBaseDevant = c >= 0 ? 1 : 0;
  if (!s.vueDeProfil) s.projectionBase = (1 / c) * d;
  if (!s.grandeBaseDevant) {
    c = -c;
    s.axeVersVue = -u;
  }
  s.vueDansAxe = c > kCosinusAxe ? 1 : 0;
  if (s.vueDansAxe) c = 1;
  s.cosVue = c;
  s.sinVue = std::sqrt(1 - c * c);

  const TPointSolide e = s.vueDansAxe ? Orthogonal(s.axeVersVue) : Unitaire(Vectoriel(s.axeVersVue, d));
  s.transverse = e;
  s.constanteTransverse = -Scalaire(e, p1) * k;
  TPointSolide f = Vectoriel(e, d);
  Reel6 cf = -Scalaire(f, p1);
  if (Valeur(f, cf, sommet) > 0) {
    f = -f;
    cf = -cf;
  }
  s.longitudinal = f;
  s.constanteLongitudinale = cf * k;
  const Reel6 cl = s.constanteLongitudinale;
  s.niveauMax = r1 * c * k;

  if (s.vueDansAxe) {
    s.sansGeneratrices = 1;
  } else if (s.vueDeProfil || s.estCylindre) {
    s.sansGeneratrices = 0;
    const TPointSolide g = s.vueDeProfil ? d : Vectoriel(e, s.axeVersVue);
    s.normaleSilhouette = g;
    s.constanteSilhouette = -Scalaire(g, p1) * k;
    PoseGeneratrice(s, 1, p1 + r1 * e, p2 + r2 * e);
    PoseGeneratrice(s, 2, p1 - r1 * e, p2 - r2 * e);
    s.niveauTangence1 = k * Scalaire(f, p1 + r1 * e) + cl;
    s.niveauTangence2 = k * Scalaire(f, p2 + r2 * e) + cl;
  } else {
    // Where the line of sight through the apex meets the large base's plane, at distance t
    // from its centre: the generators touch the base circle at the ends of the chord of
    // contact seen from there, unless that point lies within the circle.
    const Reel6 t = std::fabs(s.sinVue * grand / c);
    s.sansGeneratrices = r1 + kToleranceRayon > t ? 1 : 0;
    if (!s.sansGeneratrices) {
      const TPointSolide versPoint = Vectoriel(e, u);
      const Reel6 m = s.rayon1Carre / t;
      const TPointSolide milieu = p1 + m * versPoint;
      const Reel6 q = std::sqrt(s.rayon1Carre - m * m);
      const TPointSolide s1 = milieu + q * e;
      const TPointSolide s2 = milieu - q * e;
      TPointSolide g = Unitaire(Vectoriel(sommet - milieu, e));
      if (!s.grandeBaseDevant) g = -g;
      s.normaleSilhouette = g;
      s.constanteSilhouette = -Scalaire(g, sommet) * k;
      TPointSolide e1 = sommet, e2 = sommet;
      if (!s.estCone) {
        const Reel6 rapport = (grand - h) / grand;
        e1 = sommet + rapport * (s1 - sommet);
        e2 = sommet + rapport * (s2 - sommet);
      }
      PoseGeneratrice(s, 1, s1, e1);
      PoseGeneratrice(s, 2, s2, e2);
      s.niveauTangence1 = k * Scalaire(f, s1) + cl;
      s.niveauTangence2 = k * Scalaire(f, e1) + cl;
    }
  }
  s.niveauMin = s.sansGeneratrices ? -s.niveauMax : (-h * s.sinVue - r2 * c) * k;
  s.axeModele = u;
  s.constanteBase1Modele = s.constanteBase1 * k;
  if (!s.sansGeneratrices) {
    TPointSolide n1 = Vectoriel(Debut(s, 1) - Fin(s, 1), d);
    if (!s.grandeBaseDevant) n1 = -n1;
    n1 = Unitaire(n1);
    s.normaleContour1 = n1;
    s.constanteContour1 = -Scalaire(n1, sommet) * k;
    TPointSolide n2 = Vectoriel(Debut(s, 2) - Fin(s, 2), d);
    if (s.grandeBaseDevant) n2 = -n2;
    n2 = Unitaire(n2);
    s.normaleContour2 = n2;
    s.constanteContour2 = -Scalaire(n2, sommet) * k;
  }
  TPointSolide profondeur = Vectoriel(e, u);
  if (Scalaire(profondeur, d) < 0) profondeur = -profondeur;
  s.profondeur = profondeur;
  s.constanteProfondeur = -Scalaire(profondeur, p1) * k;
  if (!s.vueDeProfil) s.pente = -Scalaire(profondeur, d) / ud;
  s.centre1Modele = k * p1;
  s.centre2Modele = k * p2;
}

bool CacheParRevolution(Reel6 x, Reel6 y, Reel6 z, TRevolutionSolid& s) {
  if (TropPetit(s)) return false;
  TRevolutionSolid::TTravail& w = s.travail;
  const TPointSolide p{x, y, z};
  const Reel6 rho1 = s.rayon1Reduit;
  w.a = Valeur(s.transverse, s.constanteTransverse, p);
  if (std::fabs(w.a) > rho1) return false;
  w.b = Valeur(s.longitudinal, s.constanteLongitudinale, p);
  if (w.b > s.niveauMax - kMarge || w.b < s.niveauMin + kMarge) return false;
  if (ConeAvecGeneratrices(s)) {
    w.m1 = Valeur(s.normaleContour1, s.constanteContour1, p);
    w.m2 = Valeur(s.normaleContour2, s.constanteContour2, p);
    if (w.m1 > -kMarge || w.m2 > -kMarge) return false;
  }
  // The shadow of the solid lies on the far side of the base that faces the viewer.
  w.s = Valeur(s.axeModele, s.constanteBase1Modele, p);
  if (s.grandeBaseDevant ? w.s > -kMarge : w.s < -s.hauteurReduite) return false;
  w.c = Valeur(s.profondeur, s.constanteProfondeur, p);
  const bool derriereGrandeBase = s.grandeBaseDevant || w.s > -kMarge;
  if (s.vueDansAxe) {
    if (derriereGrandeBase || s.estCylindre) return w.a * w.a + w.c * w.c < s.rayon1ReduitCarre;
    if (std::sqrt(w.a * w.a + w.c * w.c) > rho1) return false;
    return DansLeSolide(s, w.a, w.c, w.s);
  }
  const auto derriereSilhouette = [&] {
    w.g = Valeur(s.normaleSilhouette, s.constanteSilhouette, p);
    return w.g < 0 || DansLeSolide(s, w.a, w.c, w.s);
  };
  if (s.vueDeProfil) return derriereSilhouette();
  const auto grandDisque = [&] {
    return derriereGrandeBase ? DansDisqueBalaye(s, p, w.s, s.centre1Modele, s.rayon1ReduitCarre)
                              : DansLeSolide(s, w.a, w.c, w.s);
  };
  if (s.sansGeneratrices || w.b > s.niveauTangence1) return grandDisque();
  if (!s.estCone && w.b < s.niveauTangence2) {
    if (s.grandeBaseDevant && w.s >= -s.hauteurReduite) return DansLeSolide(s, w.a, w.c, w.s);
    return DansDisqueBalaye(s, p, w.s + s.hauteurModele, s.centre2Modele, s.rayon2ReduitCarre);
  }
  return derriereSilhouette();
}

bool IntervalleCacheParRevolution(THiddenIntervals& intervalles, TRevolutionSolid& solide) {
  return Decoupe(intervalles, solide).Intervalle();
}

void DecoupeParRevolution(THiddenIntervals& intervalles, TRevolutionSolid& solide) {
  if (IntervalleCacheParRevolution(intervalles, solide)) AjouteIntervalleCache(intervalles);
}

}  // namespace trigonel
