#include <gtest/gtest.h>

#include "draw/drawing_models.h"
#include "model_figure_fixture.h"
#include "record/construction_catalogue.h"

namespace trigonel::test {
namespace {

class ModelesLignes : public FigureModeles {
 protected:
  // Ends in either order.
  static bool Extremites(const TPointModele& d, const TPointModele& e, const TPointModele& a, const TPointModele& b) {
    return (d == a && e == b) || (d == b && e == a);
  }
};

TEST_F(ModelesLignes, PointsOnTheFaceAreKeptAndBeyondItDropped) {
  Point("A", 50, -50, 3);
  const auto* a = Modele<TModelePoint>("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->point, (TPointModele{32000, -32000, 1920}));
  Point("B", 0, 50.0001, 0);
  EXPECT_EQ(Modele<TModelePoint>("B"), nullptr);
  EXPECT_EQ(ModeleObjet(*f, N("B")), nullptr);
}

TEST_F(ModelesLignes, SegmentsLinesAndHalfLinesAreCutToTheCube) {
  Point("A", 1, 2, 3);
  Point("B", 80, 2, 3);
  Point("C", 1, 3, 3);
  Ligne("Segment [AB]");
  Ligne("Droite (AC)");
  Ligne("Demi-droite [AC)");
  Ligne("Demi-droite [CA)");
  const auto* ab = Modele<TModeleSegment>("[AB]");
  ASSERT_NE(ab, nullptr);
  EXPECT_PRED4(Extremites, ab->debut, ab->fin, (TPointModele{640, 1280, 1920}), (TPointModele{32000, 1280, 1920}));
  // A line parallel to the y axis runs from face to face of that axis.
  const auto* ac = Modele<TModeleSegment>("(AC)");
  ASSERT_NE(ac, nullptr);
  EXPECT_PRED4(Extremites, ac->debut, ac->fin, (TPointModele{640, -32000, 1920}), (TPointModele{640, 32000, 1920}));
  // A half-line goes from its origin to the face it runs towards.
  const auto* demi = Modele<TModeleSegment>("[AC)");
  ASSERT_NE(demi, nullptr);
  EXPECT_PRED4(Extremites, demi->debut, demi->fin, (TPointModele{640, 1280, 1920}), (TPointModele{640, 32000, 1920}));
  const auto* inverse = Modele<TModeleSegment>("[CA)");
  ASSERT_NE(inverse, nullptr);
  EXPECT_PRED4(Extremites, inverse->debut, inverse->fin, (TPointModele{640, 1920, 1920}),
               (TPointModele{640, -32000, 1920}));
}

TEST_F(ModelesLignes, AHalfLineFromBeyondTheFaceItRunsTowardsIsNotDrawn) {
  Point("A", 60, 0, 0);
  Point("B", 61, 0, 0);
  Ligne("Demi-droite [AB)");
  EXPECT_EQ(Modele<TModeleSegment>("[AB)"), nullptr);
}

TEST_F(ModelesLignes, TheBuiltInAxesSpanTheirWindowShareAndCarryTheirMarks) {
  Ligne("Repère Rxyz affiché");
  for (const char* axe : {"ox", "oy", "oz"}) {
    const auto* m = Modele<TModeleDroiteGraduee>(axe);
    ASSERT_NE(m, nullptr) << axe;
    // 0.47 / Uxyz = 4.7 units each way: 3008 model units at the scale 640.
    const int k = axe[1] - 'x';
    TPointModele bout{};
    (k == 0 ? bout.x : k == 1 ? bout.y : bout.z) = 3008;
    TPointModele autre{};
    (k == 0 ? autre.x : k == 1 ? autre.y : autre.z) = -3008;
    EXPECT_PRED4(Extremites, m->debut, m->fin, bout, autre) << axe;
    // Step 1 on [-4.7, 4.7]: marks -4..4.
    ASSERT_EQ(m->graduations.nombre(), 9u) << axe;
    EXPECT_EQ((k == 0 ? m->graduations[0].x : k == 1 ? m->graduations[0].y : m->graduations[0].z), -2560);
  }
  // Hiding the frame takes the models of o and the axes away, whatever their own styles.
  Ligne("Repère Rxyz non affiché");
  for (const char* nom : {"o", "ox", "oy", "oz"}) {
    ConstruitModeleObjet(*f, N(nom));
    EXPECT_EQ(ModeleObjet(*f, N(nom)), nullptr) << nom;
  }
}

TEST_F(ModelesLignes, GraduationCountsAtTheirBounds) {
  struct Cas {
    const char* intervalle;
    Reel6 pas;
    std::size_t marques;
  };
  // 49 steps give 50 marks; more than 49 give none; marks outside the cube are skipped.
  const Cas cas[] = {{"0,49", 1, 50}, {"0,49.5", 1, 0}, {"0,50", 1, 0}, {"-0.5,0.5", 0.25, 5}, {"40,70", 2, 6}};
  Point("A", 0, 0, 0);
  int i = 0;
  for (const Cas& c : cas) {
    const std::string nom = "D" + std::to_string(++i);
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%s droite munie du repère (A,vec(i)) graduation %g sur [%s]", nom.c_str(), c.pas,
                  c.intervalle);
    Ligne(ligne);
    const auto* m = Modele<TModeleDroiteGraduee>(nom);
    ASSERT_NE(m, nullptr) << c.intervalle;
    EXPECT_EQ(m->graduations.nombre(), c.marques) << c.intervalle;
  }
  // On [40, 70] by 2, marks 40..50 lie in the cube (x <= 50), 52..70 do not.
  const auto* m = Modele<TModeleDroiteGraduee>("D5");
  EXPECT_EQ(m->graduations[5].x, 32000);
  Ligne("Dessin de D1: non gradué");
  EXPECT_EQ(Modele<TModeleDroiteGraduee>("D1")->graduations.nombre(), 0u);
}

TEST_F(ModelesLignes, ACurveCopiesItsComputedPointsAndNeedsTwo) {
  Ligne("G courbe définie par Y=X*X, X décrivant [-1,1] (21 points, repère oxy)");
  const TNumeroObjet g = N("G");
  const auto* m = Modele<TModeleListePoints>("G");
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->points.nombre(), 21u);
  // The points are the locus table's, already in model integers: (x, x^2, 0) for x = -1 .. 1.
  EXPECT_EQ(m->points[0], (TLocusPoint{1, M(-1), M(1), 0}));
  EXPECT_EQ(m->points[10], (TLocusPoint{0, 0, 0, 0}));
  EXPECT_EQ(m->points[20], (TLocusPoint{0, M(1), M(1), 0}));
  EXPECT_EQ(m->points[10], (*f->PointsLieux)[f->EntreesObjets[g].minuterie + 10]);
  f->ValeursObjets[f->EntreesObjets[g].indiceReels + 1] = 1;
  EXPECT_EQ(Modele<TModeleListePoints>("G"), nullptr);
}

}  // namespace
}  // namespace trigonel::test
