// The locus of a point as its pilot runs over its whole range (code 58).

#include <cmath>
#include <cstdint>

#include "compute/construction_families.h"
#include "compute/construction_geometry.h"
#include "compute/axis_arc_plane_equation.h"
#include "record/invalidity_reasons.h"
#include "compute/recomputation.h"
#include "compute/vector_algebra.h"
#include "compute/solid_services.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

namespace c = constructions;

// Two positions are the least that work, since the step is 1 / (n - 1).
inline constexpr Reel6 kPointsLieuMin = 2;
inline constexpr Reel6 kPointsLieuMax = 1000;

// The objects between the pilot and the point that depend on the pilot and that the point
// depends on, ascending; the point itself ends it when it is not the pilot.
struct TChaineLieu {
  unsigned nombre = 0;
  std::array<TNumeroObjet, kEntreesObjets> objets{};
  bool independant = false;
};

// Intersects what the point needs with what the pilot moves, to recompute as little as possible at
// each position. Both scans assume that an object depends on lower numbers. With pilot 3, object 4
// built on 3, object 5 on 1, and point 6 on 4 and 5, the chain is 4, 6; object 5 does not move. A
// point that is its own pilot gives an empty chain.
TChaineLieu ConstruitChaine(const TFigure& figure, TNumeroObjet pilote, TNumeroObjet point) {
  TChaineLieu chaine;
  TEnsemble amont;  // what the point depends on
  amont.set(point);
  // Descending, so an object has been marked by its dependants before its own antecedents are
  // added.
  for (unsigned f = point; f > pilote; --f)
    if (amont.test(f)) amont |= CalculeAntecedents(figure, static_cast<TNumeroObjet>(f));
  if (!amont.test(pilote)) {
    chaine.independant = true;
    return chaine;
  }
  TEnsemble aval;  // what depends on the pilot
  aval.set(pilote);
  // Ascending, so dependence on the pilot passes from an object to those built on it in one pass.
  for (unsigned l = pilote + 1u; l <= point; ++l)
    if ((CalculeAntecedents(figure, static_cast<TNumeroObjet>(l)) & aval).any()) aval.set(l);
  for (unsigned l = pilote + 1u; l <= point; ++l)
    if (amont.test(l) && aval.test(l)) chaine.objets[chaine.nombre++] = static_cast<TNumeroObjet>(l);
  return chaine;
}

// Serves one construction of one locus: the counters and the stroke state start from their initial
// values and are not reset. Construit sets up the run, then Pas handles each position, using
// Affine where the link to the previous point is doubtful and Range to store.
class ConstructionLieu {
 public:
  ConstructionLieu(TFigure& figure, TNumeroObjet lieu) : f_(figure), lieu_(lieu) {}
  void Construit();

 private:
  TObjectEntry& Entree() const { return f_.EntreesObjets[lieu_]; }
  // Places the pilot at t and recomputes the chain; false when the position is rejected,
  // else p holds the point.
  bool Place(Reel6 t, TVecteur3& p);
  void Pas(Reel6 t);
  void Affine(Reel6 t, const TVecteur3& p);
  void Range(const TVecteur3& p);

  TFigure& f_;
  TNumeroObjet lieu_;
  TNumeroObjet point_ = 0;
  TNumeroObjet pilote_ = 0;
  TChaineLieu chaine_;
  Reel6 pas_ = 0;
  bool separes_ = false;
  bool piloteEntier_ = false;
  bool testConvexe_ = false;
  unsigned etat_ = 0;  // 0 no previous point, 1 the next point begins a stroke, 2 the stroke goes on
  // Last position passed to Range, in figure coordinates, kept even when no room was left to store
  // it.
  TVecteur3 precedent_;
  TVecteur3 direction_;
  unsigned nombre_ = 0;
  unsigned indice_ = 0;
};

// The pilot comes first, then the chain in ascending order, so each object reads values already
// updated. The figure stays at position t afterwards.
bool ConstructionLieu::Place(Reel6 t, TVecteur3& p) {
  EcritReelObjet(f_, pilote_, 4, t);
  CalculeObjet(f_, pilote_);
  for (unsigned i = 0; i < chaine_.nombre; ++i) CalculeObjet(f_, chaine_.objets[i]);
  if (f_.EntreesObjets[point_].nonvalide) return false;
  p = LitPointObjet(f_, point_);
  if (EstHorsDemiEtendue(p.x, f_) || EstHorsDemiEtendue(p.y, f_) || EstHorsDemiEtendue(p.z, f_)) return false;
  return !testConvexe_ || InterieurSolide(f_, Entree().convexe, p.x, p.y, p.z);
}

void ConstructionLieu::Range(const TVecteur3& p) {
  // The run the creation reserved for the locus bounds what it may write.
  if (f_.PointsLieux && nombre_ < Entree().nbPointsLieu && indice_ >= 1 && indice_ <= kPointsLieuxMax) {
    TLocusPoint& point = (*f_.PointsLieux)[indice_];
    // Flag 1 marks the start of a stroke. Separate points keep etat_ at 0 and so carry flag 0.
    point.drapeaux = etat_ == 1 ? 1 : 0;
    point.x = ConvertitEnModeleBorne(p.x, f_);
    point.y = ConvertitEnModeleBorne(p.y, f_);
    point.z = ConvertitEnModeleBorne(p.z, f_);
    ++nombre_;
    ++indice_;
  }
  precedent_ = p;
}

// Decides whether p continues the stroke by computing the position half a step back. If both
// halves point nearly the same way the link is kept; a rejected midpoint, coincident points or a
// sharp turn leave etat_ at 1, so p begins a new stroke. The figure is left at the midpoint, which
// is why p is passed in already read.
void ConstructionLieu::Affine(Reel6 t, const TVecteur3& p) {
  TVecteur3 m;
  etat_ = 1;
  if (!Place(t - pas_ / 2, m)) return;
  TVecteur3 d1{m.x - precedent_.x, m.y - precedent_.y, m.z - precedent_.z};
  TVecteur3 d2{p.x - m.x, p.y - m.y, p.z - m.z};
  if (NormaliseSiPossible(d1.x, d1.y, d1.z) && NormaliseSiPossible(d2.x, d2.y, d2.z) &&
      DirectionsVoisines(d1.x, d1.y, d1.z, d2.x, d2.y, d2.z)) {
    etat_ = 2;
    direction_ = d2;
  }
}

void ConstructionLieu::Pas(Reel6 t) {
  TVecteur3 p;
  if (!Place(t, p)) {
    etat_ = 0;
    return;
  }
  if (separes_) return Range(p);
  if (etat_ == 0) {
    etat_ = 1;
  } else if (piloteEntier_) {
    // Successive positions of an integer pilot are joined directly, without testing a half step.
    etat_ = 2;
  } else if (etat_ == 1) {
    Affine(t, p);
  } else {
    const TVecteur3 ancienne = direction_;
    TVecteur3 nouvelle{p.x - precedent_.x, p.y - precedent_.y, p.z - precedent_.z};
    // A point that coincides with the previous one has no direction: it is not stored, and the
    // next one is checked by Affine.
    if (!NormaliseSiPossible(nouvelle.x, nouvelle.y, nouvelle.z)) {
      etat_ = 1;
      return;
    }
    direction_ = nouvelle;
    // The half step is recomputed just for a marked change of direction, which spares smooth parts
    // a second pass over the chain.
    if (!DirectionsVoisines(ancienne.x, ancienne.y, ancienne.z, nouvelle.x, nouvelle.y, nouvelle.z)) Affine(t, p);
  }
  Range(p);
}

void ConstructionLieu::Construit() {
  TObjectEntry& e = Entree();
  if (!EstDessine(e.style)) return;
  point_ = LitParentObjet1(lieu_, f_);
  pilote_ = LitParentObjet2(lieu_, f_);
  // First place of this locus in the shared pool of points; nombre_ counts from 0 beside it.
  indice_ = e.minuterie;
  if (pilote_ == 0 || point_ == 0 || pilote_ > point_) return MarqueNonValide(f_, lieu_, motif::kLieuIndependant);
  chaine_ = ConstruitChaine(f_, pilote_, point_);
  if (f_.EntreesObjets[pilote_].nonvalide) return MarqueNonValide(f_, lieu_, motif::kPiloteNonValide);
  if (chaine_.independant) return MarqueNonValide(f_, lieu_, motif::kLieuIndependant);
  const Reel6 n = ValeurParametre(f_, lieu_, 1, 1);
  if (e.nonvalide) return;
  // Written as a negated range so that a NaN is refused too, before the conversion to unsigned.
  if (!(n >= kPointsLieuMin && n <= kPointsLieuMax) || n != Round(n))
    return MarqueNonValide(f_, lieu_, motif::kNombrePointsIncorrect);
  const unsigned positions = static_cast<unsigned>(n);
  separes_ = EstPointsNonLies(e.style);
  const std::uint8_t code = f_.EntreesObjets[pilote_].construction;
  piloteEntier_ = code == c::kEntierLibreIntervalle;
  // Positions run from 0 to 1 with both ends included: n = 5 gives 0, 0.25, 0.5, 0.75 and 1. On a
  // circle they are angles from 0 to 2 pi.
  pas_ = 1 / (n - 1);
  if (code == c::kPointLibreSurCercle) pas_ *= 2 * kPi;
  testConvexe_ = e.convexe != 0 && f_.EntreesObjets[e.convexe].nonvalide == 0;

  // The sweep overwrites the pilot's value 4 and recomputes the chain, so the saved value is
  // placed again afterwards. There is no return between the two, which would leave the figure at a
  // swept position and calculLieuEnCours set.
  const Reel6 sauve = LitReelObjet4(pilote_, f_);
  f_.calculLieuEnCours = 1;
  for (unsigned i = 0; i < positions; ++i) Pas(i * pas_);
  TVecteur3 ignore;
  Place(sauve, ignore);
  f_.calculLieuEnCours = 0;

  // The count of stored points is written even when it is 0, before the locus is marked invalid.
  EcritReelObjet(f_, lieu_, 2, nombre_);
  if (nombre_ == 0) return MarqueNonValide(f_, lieu_, motif::kCourbeSansPointValide);
  e.nonvalide = 0;
}

}  // namespace

void ConstruitLieu(TFigure& figure, TNumeroObjet n) { ConstructionLieu(figure, n).Construit(); }

}  // namespace trigonel
