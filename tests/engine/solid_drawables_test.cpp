// The drawables of a scene of filled solids seen in the figure's first view: a cube, a cone in
// front of its left part, a hatched sphere half behind its right part, a net opened halfway,
// and segments behind and between them. Every stroke is judged against the half-line from
// its points towards the viewer: a stroke of a solid is hidden only by the other solids
// (a closed or flat net, a polyhedron and the bases of a revolution solid decide by
// themselves what their own surface hides), and a point inside the band around the boundary
// of a hidden part is not judged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solid_scene_fixture.h"

namespace trigonel::test {
namespace {

using namespace oracle;
using namespace vecteurs;

TEST_F(SceneDeSolides, EveryStrokeIsHiddenByTheOtherSolidsAndBackEdgesByTheirOwn) {
  Redessine();
  ASSERT_EQ(f->nbSolidesOccultants, 4);

  // The cube: a back edge has both its faces turned away from the viewer.
  const auto* mk = CorpsModele<TModeleFacettes>(ModeleObjet(*f, N("K")));
  const auto* dk = CorpsDessin<TDessinFacettes>(DessinObjet(*f, N("K")));
  ASSERT_TRUE(mk && dk);
  ASSERT_EQ(dk->aretes.nombre(), 12u);
  int arrieres = 0;
  for (std::size_t i = 0; i < 12; ++i) {
    const TVecteur3 a = Figure(mk->aretes[i].debut), b = Figure(mk->aretes[i].fin);
    bool devant = false;
    for (Reel6 TVecteur3::*c : {&TVecteur3::x, &TVecteur3::y, &TVecteur3::z}) {
      if (std::fabs(a.*c - b.*c) > 1e-6) continue;
      TVecteur3 normale{0, 0, 0};
      normale.*c = a.*c > 0 ? 1 : -1;
      devant = devant || Scalaire(normale, vue_) > 0;
    }
    const THiddenParts& parties = dk->aretes[i].parties;
    if (!devant) {
      ++arrieres;
      EXPECT_EQ(parties.nbMorceaux, 1) << "back edge " << i;
      EXPECT_EQ(parties.premierCache, 1) << "back edge " << i;
    } else {
      JugeTrait(mk->aretes[i].debut, mk->aretes[i].fin, parties, Sauf("K"), "cube edge " + std::to_string(i));
    }
  }
  // Seen from above, in front and to the side, three edges meet at the hidden corner.
  EXPECT_EQ(arrieres, 3);

  // The net hides its own unseen edges while it is partly opened.
  const auto* mn = CorpsModele<TModeleFacettes>(ModeleObjet(*f, N("N")));
  const auto* dn = CorpsDessin<TDessinFacettes>(DessinObjet(*f, N("N")));
  const TNetSolid& net = LitSolide(*f, N("N"))->patron;
  ASSERT_TRUE(mn && dn);
  for (std::size_t i = 0; i < dn->aretes.nombre(); ++i) {
    if (dn->aretes[i].omise != 0) continue;
    std::vector<Occultant> o = Sauf("N");
    if (net.aretes[i + 1].vue == 0) o.push_back(Occ("N"));
    JugeTrait(mn->aretes[i].debut, mn->aretes[i].fin, dn->aretes[i].parties, o, "net edge " + std::to_string(i));
  }

  // The cone: its large base, far half hidden by the cone itself; no small base.
  const auto* mv = CorpsModele<TModeleRevolution>(ModeleObjet(*f, N("V")));
  const auto* dv = CorpsDessin<TDessinRevolution>(DessinObjet(*f, N("V")));
  ASSERT_TRUE(mv && dv);
  EXPECT_EQ(dv->pointsBase2.nombre(), 0u);
  std::vector<Occultant> avecCone = Sauf("");
  JugePoints(mv->cercle1, dv->pointsBase1, avecCone, "cone base");
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(dv->generatriceOmise[i], 0);
    JugeTrait(mv->debutsGeneratrices[i], mv->finsGeneratrices[i], dv->generatrices[i], Sauf("V"), "cone outline");
  }

  // The sphere's outline and hatching, the segments.
  const auto* ds = CorpsDessin<TDessinSphere>(DessinObjet(*f, N("S")));
  ASSERT_TRUE(ds && ds->pointsHachures);
  const auto& r = f->vue.lignesEcran;
  const TVecteur3 rx{r[0], r[1], r[2]}, ry{r[3], r[4], r[5]};
  const Reel6 e = f->vue.echelleModele;
  // A screen point back on the sphere, in its centre plane or on its front half.
  auto SurSphere = [&](const TPackedPoint& q, bool devant) {
    const Reel6 sx = LitXPointCompacte(q) - EcranX(centreSphere_), sy = LitYPointCompacte(q) - EcranY(centreSphere_);
    const TVecteur3 lateral = (1 / e) * ((sx / Scalaire(rx, rx)) * rx + (sy / Scalaire(ry, ry)) * ry);
    const Reel6 h = devant ? std::sqrt(std::max(0.0, 0.81 - Scalaire(lateral, lateral))) : 0;
    return centreSphere_ + lateral + h * vue_;
  };
  ASSERT_GT(ds->points.nombre(), 20u);
  for (const TPackedPoint& q : ds->points) Juge(SurSphere(q, false), EstPointCache(q), Sauf("S"), "sphere outline");
  for (const TPackedPoint& q : ds->pointsHachures->points)
    Juge(SurSphere(q, true), EstPointCache(q), Sauf("S"), "sphere hatching");

  for (const char* s : {"[U1U2]", "[W1W2]"}) {
    const auto* m = CorpsModele<TModeleSegment>(ModeleObjet(*f, N(s)));
    const auto* d = CorpsDessin<TDessinTrait>(DessinObjet(*f, N(s)));
    ASSERT_TRUE(m && d) << s;
    JugeTrait(m->debut, m->fin, d->parties, Sauf(""), s);
  }

  EXPECT_EQ(fautes_, 0) << premiereFaute_;
  EXPECT_GT(caches_, 50);
  EXPECT_GT(visibles_, 50);
}

TEST_F(SceneDeSolides, TheSphereKeepsTheHatchingOfItsFrontHalf) {
  // The sphere alone is filled: its hatching points are all visible, and those more than a
  // model unit behind its centre plane are left out.
  for (const char* s : {"K", "N", "V"}) AppliqueCodeStyle(kStyleNonDessineScene, f->EntreesObjets[N(s)].style);
  Redessine();
  ASSERT_EQ(f->nbSolidesOccultants, 1);
  const auto* m = CorpsModele<TModeleSphere>(ModeleObjet(*f, N("S")));
  const auto* d = CorpsDessin<TDessinSphere>(DessinObjet(*f, N("S")));
  ASSERT_TRUE(m && m->paralleles && d && d->pointsHachures);
  std::vector<TLocusPoint> attendus;
  const TParallelBlock& b = *m->paralleles;
  const Reel6 e = f->vue.echelleModele;
  for (int j = -b.nombreParalleles; j <= b.nombreParalleles; ++j)
    for (const TLocusPoint& p : b.parallele(j)) {
      const TVecteur3 q{p.x - e * centreSphere_.x, p.y - e * centreSphere_.y, p.z - e * centreSphere_.z};
      if (Scalaire(q, vue_) > -1 + 1e-6) attendus.push_back(p);
    }
  ASSERT_GT(attendus.size(), 100u);
  // Near the centre plane a point may fall on either side of the one-unit margin.
  EXPECT_NEAR(static_cast<Reel6>(d->pointsHachures->points.nombre()), static_cast<Reel6>(attendus.size()),
              0.01 * attendus.size());
  for (const TPackedPoint& q : d->pointsHachures->points) EXPECT_FALSE(EstPointCache(q));

  // In wire frame there is no hatching, and nothing is hidden.
  f->filDeFer = 1;
  for (const char* s : {"K", "N", "V"}) AppliqueCodeStyle(kStyleDessineScene, f->EntreesObjets[N(s)].style);
  Redessine();
  EXPECT_EQ(f->nbSolidesOccultants, 0);
  const auto* dk = CorpsDessin<TDessinFacettes>(DessinObjet(*f, N("K")));
  const auto* ds = CorpsDessin<TDessinSphere>(DessinObjet(*f, N("S")));
  ASSERT_TRUE(dk && ds);
  EXPECT_FALSE(ds->pointsHachures);
  for (const TAreteDessinee& a : dk->aretes) {
    EXPECT_EQ(a.parties.premierCache, 0);
    EXPECT_EQ(a.parties.nbMorceaux, 1);
  }
}


// A hatched sphere and a filled cylinder drawn only inside a cube hide nothing; their view
// data must still follow the view they are drawn in.
class SolidesLimites : public FigureDessinee {
 protected:
  void SetUp() override {
    FigureDessinee::SetUp();
    const char* noms = "ABCDEFGH";
    const Reel6 sommets[8][3] = {{-4, -4, -4}, {4, -4, -4}, {4, 4, -4}, {-4, 4, -4},
                                 {-4, -4, 4},  {4, -4, 4},  {4, 4, 4},  {-4, 4, 4}};
    for (std::size_t i = 0; i < 8; ++i) Point(std::string(1, noms[i]), sommets[i][0], sommets[i][1], sommets[i][2]);
    Ligne("K polyèdre convexe de sommets ABCDEFGH");
    Point("O", 0, 0, 0);
    Ligne("S sphère de centre O et de rayon 1 (unité de longueur Uxyz)");
    Ligne("Dessin de S: hachures horizontales");
    Point("P", 2, 0, -1);
    Point("Q", 2, 0, 1);
    Ligne("Y cylindre de rayon 0.5 et d'axe le segment [PQ] (unité de longueur Uxyz)");
    AppliqueCodeStyle(kStyleOpaqueScene, f->EntreesObjets[N("Y")].style);
    Ligne("Dessins limités au convexe K: S, Y");
  }
  TVecteur3 Ecran(const TVecteur3& p) const {
    const auto& r = f->vue.lignesEcran;
    return {p.x * r[0] + p.y * r[1] + p.z * r[2] + f->vue.origineX, p.x * r[3] + p.y * r[4] + p.z * r[5] + f->vue.origineY,
            0};
  }
};

TEST_F(SolidesLimites, AreDrawnWithTheDataOfTheirOwnView) {
  Redessine();
  ASSERT_EQ(f->nbSolidesOccultants, 0);
  const TVecteur3 avant = VersObservateur();
  f->vue.rotationHorizontale += 0.9;
  f->vue.rotationVerticale += 0.5;
  CalculeVue(*f);
  const TVecteur3 d = VersObservateur();
  ASSERT_LT(Scalaire(avant, d), 0.9);
  Redessine();
  const Reel6 e = f->vue.echelleModele;

  // Every point of the sphere's circles of latitude clearly on the viewer's side is kept.
  const auto* ms = CorpsModele<TModeleSphere>(ModeleObjet(*f, N("S")));
  const auto* ds = CorpsDessin<TDessinSphere>(DessinObjet(*f, N("S")));
  ASSERT_TRUE(ms && ms->paralleles && ds && ds->pointsHachures);
  std::vector<TVecteur3> dessines;
  for (const TPackedPoint& q : ds->pointsHachures->points) dessines.push_back({LitXPointCompacte(q), LitYPointCompacte(q), 0});
  int devant = 0, manquants = 0, auPlus = 0;
  const TParallelBlock& b = *ms->paralleles;
  for (int j = -b.nombreParalleles; j <= b.nombreParalleles; ++j)
    for (const TLocusPoint& p : b.parallele(j)) {
      const TVecteur3 m{static_cast<Reel6>(p.x), static_cast<Reel6>(p.y), static_cast<Reel6>(p.z)};
      const Reel6 profondeur = Scalaire(m, d);
      if (profondeur > -2) ++auPlus;
      if (profondeur < 3) continue;
      ++devant;
      const TVecteur3 s = Ecran(m);
      const bool trouve = std::any_of(dessines.begin(), dessines.end(), [&](const TVecteur3& q) {
        return std::fabs(q.x - s.x) < 0.2 && std::fabs(q.y - s.y) < 0.2;
      });
      manquants += trouve ? 0 : 1;
    }
  ASSERT_GT(devant, 100);
  EXPECT_EQ(manquants, 0);
  EXPECT_LE(static_cast<int>(dessines.size()), auPlus);

  // The cylinder's outline generators lie one radius from its axis on the screen.
  const auto* dy = CorpsDessin<TDessinRevolution>(DessinObjet(*f, N("Y")));
  ASSERT_NE(dy, nullptr);
  const TVecteur3 a = Ecran(e * TVecteur3{2, 0, -1}), c = Ecran(e * TVecteur3{2, 0, 1});
  TVecteur3 axe = c - a;
  Normalise(axe);
  const auto& r = f->vue.lignesEcran;
  const Reel6 pixelsParUnite = e * std::hypot(r[0], r[1], r[2]);
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(dy->generatriceOmise[i], 0);
    const THiddenParts& g = dy->generatrices[i];
    ASSERT_GE(g.nbMorceaux, 1);
    for (const std::size_t k : {std::size_t{0}, static_cast<std::size_t>(g.nbMorceaux)}) {
      const TVecteur3 v = TVecteur3{static_cast<Reel6>(g.x[k]), static_cast<Reel6>(g.y[k]), 0} - a;
      EXPECT_NEAR(std::fabs(v.x * axe.y - v.y * axe.x), 0.5 * pixelsParUnite, 1.5) << i << " " << k;
    }
  }
}

}  // namespace
}  // namespace trigonel::test
