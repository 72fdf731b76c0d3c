// Nets of polyhedra built from figure texts: faces congruent to the polyhedron's, turned
// about their hinges by the opening coefficient, the vertex and edge counts of flat nets, the
// reasons of a coefficient out of range and of a net too large, and what nets hide in a view
// set by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "compute/function_library.h"
#include "record/object_entries.h"
#include "record/solid_slots.h"
#include "solid_figure_fixture.h"
#include "solids/round_solid_methods.h"

namespace trigonel {
namespace {

struct P3 {
  Reel6 x, y, z;
};
P3 Vers(const TPointSolide& p) { return {p.x, p.y, p.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator*(Reel6 k, P3 a) { return {k * a.x, k * a.y, k * a.z}; }
Reel6 Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Reel6 Len(P3 a) { return std::sqrt(Dot(a, a)); }
Reel6 Angle(P3 a, P3 b) { return std::acos(std::clamp(Dot(a, b) / (Len(a) * Len(b)), -1.0, 1.0)); }

const std::vector<Sommet> kCube = {{"A", 0, 0, 0}, {"B", 1, 0, 0}, {"C", 1, 1, 0}, {"D", 0, 1, 0},
                                   {"E", 0, 0, 1}, {"F", 1, 0, 1}, {"G", 1, 1, 1}, {"H", 0, 1, 1}};
const std::vector<Sommet> kTetraedre = {{"A", 0, 0, 0}, {"B", 2, 0, 0}, {"C", 0, 1, 0}, {"D", 0.5, 0.5, 1.5}};

struct CasPatron {
  const char* nom;
  std::vector<Sommet> points;
  const char* polyedre;
  Reel6 coefficient;
  unsigned sommets, aretes;  // of the net
};

void PrintTo(const CasPatron& c, std::ostream* os) { *os << c.nom; }

class Patrons : public FigureDeSolides<CasPatron> {
 protected:
  // The polyhedron K and its net N at the coefficient.
  void Construit(const std::vector<Sommet>& points, const std::string& polyedre, Reel6 coefficient) {
    FigureDeSolides::Construit(points, {"K " + polyedre, "N patron du polyèdre K, coefficient d'ouverture " +
                                                             std::to_string(coefficient)});
    const TNumeroObjet k = DonneNumeroObjetNomme("K", *figure_);
    n_ = DonneNumeroObjetNomme("N", *figure_);
    ASSERT_NE(n_, 0);
    q_ = LitConvexe(*figure_, k);
    ASSERT_NE(q_, nullptr);
    ASSERT_EQ(figure_->EntreesObjets[k].nonvalide, 0);
    patron_ = &LitSolide(*figure_, n_)->patron;
  }
  const TObjectEntry& Entree() const { return figure_->EntreesObjets[n_]; }
  P3 SommetNet(unsigned face, unsigned k) const { return Vers(patron_->sommets[patron_->faces[face].sommetsFace[k]]); }
  P3 SommetQ(unsigned face, unsigned k) const { return Vers(q_->sommets[q_->faces[face].sommetsFace[k]]); }
  P3 Normale(unsigned face) const { return {patron_->faces[face].a, patron_->faces[face].b, patron_->faces[face].c}; }
  P3 NormaleQ(unsigned face) const { return {q_->faces[face].a, q_->faces[face].b, q_->faces[face].c}; }
  void Vue(P3 d, Reel6 echelle) {
    const Reel6 l = Len(d);
    for (int i = 0; i < 3; ++i) figure_->vue.directionsVue[i] = (i == 0 ? d.x : i == 1 ? d.y : d.z) / l;
    figure_->vue.echelleModele = echelle;
    PreparePatron(*figure_, *patron_);
  }

  TNumeroObjet n_ = 0;
  const TConvexSolid* q_ = nullptr;
  TNetSolid* patron_ = nullptr;
};

TEST_P(Patrons, FacesAreCongruentAndTurnedAboutTheirHinges) {
  const CasPatron& c = GetParam();
  Construit(c.points, c.polyedre, c.coefficient);
  ASSERT_EQ(Entree().nonvalide, 0) << Entree().motif;
  const TNetSolid& s = *patron_;
  EXPECT_EQ(s.nbSommets, c.sommets);
  EXPECT_EQ(s.nbAretes, c.aretes);
  ASSERT_EQ(s.nbFaces, q_->nbFaces);
  for (unsigned f = 1; f <= s.nbFaces; ++f) {
    const TNetFace& face = s.faces[f];
    ASSERT_EQ(face.nbCotes, q_->faces[f].nbCotes);
    EXPECT_EQ(face.sommetsFace[face.nbCotes + 1u], face.sommetsFace[1]);
    EXPECT_NEAR(Len(Normale(f)), 1, 1e-12);
    // Congruent: every distance between two vertices of the face is the polyhedron's.
    for (unsigned i = 1; i <= face.nbCotes; ++i) {
      EXPECT_NEAR(Dot(Normale(f), SommetNet(f, i)) + face.d, 0, 1e-9) << "face " << f;
      for (unsigned j = i + 1; j <= face.nbCotes; ++j)
        EXPECT_NEAR(Len(SommetNet(f, i) - SommetNet(f, j)), Len(SommetQ(f, i) - SommetQ(f, j)), 1e-9) << "face " << f;
    }
    if (f == 1) continue;
    // What is left of the angle between the face and its parent after the turn.
    const unsigned mere = face.faceMere;
    EXPECT_NEAR(Angle(Normale(f), Normale(mere)), (1 - c.coefficient) * Angle(NormaleQ(f), NormaleQ(mere)), 1e-9)
        << "face " << f;
    // The hinge: the face's first two vertices are its parent's, in the other direction.
    EXPECT_EQ(face.sommetsFace[1], s.faces[mere].sommetsFace[face.coteMere + 1u]);
    EXPECT_EQ(face.sommetsFace[2], s.faces[mere].sommetsFace[face.coteMere]);
  }
  if (c.coefficient == 0) {
    EXPECT_EQ(s.nbSommets, q_->nbSommets);
    for (unsigned v = 1; v <= s.nbSommets; ++v) EXPECT_EQ(Len(Vers(s.sommets[v]) - Vers(q_->sommets[v])), 0);
    return;
  }
  // Each hinge is one edge of both faces; a cut edge is two edges, one on each side.
  unsigned charnieres = 0;
  for (unsigned e = 1; e <= s.nbAretes; ++e) charnieres += s.aretes[e].face1 != s.aretes[e].face2;
  EXPECT_EQ(charnieres, s.nbFaces - 1u);
  if (c.coefficient != 1) return;
  for (unsigned v = 1; v <= s.nbSommets; ++v)
    EXPECT_NEAR(Dot(Normale(1), Vers(s.sommets[v])) + s.faces[1].d, 0, 1e-9) << "vertex " << v;
}

const CasPatron kCas[] = {
    {"closed_cube", kCube, "polyèdre convexe de sommets ABCDEFGH", 0, 8, 12},
    {"half_open_cube", kCube, "polyèdre convexe de sommets ABCDEFGH", 0.5, 14, 19},
    {"flat_cube", kCube, "polyèdre convexe de sommets ABCDEFGH", 1, 14, 19},
    {"slightly_open_tetrahedron", kTetraedre, "polyèdre convexe de sommets ABCD", 0.1, 6, 9},
    {"flat_tetrahedron", kTetraedre, "polyèdre convexe de sommets ABCD", 1, 6, 9},
};
INSTANTIATE_TEST_SUITE_P(Table, Patrons, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<CasPatron>& info) { return std::string(info.param.nom); });

class PatronDuCube : public Patrons {};

// The six unit squares of the flat cube net do not overlap: their centres are a side apart.
TEST_F(PatronDuCube, FlatNetDoesNotFoldAFaceOntoAnother) {
  Construit(kCube, "polyèdre convexe de sommets ABCDEFGH", 1);
  std::vector<P3> centres;
  for (unsigned f = 1; f <= 6; ++f)
    centres.push_back(0.25 * (SommetNet(f, 1) + SommetNet(f, 2) + SommetNet(f, 3) + SommetNet(f, 4)));
  for (unsigned i = 0; i < 6; ++i)
    for (unsigned j = i + 1; j < 6; ++j) EXPECT_GE(Len(centres[i] - centres[j]), 1 - 1e-9) << i << " " << j;
}

// A coefficient given by a free number that leaves [0, 1].
TEST_F(PatronDuCube, CoefficientOutOfRangeIsRefused) {
  for (const char* valeur : {"-0.1", "1.5"}) {
    FigureDeSolides::Construit(kCube, {"t réel libre de [-1,2]", std::string("Objet libre t, paramètre: ") + valeur,
                                       "K polyèdre convexe de sommets ABCDEFGH",
                                       "N patron du polyèdre K, coefficient d'ouverture t"});
    n_ = DonneNumeroObjetNomme("N", *figure_);
    ASSERT_NE(n_, 0);
    EXPECT_EQ(Entree().nonvalide, 1);
    EXPECT_EQ(Entree().motif, 468);
    Ferme();
    Ouvre();
  }
}

// A prism on a 40-gon closes, but opened its net needs 240 - 41 = 199 edges (the sides of
// its 42 faces less the 41 hinges) where 160 are allowed; its 158 vertices would fit.
TEST_F(PatronDuCube, OpenNetOfAFortyGonPrismHasTooManyEdges) {
  const std::vector<Sommet> axe = {{"O", 0, 0, 0}, {"H", 0, 0, 1}, {"B", 1, 0, 0}};
  const std::string prisme =
      "prisme régulier d'axe (OH), hauteur 2, base de sommet B à 40 côtés (unité de longueur Uxyz)";
  Construit(axe, prisme, 0);
  EXPECT_EQ(Entree().nonvalide, 0);
  EXPECT_EQ(patron_->nbFaces, 42);
  Ferme();
  Ouvre();
  Construit(axe, prisme, 0.5);
  EXPECT_EQ(Entree().nonvalide, 1);
  EXPECT_EQ(Entree().motif, 459);
}

// Seen along z with 10 model units a figure unit, the closed cube [0, 10]^3 hides what lies
// at least one unit behind its front face and within its silhouette.
TEST_F(PatronDuCube, ClosedNetHidesAsItsPolyhedron) {
  Construit(kCube, "polyèdre convexe de sommets ABCDEFGH", 0);
  Vue({0, 0, 1}, 10);
  EXPECT_TRUE(CacheParPatron(5, 5, -10, *patron_));
  EXPECT_TRUE(CacheParPatron(5, 5, 9, *patron_));
  EXPECT_FALSE(CacheParPatron(5, 5, 9.5, *patron_));
  EXPECT_FALSE(CacheParPatron(10.5, 5, -10, *patron_));
  EXPECT_FALSE(CacheParPatron(5, 5, 20, *patron_));
}

TEST_F(PatronDuCube, FlatNetHidesBehindEachFaceFromEitherSideAndNothingEdgeOn) {
  Construit(kCube, "polyèdre convexe de sommets ABCDEFGH", 1);
  const P3 n = Normale(1);
  for (const Reel6 cote : {1.0, -1.0}) {
    Vue(cote * n, 10);
    for (unsigned f = 1; f <= 6; ++f) {
      const P3 centre = 0.25 * (SommetNet(f, 1) + SommetNet(f, 2) + SommetNet(f, 3) + SommetNet(f, 4));
      const P3 derriere = 10 * centre - (cote * 3) * n;
      const P3 devant = 10 * centre + (cote * 3) * n;
      EXPECT_TRUE(CacheParPatron(derriere.x, derriere.y, derriere.z, *patron_)) << "face " << f << " side " << cote;
      EXPECT_FALSE(CacheParPatron(devant.x, devant.y, devant.z, *patron_)) << "face " << f << " side " << cote;
    }
  }
  // Edge-on, along a direction in face 1's plane.
  const P3 dansLePlan = SommetNet(1, 2) - SommetNet(1, 1);
  Vue(dansLePlan, 10);
  EXPECT_EQ(patron_->nbPlansVue, 0);
  const P3 centre = 2.5 * (SommetNet(1, 1) + SommetNet(1, 2) + SommetNet(1, 3) + SommetNet(1, 4)) - 30 * dansLePlan;
  EXPECT_FALSE(CacheParPatron(centre.x, centre.y, centre.z, *patron_));
}

}  // namespace
}  // namespace trigonel
