// The point test and the cut of segments against the geometry of hiding: a point P is
// hidden exactly when the half-line from P towards the viewer, along the projection
// direction, meets the solid. Random segments behind, across and in front of each solid,
// over random views (oblique ones among them), sampled along their length; a point within
// a band around the boundary of the hidden part is not judged, and everything else must
// agree with the half-line. Each kind of solid brings its own meeting test. Cylinders and
// cones are also turned to be seen end-on, side-on and nearly along their axis, so that
// every class of outline is met: the apex projecting inside or outside the large base's
// circle, that base in front or behind.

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
#include "compute/recomputation.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "line_of_sight_oracle.h"
#include "solid_figure_fixture.h"
#include "solids/hidden_intervals.h"
#include "solids/solid_dispatch.h"

namespace trigonel {
namespace {

using namespace vecteurs;
using namespace oracle;

inline constexpr unsigned kStyleRempli = 32;
// Wider than the margins of every kind (five model units behind a convex, plus up to ten
// along a segment that runs nearly parallel to a plane).
inline constexpr Reel6 kBandeModele = 20;
inline constexpr int kVues = 20;
// A unit and a half of the model at the figure's model scale of 640.
inline constexpr Reel6 kBandeAxiale = 1.5 / 640;
inline constexpr int kSegmentsParVue = 500;
inline constexpr int kEchantillons = 8;

struct CasOracle {
  const char* nom;
  std::vector<Sommet> points;
  std::vector<std::string> lignes;  // build K
  Rencontre rencontre;
  TVecteur3 centre;  // with rayon, a ball that holds the solid
  Reel6 rayon;
  // The axis runs from the free point A to the free point B, which the test may move.
  bool axeMobile = false;
};
const std::vector<Sommet> kCube = {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 1, 1, 0}, {"D", 0, 1, 0},
                                   {"E", 0, 0, 1}, {"F", 1, 0, 1}, {"G", 1, 1, 1}, {"H", 0, 1, 1}};

const std::vector<Sommet> kAxe = {{"A", 0.2, -0.3, 0.1}, {"B", 0.9, 0.6, 1.9}};
const std::string kCubeDeSommets = "P polyèdre convexe de sommets ABCDEFGH";

const std::vector<CasOracle>& Cas() {
  static const std::vector<CasOracle> cas = {
      {"cube", kCube, {"K polyèdre convexe de sommets ABCDEFGH"}, RencontreConvexe(PlansCube()), {0.5, 0.5, 0.5},
       0.87},
      {"tetrahedron",
       {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 0, 1, 0}, {"D", 0, 0, 1}},
       {"K polyèdre convexe de sommets ABCD"},
       RencontreConvexe(PlansTetraedre()),
       {0.25, 0.25, 0.25},
       0.83},
      {"prism_on_a_40_gon",
       {{"O", 0, 0, 0}, {"H", 0, 0, 1}, {"B", 1, 0, 0}},
       {"K prisme régulier d'axe (OH), hauteur 2, base de sommet B à 40 côtés (unité de longueur Uxyz)"},
       RencontreConvexe(PlansPrisme40()),
       {0, 0, 1},
       1.42},
      {"sphere", {{"C", 0.3, -0.2, 0.4}}, {"K sphère de centre C et de rayon 1.2 (unité de longueur Uxyz)"},
       RencontreSphere({0.3, -0.2, 0.4}, 1.2), {0.3, -0.2, 0.4}, 1.2},
      // The disc of radius 1.5 about C in the plane x + y + z = 1.
      {"disc",
       {{"C", 0.2, 0.3, 0.5}, {"Q", 1, 0, 0}, {"R", 0, 1, 0}},
       {"K cercle de centre C et de rayon 1.5 dans le plan CQR (unité Uxyz)"},
       RencontreDisque({0.2, 0.3, 0.5}, {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)}, 1.5),
       {0.2, 0.3, 0.5},
       1.5},
      {"cylinder", kAxe, {"K cylindre de rayon 1.3 et d'axe le segment [AB] (unité de longueur Uxyz)"},
       RencontreRevolution(kBandeAxiale), {0.55, 0.15, 1}, 2.4, true},
      {"cone", kAxe, {"K cône de sommet A et de base de centre B et de rayon 1.7 (unité de longueur Uxyz)"},
       RencontreRevolution(kBandeAxiale), {0.55, 0.15, 1}, 2.6, true},
      {"truncated_cone", kAxe, {"K tronc de cône de bases (A, 1.8) et (B, 0.7) (unité de longueur Uxyz)"},
       RencontreRevolution(kBandeAxiale), {0.55, 0.15, 1}, 2.7, true},
      {"closed_net", kCube, {kCubeDeSommets, "K patron du polyèdre P, coefficient d'ouverture 0"},
       RencontreConvexe(PlansCube()), {0.5, 0.5, 0.5}, 0.87},
      {"half_open_net", kCube, {kCubeDeSommets, "K patron du polyèdre P, coefficient d'ouverture 0.5"},
       RencontrePatron(), {0.5, 0.5, 0.5}, 1.5},
      {"flat_net", kCube, {kCubeDeSommets, "K patron du polyèdre P, coefficient d'ouverture 1"}, RencontrePatron(),
       {0.5, 0.5, 0}, 1.8},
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

class OracleOccultation : public FigureDeSolides<CasOracle> {
 protected:
  // Turns the axis AB, of its length, to the view's direction (end-on), across it (side-on)
  // or near it, and recomputes the solid.
  void TourneAxe(TNumeroObjet k, int classe, std::mt19937& alea) {
    std::uniform_real_distribution<Reel6> unite(-1, 1);
    const auto& dv = figure_->vue.directionsVue;
    const TVecteur3 d{dv[0], dv[1], dv[2]};
    TVecteur3 travers = Vectoriel(d, {unite(alea), unite(alea), unite(alea)});
    Normalise(travers);
    const TObjectEntry& ea = figure_->EntreesObjets[DonneNumeroObjetNomme("A", *figure_)];
    const TObjectEntry& eb = figure_->EntreesObjets[DonneNumeroObjetNomme("B", *figure_)];
    Reel6* a = &figure_->ValeursObjets[ea.indiceReels];
    Reel6* b = &figure_->ValeursObjets[eb.indiceReels];
    const TVecteur3 pa{a[0], a[1], a[2]};
    const Reel6 h = Norme(TVecteur3{b[0], b[1], b[2]} - pa);
    const Reel6 sens = unite(alea) < 0 ? -1 : 1;
    // Within 0.5 radian of the axis, the cone's apex projects inside its base circle or out.
    const Reel6 angle = classe == 0 ? 0 : classe == 1 ? std::acos(-1.0) / 2 : 0.25 * (unite(alea) + 1);
    const TVecteur3 pb = pa + h * (sens * std::cos(angle) * d + std::sin(angle) * travers);
    b[0] = pb.x;
    b[1] = pb.y;
    b[2] = pb.z;
    RecalculeObjet(*figure_, k);
  }
};

TEST_P(OracleOccultation, PointTestAndSegmentCutAgreeWithTheHalfLine) {
  const CasOracle& c = GetParam();
  const TNumeroObjet k = Construit(c.points, c.lignes);
  ASSERT_NE(k, 0);
  ASSERT_EQ(figure_->EntreesObjets[k].nonvalide, 0);
  AppliqueCodeStyle(kStyleRempli, figure_->EntreesObjets[k].style);
  // Only K hides: a net's polyhedron is not filled.
  const TSolid& solide = *LitSolide(*figure_, k);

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
    if (c.axeMobile && vue % 5 < 3) TourneAxe(k, vue % 5, alea);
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
      // Behind, across, then in front of the solid; every fourth one anywhere about it.
      const Reel6 sensA = s % 3 == 2 ? 1 : -1, sensB = s % 3 == 0 ? -1 : 1;
      const TVecteur3 q = c.centre + DansBoule(c.rayon);
      TVecteur3 a = q + (sensA * recul(alea)) * profondeur;
      TVecteur3 b = q + DansBoule(c.rayon) + (sensB * recul(alea)) * profondeur;
      if (s % 4 == 3) {
        a = c.centre + DansBoule(2 * c.rayon);
        b = c.centre + DansBoule(2 * c.rayon);
      }
      THiddenIntervals h;
      InitialiseIntervallesCaches(*figure_, EnModele(a, echelle), EnModele(b, echelle), h);
      ASSERT_FALSE(h.horsFenetre);
      DecoupeIntervallesParSolides(*figure_, h, 0);
      for (int i = 0; i < kEchantillons; ++i) {
        const Reel6 t = (i + 0.5) / kEchantillons;
        const TVecteur3 m{h.origine[0] + t * h.direction[0], h.origine[1] + t * h.direction[1],
                          h.origine[2] + t * h.direction[2]};
        const TVecteur3 p = (1 / echelle) * m;
        const bool surementCache = c.rencontre(p, profondeur, -marge, solide);
        const bool surementVisible = !c.rencontre(p, profondeur, marge, solide);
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
