/*
 * Computes an arc from an axis and two points, and the equation of a plane in a chosen frame. Each
 * calculation reads the parents of object n and either writes numbered values into the figure or
 * records a failure reason. The plane's coefficients are reduced to small integers where a close
 * ratio exists. The text builder reads those stored values back, so the equation must have been
 * computed before its text is built.
 */
#include "compute/axis_arc_plane_equation.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/numbers.h"
#include "compute/function_library.h"
#include "record/invalidity_reasons.h"
#include "compute/numeric_helpers.h"
#include "compute/object_computation.h"

namespace trigonel {

namespace {

using namespace vecteurs;

inline constexpr Reel6 kComposanteNegligeable = 0.0005;
inline constexpr Reel6 kRapportReductionMax = 20;
inline constexpr int kDenominateurMax = 20;
inline constexpr Reel6 kEcartEntier = 1e-5;
// The reduced coefficients are 16-bit integers.
inline constexpr Reel6 kCoefficientEntierMax = 32767;
inline constexpr std::size_t kTexteEquationMax = 80;
inline constexpr std::size_t kTexteCoefficientMax = 10;

bool EstPresqueEntier(Reel6 x) { return std::fabs(x - Round(x)) < kEcartEntier; }

// Two non-zero coefficients: the larger over the smaller as a fraction k / m.
void ReduitDeux(std::array<Reel6, 3>& c, unsigned i, unsigned j) {
  // Dividing by the smaller coefficient keeps the ratio at 1 or more in size, so the numerator
  // cannot round to 0.
  const unsigned s = std::fabs(c[i]) <= std::fabs(c[j]) ? i : j;
  const unsigned l = s == i ? j : i;
  bool trouve = false;
  int numerateur = 0, denominateur = 0;
  common::ApprocheFraction(c[l] / c[s], trouve, numerateur, denominateur);
  if (!trouve) return;
  // Only the ratio is kept: (0.6, 0.8) gives 4 / 3 and becomes (3, 4). The sign ends up on the
  // larger coefficient, and the caller settles the overall sign later.
  c[s] = denominateur;
  c[l] = numerateur;
}

// Three non-zero coefficients: the two others over the smallest, both made whole by the
// first common factor k = 1 .. 20.
void ReduitTrois(std::array<Reel6, 3>& c) {
  unsigned s = 0;
  for (unsigned k = 1; k < 3; ++k)
    if (std::fabs(c[k]) <= std::fabs(c[s])) s = k;
  // q and r are the two indices other than s, in rising order.
  const unsigned q = s == 0 ? 1 : 0;
  const unsigned r = s == 2 ? 1 : 2;
  const Reel6 qp = c[q] / c[s];
  const Reel6 rp = c[r] / c[s];
  if (!(std::fabs(qp) <= kRapportReductionMax)) return;
  // For a normal along (2, 3, 4) the ratios are 1.5 and 2; k = 1 fails on 1.5, and k = 2 gives
  // back 2, 3, 4. If no k fits, the coefficients stay as they are.
  for (int k = 1; k <= kDenominateurMax; ++k) {
    if (!EstPresqueEntier(k * qp) || !EstPresqueEntier(k * rp)) continue;
    const Reel6 qe = Round(k * qp), re = Round(k * rp);
    // A third coefficient too large for a 16-bit integer keeps the unreduced form.
    if (std::fabs(qe) > kCoefficientEntierMax || std::fabs(re) > kCoefficientEntierMax) return;
    c[s] = k;
    c[q] = qe;
    c[r] = re;
    return;
  }
}

// The exact test against 0 works because the caller has already set negligible components to 0. A
// single non-zero coefficient is left alone.
void ReduitEnEntiers(std::array<Reel6, 3>& c) {
  std::array<unsigned, 3> nonNuls{};
  unsigned nombre = 0;
  for (unsigned k = 0; k < 3; ++k)
    if (c[k] != 0) nonNuls[nombre++] = k;
  if (nombre == 2) ReduitDeux(c, nonNuls[0], nonNuls[1]);
  if (nombre == 3) ReduitTrois(c);
}

}  // namespace

void CalculeArcDAxe(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  TVecteur3 u;
  if (!o.Direction(1, u)) return o.Echec(motif::kPointsUtilisesConfondus);
  const TVecteur3 q = o.Point(1);
  const TVecteur3 a = o.Point(3);
  const TVecteur3 b = o.Point(4);
  // The centre is the start point projected onto the axis, which relies on u being a unit vector.
  const TVecteur3 centre = q + Scalaire(a - q, u) * u;
  const Reel6 rayon = Norme(a - centre);
  // This test comes before the divisions by the radius below.
  if (rayon < SeuilNul) return o.Echec(motif::kPointSurAxe);
  // The end point must lie in the plane through the start point perpendicular to the axis.
  if (!EstSurPlan(u.x, u.y, u.z, -Scalaire(u, a), b.x, b.y, b.z)) return o.Echec(motif::kExtremiteHorsPlan);
  const TVecteur3 vb = (1 / rayon) * (b - centre);
  // Once divided by the radius, the end vector has length 1 only if both ends are equally far from
  // the centre. With this last test passed, the values can be written.
  if (!EstDeNorme(vb.x, vb.y, vb.z, 1)) return o.Echec(motif::kExtremitesNonEquidistantes);
  o.Ecrit(1, centre);
  o.Ecrit(4, u);
  o.Ecrit(7, rayon);
  o.Ecrit(8, a);
  const TVecteur3 va = (1 / rayon) * (a - centre);
  Reel6 angle = CalculeArcCos(Scalaire(va, vb));
  // The arc cosine only covers 0 to pi. A negative triple product means the end lies past the half
  // turn around u: an arc cosine of pi/2 then stands for 3 pi/2.
  if (Scalaire(Vectoriel(u, va), vb) < 0) angle = 2 * kPi - angle;
  o.Ecrit(11, angle);
}

void CalculeEquationAffichee(TFigure& figure, TNumeroObjet n) {
  const TCalculObjet o{figure, n};
  TVecteur3 normale;
  Reel6 d = 0;
  if (!o.Plan(2, normale, d)) return o.Echec(motif::kPlanNonValide);
  TVecteur3 p0;
  CalculePointDuPlan(normale.x, normale.y, normale.z, d, p0.x, p0.y, p0.z);
  const TNumeroObjet repere = o.P(1);
  if (repere != 1) {
    const TVecteur3 relatif = p0 - LitPointObjet(figure, repere);
    ConvertitEspaceVersRepere(figure, repere, relatif.x, relatif.y, relatif.z, p0.x, p0.y, p0.z);
    // In a frame whose axes are not orthonormal, a converted normal need not stay perpendicular to
    // the plane. Two directions lying in the plane are converted instead, and their cross product
    // gives the normal in frame coordinates.
    const TVecteur3 w1 = Orthogonal(normale);
    const TVecteur3 w2 = Vectoriel(normale, w1);
    TVecteur3 w1r, w2r;
    ConvertitEspaceVersRepere(figure, repere, w1.x, w1.y, w1.z, w1r.x, w1r.y, w1r.z);
    ConvertitEspaceVersRepere(figure, repere, w2.x, w2.y, w2.z, w2r.x, w2r.y, w2r.z);
    normale = Vectoriel(w1r, w2r);
    if (!Normalise(normale)) return o.Echec(motif::kPlanNonValide);
  }
  std::array<Reel6, 3> c{normale.x, normale.y, normale.z};
  // Components too small to show become 0, the other two keeping a unit norm.
  for (unsigned k = 0; k < 3; ++k) {
    if (std::fabs(c[k]) >= kComposanteNegligeable) continue;
    c[k] = 0;
    // a and b refer to the two components other than k, so normalising them changes c in place.
    Reel6& a = c[k == 0 ? 1 : 0];
    Reel6& b = c[k == 2 ? 1 : 2];
    if (CalculeHypotenuse(a, b) > 0) NormaliseVecteurPlan(a, b);
  }
  // A normal along one axis, such as (0, 0, -1), has a sum of size 1 and needs no reduction.
  if (std::fabs(c[0] + c[1] + c[2]) != 1) ReduitEnEntiers(c);
  for (const Reel6 v : c) {
    if (v == 0) continue;
    // The first non-zero coefficient is made positive, so (-1, 2, 0) becomes (1, -2, 0) and
    // opposite normals give the same equation.
    if (v < 0)
      for (Reel6& w : c) w = -w;
    break;
  }
  o.Ecrit(4, c[0]);
  o.Ecrit(5, c[1]);
  o.Ecrit(6, c[2]);
  // The constant is computed last, from the final coefficients, so that both sides share the same
  // scale and sign.
  o.Ecrit(7, (c[0] * p0.x + c[1] * p0.y) + c[2] * p0.z);
}

std::string ConstruitTexteEquationPlan(const TFigure& figure, TNumeroObjet n) {
  const int decimales = static_cast<int>(Round(LitReelObjet(3, n, figure)));
  std::string texte = "= " + common::ChaineDeReelExposant(LitReelObjet(7, n, figure), decimales);
  constexpr char kLettres[3] = {'X', 'Y', 'Z'};
  // Terms are put in front of the text, so they are taken from Z back to X. With 2, 1, -1 and the
  // constant 2, the text grows from "= 2" to "-Z = 2", "+Y -Z = 2" and "+2X +Y -Z = 2".
  for (int k = 2; k >= 0; --k) {
    std::string s = common::ChaineDeReelExposant(LitReelObjet(4 + static_cast<unsigned>(k), n, figure), decimales);
    if (s.size() > kTexteCoefficientMax) s.resize(kTexteCoefficientMax);
    if (s == "0") continue;
    // A coefficient of 1 or -1 shows only its sign before the letter.
    if (s == "1") s.clear();
    if (s == "-1") s = "-";
    if (s.empty() || s[0] != '-') s.insert(s.begin(), '+');
    texte = s + kLettres[k] + ' ' + texte;
  }
  // The leading term needs no plus sign; it is removed before the opening blank is added.
  if (!texte.empty() && texte[0] == '+') texte.erase(0, 1);
  texte.insert(texte.begin(), ' ');
  if (texte.size() > kTexteEquationMax) texte.resize(kTexteEquationMax);
  return texte;
}

}  // namespace trigonel
