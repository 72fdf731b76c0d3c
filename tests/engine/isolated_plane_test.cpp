// The isolated plane: which models and drawables lie in it, its suspension while a defining
// point is invalid, and what counts as a change of the plane.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/drawable_builders.h"
#include "draw/drawable_table.h"
#include "draw/isolated_plane.h"
#include "drawn_figure_fixture.h"
#include "solids/solid_dispatch.h"

namespace trigonel::test {
namespace {

constexpr unsigned kStyleOpaque = 32;

// The plane z = 0 through A, B and C, with the tetrahedron ABCD standing on it.
class PlanIsole : public FigureDessinee {
 protected:
  void SetUp() override {
    FigureDessinee::SetUp();
    Point("A", 0, 0, 0);
    Point("B", 2, 0, 0);
    Point("C", 0, 2, 0);
    Point("D", 0, 0, 2);
    Ligne("Segment [AB]");
    Ligne("Segment [AD]");
    Ligne("c1 cercle de centre A et de rayon 1 dans le plan ABC (unité Uxyz)");
    Ligne("c2 cercle de centre A et de rayon 1 dans le plan ABD (unité Uxyz)");
    Ligne("T polyèdre convexe de sommets ABCD");
    Ligne("Dessin de T: hachures horizontales");
    Ligne("S sphère de centre D et de rayon 0.5 (unité de longueur Uxyz)");
    AppliqueCodeStyle(kStyleOpaque, f->EntreesObjets[N("S")].style);
    Ligne("t affichage du texte: bonjour");
    Ligne("Plan ABC isolé");
    ASSERT_EQ(f->planIsoleActif, 1);
  }
  bool Dessine(const std::string& nom) { return DessinObjet(*f, N(nom)) != nullptr; }
  void Deplace(const std::string& nom, Reel6 x, Reel6 y, Reel6 z) {
    const TObjectEntry& e = f->EntreesObjets[N(nom)];
    Reel6* v = &f->ValeursObjets[e.indiceReels];
    v[0] = x, v[1] = y, v[2] = z;
  }
};

TEST_F(PlanIsole, OnlyWhatLiesInThePlaneIsDrawnAndNoSolidHides) {
  Redessine();
  EXPECT_EQ(f->nbSolidesOccultants, 0);
  struct Cas {
    const char* nom;
    bool dessine;
  };
  for (const Cas& c : std::vector<Cas>{{"A", true},
                                       {"D", false},
                                       {"[AB]", true},
                                       {"[AD]", false},
                                       {"c1", true},
                                       {"c2", false},
                                       {"T", true},
                                       {"S", false},
                                       {"t", true}})
    EXPECT_EQ(Dessine(c.nom), c.dessine) << c.nom;

  // Of the tetrahedron, the three edges of ABC and the hatching of that face alone.
  const auto* m = CorpsModele<TModeleFacettes>(ModeleObjet(*f, N("T")));
  const auto* d = CorpsDessin<TDessinFacettes>(DessinObjet(*f, N("T")));
  ASSERT_TRUE(m && d);
  ASSERT_EQ(d->aretes.nombre(), m->aretes.nombre());
  unsigned dansLePlan = 0;
  for (std::size_t i = 0; i < m->aretes.nombre(); ++i) {
    const TAreteModele& a = m->aretes[i];
    const bool auSol = a.debut.z == 0 && a.fin.z == 0;
    EXPECT_EQ(d->aretes[i].omise == 0, auSol) << i;
    dansLePlan += auSol ? 1 : 0;
  }
  EXPECT_EQ(dansLePlan, 3u);
  ASSERT_EQ(d->hachures.nombre(), 1u);
  ASSERT_TRUE(d->hachures[0]);
  // Every hatch line of the face lies at z = 0.
  for (const THatchBlock* bloc : {m->hachuresFaces[0].get(), m->hachuresFaces[1].get(), m->hachuresFaces[2].get(),
                                  m->hachuresFaces[3].get()}) {
    ASSERT_NE(bloc, nullptr);
    const bool auSol = bloc->nombreTraits() > 0 && bloc->debuts[0].z == 0 && bloc->fins[0].z == 0;
    EXPECT_EQ(bloc->dansPlan != 0, auSol);
    if (auSol) {
      EXPECT_EQ(d->hachures[0]->traits.nombre(), bloc->nombreTraits());
    }
  }
}

TEST_F(PlanIsole, AnInvalidDefiningPointSuspendsTheIsolation) {
  Redessine();
  ASSERT_TRUE(Dessine("[AB]"));
  const TNumeroObjet c = N("C");
  f->EntreesObjets[c].nonvalide = 1;
  ActualisePlanIsole(*f);
  EXPECT_EQ(f->planIsoleIllimite, 1);
  EXPECT_EQ(f->reappliquerPlanIsole, 1);
  Redessine();
  for (const char* nom : {"A", "[AB]", "c1", "T"}) EXPECT_FALSE(Dessine(nom)) << nom;
  EXPECT_TRUE(Dessine("t"));
  // Still invalid: no change to redo.
  ActualisePlanIsole(*f);
  EXPECT_EQ(f->reappliquerPlanIsole, 0);

  f->EntreesObjets[c].nonvalide = 0;
  ActualisePlanIsole(*f);
  EXPECT_EQ(f->planIsoleIllimite, 0);
  EXPECT_EQ(f->reappliquerPlanIsole, 1);
  Redessine();
  for (const char* nom : {"A", "[AB]", "c1", "T"}) EXPECT_TRUE(Dessine(nom)) << nom;

  // Three aligned points suspend it as well.
  Deplace("C", 4, 0, 0);
  ActualisePlanIsole(*f);
  EXPECT_EQ(f->planIsoleIllimite, 1);
}

TEST_F(PlanIsole, WhatCountsAsAChangeOfThePlane) {
  const auto avant = f->coefficientsPlanIsole;
  // The same plane through the points in another order: its normal comes out reversed.
  f->planIsole = {N("A"), N("C"), N("B")};
  ActualisePlanIsole(*f);
  EXPECT_EQ(f->reappliquerPlanIsole, 0);
  EXPECT_EQ(f->coefficientsPlanIsole, avant);

  Deplace("C", 1e-12, 2, 0);
  ActualisePlanIsole(*f);
  EXPECT_EQ(f->reappliquerPlanIsole, 0);

  // C raised by 0.2: the plane turns about (AB) to 0.2 y - 2 z = 0 over its norm.
  Deplace("C", 0, 2, 0.2);
  ActualisePlanIsole(*f);
  EXPECT_EQ(f->reappliquerPlanIsole, 1);
  const Reel6 n = std::sqrt(0.04 + 4);
  EXPECT_NEAR(std::fabs(f->coefficientsPlanIsole[1]), 0.2 / n, 1e-12);
  EXPECT_NEAR(std::fabs(f->coefficientsPlanIsole[2]), 2 / n, 1e-12);
  // Oriented as before: the z component keeps its sign.
  EXPECT_GT(f->coefficientsPlanIsole[2] * avant[2], 0);
  EXPECT_EQ(f->coefficientsPlanIsole[4], f->coefficientsPlanIsole[3] * f->vue.echelleModele);
}

TEST_F(PlanIsole, ThePointsWithinTenModelUnitsLieInIt) {
  struct Cas {
    Reel6 z;  // model units
    bool dedans;
  };
  for (const Cas& c : std::vector<Cas>{{0, true}, {9.9, true}, {-9.9, true}, {10.1, false}, {-200, false}})
    EXPECT_EQ(EstDansPlanIsole(*f, 100, -300, c.z), c.dedans) << c.z;
  f->planIsoleIllimite = 1;
  EXPECT_FALSE(EstDansPlanIsole(*f, 100, -300, 0));
}

}  // namespace
}  // namespace trigonel::test
