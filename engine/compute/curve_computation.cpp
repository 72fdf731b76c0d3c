// The sampling of the curves Y = f(X) (code 12) and of the parametric curves (code 26)
// into model points, cut where the curve is undefined or jumps.

#include "compute/curve_computation.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "compute/axis_arc_plane_equation.h"
#include "compute/construction_geometry.h"
#include "compute/expression_interpreter.h"
#include "record/invalidity_reasons.h"
#include "compute/vector_algebra.h"
#include "compute/vector_arithmetic.h"
#include "compute/solid_services.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"

namespace trigonel {

namespace {

namespace c = constructions;

// At least two samples are required because the step divides by the count less one.
inline constexpr Reel6 kPointsCourbeMin = 2;
inline constexpr Reel6 kPointsCourbeMax = 1000;

using namespace vecteurs;

// One coordinate expression of the curve in its dummy: a stored constant, or the slot's
// code run with the dummy's value.
class Expression {
 public:
  // A default expression is the constant 0, so unused entries of the array run no code.
  Expression() = default;
  Expression(const TFigure& figure, TNumeroObjet n, unsigned p, unsigned k)
      : creneau_(static_cast<std::uint16_t>(LitIndiceParametre(p, n, figure))), proprietaire_(n) {
    // The range tests come first and guard the table access; a slot number outside the table falls
    // back to the stored value.
    constante_ = creneau_ < 1 || creneau_ > kCreneauxMax || figure.CreneauxParametres[creneau_].constante != 0;
    valeur_ = LitReelObjet(k, n, figure);
  }
  // False when the run fails at t.
  bool Evalue(TFigure& figure, Reel6 t, Reel6& resultat) const {
    if (constante_) {
      resultat = valeur_;
      return true;
    }
    const std::array<Reel6, 1> argument{t};
    Reel6 y = 0, z = 0;
    bool echec = false;
    resultat = 0;
    // t is the single argument, and only the first result is kept; y and z merely receive the
    // other outputs.
    EvalueDefinition(figure, proprietaire_, creneau_, 0, argument, resultat, y, z, echec);
    return !echec;
  }

 private:
  std::uint16_t creneau_ = 0;
  TNumeroObjet proprietaire_ = 0;
  bool constante_ = true;
  Reel6 valeur_ = 0;
};

// Walks the parameter interval once, keeping the last defined sample and its direction to decide
// whether the next one continues the same piece. This state is never reset, so one instance serves
// one computation.
class Echantillonnage {
 public:
  Echantillonnage(TFigure& figure, TNumeroObjet n) : f_(figure), n_(n) {}
  void Calcule();

 private:
  TObjectEntry& Entree() const { return f_.EntreesObjets[n_]; }
  bool Parametree() const { return Entree().construction == c::kCourbeParametree; }
  bool Repere();
  bool Point(Reel6 t, TVecteur3& p) const;
  void Echantillon(Reel6 t);
  unsigned TestMilieu(Reel6 t, const TVecteur3& p);

  TFigure& f_;
  TNumeroObjet n_;
  // Y of a graph; X, Y and Z of a parametric curve, parameters 4-6 with their stored
  // constants in values 5-7.
  std::array<Expression, 3> expressions_;
  // True when the limiting solid exists and is itself valid.
  bool limiteActive_ = false;
  bool repereEspace_ = false;
  TVecteur3 origine_, u_, v_, w_;
  unsigned etat_ = 0;  // of the last sample: 0 undefined, 1 starts a piece, 2 continues it
  TVecteur3 precedent_;
  Reel6 tPrecedent_ = 0;
  // Direction of the last accepted chord; read only in state 2.
  TVecteur3 direction_;
  unsigned nombre_ = 0;
};

// Sets the origin and vectors that turn expression values into space points. A graph takes them
// from three points, or from a plane with its own frame when parent 2 is 0; w_ is filled only for
// a parametric curve.
bool Echantillonnage::Repere() {
  const TNumeroObjet p1 = LitParentObjet1(n_, f_);
  if (Parametree()) {
    repereEspace_ = p1 == 1;
    origine_ = LitTroisReels(f_, p1, 1);
    u_ = LitTroisReels(f_, p1, 4);
    v_ = LitTroisReels(f_, p1, 7);
    w_ = LitTroisReels(f_, p1, 10);
    return true;
  }
  if (const TNumeroObjet p2 = LitParentObjet2(n_, f_); p2 != 0) {
    origine_ = LitPointObjet(f_, p1);
    u_ = LitPointObjet(f_, p2) - origine_;
    v_ = LitPointObjet(f_, LitParentObjet3(n_, f_)) - origine_;
    if (SontColineaires(u_.x, u_.y, u_.z, v_.x, v_.y, v_.z)) {
      MarqueNonValide(f_, n_, motif::kPointsAlignes);
      return false;
    }
    return true;
  }
  origine_ = LitTroisReels(f_, p1, 11);
  u_ = LitTroisReels(f_, p1, 5);
  v_ = LitTroisReels(f_, p1, 8);
  return true;
}

bool Echantillonnage::Point(Reel6 t, TVecteur3& p) const {
  if (Parametree()) {
    Reel6 x = 0, y = 0, z = 0;
    if (!expressions_[0].Evalue(f_, t, x) || !expressions_[1].Evalue(f_, t, y) || !expressions_[2].Evalue(f_, t, z))
      return false;
    p = repereEspace_ ? TVecteur3{x, y, z} : origine_ + x * u_ + y * v_ + z * w_;
  } else {
    Reel6 y = 0;
    if (!expressions_[0].Evalue(f_, t, y)) return false;
    p = origine_ + t * u_ + y * v_;
  }
  // Points beyond the figure's extent count as undefined, so a curve running off to infinity is
  // cut there.
  if (EstHorsDemiEtendue(p.x, f_) || EstHorsDemiEtendue(p.y, f_) || EstHorsDemiEtendue(p.z, f_)) return false;
  const TNumeroObjet convexe = Entree().convexe;
  // In the space's own frame an invalid solid limits nothing; the other curves test any solid they
  // name.
  const bool limite = Parametree() && repereEspace_ ? limiteActive_ : convexe != 0;
  return !limite || InterieurSolide(f_, convexe, p.x, p.y, p.z);
}

// 2 when the midpoint between the last stored sample and p continues the piece, else 1.
unsigned Echantillonnage::TestMilieu(Reel6 t, const TVecteur3& p) {
  TVecteur3 m;
  // Halves the parameter, not the chord. For a step from 0 to 5 the midpoint stays level with one
  // end, the half chords disagree and the curve is cut; on a straight line they agree.
  if (!Point((tPrecedent_ + t) / 2, m)) return 1;
  TVecteur3 d1 = m - precedent_;
  TVecteur3 d2 = p - m;
  // A half chord too short to have a direction cannot show a jump, so it counts as continuing.
  if (!NormaliseSiPossible(d1.x, d1.y, d1.z) || !NormaliseSiPossible(d2.x, d2.y, d2.z) ||
      DirectionsVoisines(d1.x, d1.y, d1.z, d2.x, d2.y, d2.z)) {
    direction_ = d2;
    return 2;
  }
  return 1;
}

// Moves etat_ on by one sample. The midpoint, which costs an extra evaluation, is computed only
// for the second sample of a piece or when the direction turns noticeably.
void Echantillonnage::Echantillon(Reel6 t) {
  TVecteur3 p;
  if (!Point(t, p)) {
    etat_ = 0;
    return;
  }
  if (etat_ == 0) {
    etat_ = 1;
  } else if (etat_ == 1) {
    etat_ = TestMilieu(t, p);
  } else {
    TVecteur3 d = p - precedent_;
    if (!NormaliseSiPossible(d.x, d.y, d.z) || DirectionsVoisines(direction_.x, direction_.y, direction_.z, d.x, d.y, d.z)) {
      direction_ = d;
    } else {
      etat_ = TestMilieu(t, p);
    }
  }
  const TObjectEntry& e = Entree();
  // The curve's reserved run bounds what it may write.
  const unsigned indice = e.minuterie + nombre_;
  // A full run drops further samples without stopping the walk, and nombre_ counts only those
  // written.
  if (f_.PointsLieux && nombre_ < e.nbPointsLieu && indice >= 1 && indice <= kPointsLieuxMax) {
    TLocusPoint& point = (*f_.PointsLieux)[indice];
    // The flag tells the reader of the run to start a new piece here instead of joining the
    // previous point.
    point.drapeaux = etat_ == 1 ? 1 : 0;
    point.x = ConvertitEnModeleBorne(p.x, f_);
    point.y = ConvertitEnModeleBorne(p.y, f_);
    point.z = ConvertitEnModeleBorne(p.z, f_);
    ++nombre_;
  }
  // Updated only after TestMilieu has used the old values; an undefined sample returns earlier and
  // leaves them alone.
  precedent_ = p;
  tPrecedent_ = t;
}

void Echantillonnage::Calcule() {
  TObjectEntry& e = Entree();
  const unsigned nbExpressions = Parametree() ? 3 : 1;
  for (unsigned i = 0; i < nbExpressions; ++i) expressions_[i] = Expression(f_, n_, 4 + i, 5 + i);
  limiteActive_ = e.convexe != 0 && f_.EntreesObjets[e.convexe].nonvalide == 0;
  const Reel6 n = LitReelObjet1(n_, f_);
  // A fractional count such as 10.5 is refused too, not rounded.
  if (!(n >= kPointsCourbeMin && n <= kPointsCourbeMax) || n != Round(n))
    return MarqueNonValide(f_, n_, motif::kDecoupageIncorrect);
  const Reel6 a = LitReelObjet3(n_, f_);
  const Reel6 b = LitReelObjet4(n_, f_);
  if (std::fabs(b - a) < SeuilNul) return MarqueNonValide(f_, n_, motif::kBornesIncorrectes);
  // Five samples over 0 to 2 give h = 0.5 and t = 0, 0.5, 1, 1.5, 2. b may be below a: h is then
  // negative and the curve runs backwards.
  const Reel6 h = (b - a) / (n - 1);
  if (!Repere()) return;
  const auto echantillons = static_cast<unsigned>(n);
  // t is rebuilt from the index each time, so rounding errors do not accumulate along the curve.
  for (unsigned i = 1; i <= echantillons; ++i) Echantillon(a + (i - 1) * h);
  // Written before the test, so a curve with no valid point also records its count of 0.
  EcritReelObjet(f_, n_, 2, nombre_);
  if (nombre_ == 0) return MarqueNonValide(f_, n_, motif::kCourbeSansPointValide);
}

}  // namespace

void CalculeCourbe(TFigure& figure, TNumeroObjet n) { Echantillonnage(figure, n).Calcule(); }

}  // namespace trigonel
