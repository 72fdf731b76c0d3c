// The point test and the cut of segments against the geometry of hiding: a point P is
// hidden exactly when the half-line from P towards the viewer, along the projection
// direction, meets the solid. Random segments behind, across and in front of each solid,
// over random views (oblique ones among them), sampled along their length; a point within
// a band around the boundary of the hidden part is not judged, and everything else must
// agree with the half-line. Each kind of solid brings its own meeting test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "compute/vector_arithmetic.h"
#include "draw/view_computation.h"
#include "record/object_entries.h"
#include "solid_figure_fixture.h"
#include "solids/hidden_intervals.h"
#include "solids/solid_dispatch.h"

namespace trigonel {
namespace {

using namespace vecteurs;

inline constexpr unsigned kStyleRempli = 32;
// Wider than the margins of every kind (five model units behind a convex, plus up to ten
// along a segment that runs nearly parallel to a plane).
inline constexpr Reel6 kBandeModele = 20;
inline constexpr int kVues = 20;
inline constexpr int kSegmentsParVue = 500;
inline constexpr int kEchantillons = 8;

// Whether the half-line from p along the unit direction v meets the solid grown by marge
// (figure units; shrunk when marge is negative).
using Rencontre = std::function<bool(const TVecteur3& p, const TVecteur3& v, Reel6 marge)>;

struct CasOracle {
  const char* nom;
  std::vector<Sommet> points;
  std::string ligne;  // builds K
  Rencontre rencontre;
  TVecteur3 centre;  // with rayon, a ball that holds the solid
  Reel6 rayon;
};

// A convex solid as the points where n . x + d <= 0 for every plane, n of unit length.
struct Plan {
  TVecteur3 n;
  Reel6 d;
};

Rencontre RencontreConvexe(std::vector<Plan> plans) {
  return [plans](const TVecteur3& p, const TVecteur3& v, Reel6 marge) {
    Reel6 debut = 0, fin = std::numeric_limits<Reel6>::infinity();
    for (const Plan& plan : plans) {
      const Reel6 pente = Scalaire(plan.n, v);
      const Reel6 valeur = Scalaire(plan.n, p) + plan.d - marge;
      if (std::fabs(pente) < 1e-12) {
        if (valeur > 0) return false;
        continue;
      }
      const Reel6 s = -valeur / pente;
      if (pente > 0)
        fin = std::min(fin, s);
      else
        debut = std::max(debut, s);
    }
    return debut <= fin;
  };
}

std::vector<Plan> PlansCube() {
  return {{{-1, 0, 0}, 0}, {{1, 0, 0}, -1}, {{0, -1, 0}, 0}, {{0, 1, 0}, -1}, {{0, 0, -1}, 0}, {{0, 0, 1}, -1}};
}

std::vector<Plan> PlansTetraedre() {
  const Reel6 u = 1 / std::sqrt(3.0);
  return {{{-1, 0, 0}, 0}, {{0, -1, 0}, 0}, {{0, 0, -1}, 0}, {{u, u, u}, -u}};
}

// The regular prism on the 40-gon of circumradius 1 about the z axis, from z = 0 to z = 2:
// the side between the vertices at angles 2 pi k / 40 and 2 pi (k + 1) / 40 lies at the
// apothem cos(pi / 40) from the axis.
std::vector<Plan> PlansPrisme40() {
  std::vector<Plan> plans = {{{0, 0, -1}, 0}, {{0, 0, 1}, -2}};
  const Reel6 pi = std::acos(-1.0);
  for (int k = 0; k < 40; ++k) {
    const Reel6 t = (2 * k + 1) * pi / 40;
    plans.push_back({{std::cos(t), std::sin(t), 0}, -std::cos(pi / 40)});
  }
  return plans;
}

const std::vector<Sommet> kCube = {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 1, 1, 0}, {"D", 0, 1, 0},
                                   {"E", 0, 0, 1}, {"F", 1, 0, 1}, {"G", 1, 1, 1}, {"H", 0, 1, 1}};

const std::vector<CasOracle>& Cas() {
  static const std::vector<CasOracle> cas = {
      {"cube", kCube, "K polyèdre convexe de sommets ABCDEFGH", RencontreConvexe(PlansCube()), {0.5, 0.5, 0.5},
       0.87},
      {"tetrahedron",
       {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 0, 1, 0}, {"D", 0, 0, 1}},
       "K polyèdre convexe de sommets ABCD",
       RencontreConvexe(PlansTetraedre()),
       {0.25, 0.25, 0.25},
       0.83},
      {"prism_on_a_40_gon",
       {{"O", 0, 0, 0}, {"H", 0, 0, 1}, {"B", 1, 0, 0}},
       "K prisme régulier d'axe (OH), hauteur 2, base de sommet B à 40 côtés (unité de longueur Uxyz)",
       RencontreConvexe(PlansPrisme40()),
       {0, 0, 1},
       1.42},
  };
  return cas;
}

// The depth direction worked out from the rotation matrix: with its columns c1 (depth),
// c2 (screen x) and c3 (screen up) and the shears p1, p2, the screen rows are c2 + p1 c1
// and c3 + p2 c1, whose cross product is c1 - p1 c2 - p2 c3.
TVecteur3 DirectionDeProjection(const TView& vue) {
  Matrice3 m;
  ConstruitMatriceRotation(vue.rotationVerticale, vue.rotationHorizontale, vue.rotationFrontale, m);
  const TVecteur3 c1{m.m1, m.m4, m.m7}, c2{m.m2, m.m5, m.m8}, c3{m.m3, m.m6, m.m9};
  TVecteur3 v = c1;
  if (vue.projectionOblique) v = c1 - vue.parametresOblique[0] * c2 - vue.parametresOblique[1] * c3;
  Normalise(v);
  return v;
}

TPointModele EnModele(const TVecteur3& p, Reel6 echelle) {
  return {static_cast<std::int16_t>(std::lround(p.x * echelle)), static_cast<std::int16_t>(std::lround(p.y * echelle)),
          static_cast<std::int16_t>(std::lround(p.z * echelle))};
}

bool EstCacheDansLaCoupe(const THiddenIntervals& h, Reel6 t) {
  unsigned k = 1;
  while (k < h.nbRuptures && h.ruptures[k] <= t) ++k;
  return (k % 2 == 1) == (h.premierCache != 0);
}

class OracleOccultation : public FigureDeSolides<CasOracle> {};

TEST_P(OracleOccultation, PointTestAndSegmentCutAgreeWithTheHalfLine) {
  const CasOracle& c = GetParam();
  const TNumeroObjet k = Construit(c.points, {c.ligne});
  ASSERT_NE(k, 0);
  ASSERT_EQ(figure_->EntreesObjets[k].nonvalide, 0);
  AppliqueCodeStyle(kStyleRempli, figure_->EntreesObjets[k].style);

  std::mt19937 alea(1789);
  std::uniform_real_distribution<Reel6> angle(-3.14159, 3.14159), cisaillement(-0.6, 0.6), unite(-1, 1);
  auto DansBoule = [&](Reel6 r) {
    for (;;) {
      const TVecteur3 p{unite(alea), unite(alea), unite(alea)};
      if (Scalaire(p, p) <= 1) return r * p;
    }
  };
  int caches = 0, visibles = 0, enBande = 0, fautes = 0;
  std::string premiereFaute;
  for (int vue = 0; vue < kVues; ++vue) {
    TView& v = figure_->vue;
    v.rotationVerticale = angle(alea);
    v.rotationHorizontale = angle(alea);
    v.rotationFrontale = angle(alea);
    v.projectionOblique = vue % 2;
    v.parametresOblique = {cisaillement(alea), cisaillement(alea)};
    CalculeVue(*figure_);
    const TVecteur3 profondeur = DirectionDeProjection(v);
    // Points along the depth direction share their screen point.
    const TVecteur3 ligneX{v.lignesEcran[0], v.lignesEcran[1], v.lignesEcran[2]};
    const TVecteur3 ligneY{v.lignesEcran[3], v.lignesEcran[4], v.lignesEcran[5]};
    ASSERT_NEAR(Scalaire(ligneX, profondeur), 0, 1e-9 * Norme(ligneX));
    ASSERT_NEAR(Scalaire(ligneY, profondeur), 0, 1e-9 * Norme(ligneY));
    PrepareSolides(*figure_);
    ASSERT_EQ(figure_->nbSolidesOccultants, 1);
    const Reel6 echelle = v.echelleModele;
    const Reel6 marge = kBandeModele / echelle;
    std::uniform_real_distribution<Reel6> recul(0.1 * c.rayon, 3 * c.rayon);

    for (int s = 0; s < kSegmentsParVue; ++s) {
      // Behind, across, then in front of the solid.
      const Reel6 sensA = s % 3 == 2 ? 1 : -1, sensB = s % 3 == 0 ? -1 : 1;
      const TVecteur3 q = c.centre + DansBoule(c.rayon);
      const TVecteur3 a = q + (sensA * recul(alea)) * profondeur;
      const TVecteur3 b = q + DansBoule(c.rayon) + (sensB * recul(alea)) * profondeur;
      THiddenIntervals h;
      InitialiseIntervallesCaches(*figure_, EnModele(a, echelle), EnModele(b, echelle), h);
      ASSERT_FALSE(h.horsFenetre);
      DecoupeIntervallesParSolides(*figure_, h, 0);
      for (int i = 0; i < kEchantillons; ++i) {
        const Reel6 t = (i + 0.5) / kEchantillons;
        const TVecteur3 m{h.origine[0] + t * h.direction[0], h.origine[1] + t * h.direction[1],
                          h.origine[2] + t * h.direction[2]};
        const TVecteur3 p = (1 / echelle) * m;
        const bool surementCache = c.rencontre(p, profondeur, -marge);
        const bool surementVisible = !c.rencontre(p, profondeur, marge);
        if (!surementCache && !surementVisible) {
          ++enBande;
          continue;
        }
        ++(surementCache ? caches : visibles);
        const bool parPoint = CacheParAutresSolides(*figure_, m.x, m.y, m.z, 0);
        const bool parCoupe = EstCacheDansLaCoupe(h, t);
        if (parPoint == surementCache && parCoupe == surementCache) continue;
        if (fautes++ == 0) {
          std::ostringstream o;
          o << "view " << vue << " segment " << s << " t " << t << ": hidden " << surementCache << ", point test "
            << parPoint << ", segment cut " << parCoupe << " at model (" << m.x << ", " << m.y << ", " << m.z << ")";
          premiereFaute = o.str();
        }
      }
    }
  }
  EXPECT_EQ(fautes, 0) << premiereFaute;
  // The samples judged are many, of both kinds, and the band is thin.
  const int total = caches + visibles + enBande;
  EXPECT_GT(caches, total / 10);
  EXPECT_GT(visibles, total / 10);
  EXPECT_LT(enBande, total / 5);
}

INSTANTIATE_TEST_SUITE_P(Solides, OracleOccultation, ::testing::ValuesIn(Cas()),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace trigonel
