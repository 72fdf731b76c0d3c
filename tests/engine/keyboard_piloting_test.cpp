// The active free object and what moves with it: the marks, the choice of a pilot and the
// recomputation of its followers.

#include <gtest/gtest.h>

#include "motion_figure_fixture.h"
#include "window/keyboard_piloting.h"

namespace trigonel::test {
namespace {

class Pilotage : public FigureMobile {
 protected:
  void SetUp() override {
    FigureMobile::SetUp();
    // P runs along [AB]; M follows it; L is the locus M draws as P runs; K hangs on M, Q
    // only on A and C; X cannot be built (AB and CD are parallel).
    Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0",
            "B point libre dans l'espace", "Objet libre B, paramètres: 0, 4, 0",
            "C point libre dans l'espace", "Objet libre C, paramètres: 0, 0, 2",
            "D point libre dans l'espace", "Objet libre D, paramètres: 0, 4, 2",
            "P point libre sur le segment [AB]", "Objet libre P, paramètre: 0.5",
            "M milieu du segment [PC]", "L lieu du point M, pilote P (20 points)", "K milieu du segment [AM]",
            "Q milieu du segment [AC]", "X point d'intersection des droites (AB) et (CD)"});
  }
  bool Marque(std::string_view nom) const { return DependDuPilote(f->EntreesObjets[Numero(nom)]); }
};

TEST_F(Pilotage, TheLocusDrivenByThePilotDoesNotMoveWithIt) {
  ChoisitObjetPilote(*f, Numero("P"));
  EXPECT_EQ(f->objetPilote, Numero("P"));
  for (const char* nom : {"P", "M", "K"}) EXPECT_TRUE(Marque(nom)) << nom;
  for (const char* nom : {"A", "B", "C", "L", "Q"}) EXPECT_FALSE(Marque(nom)) << nom;

  // Another pilot clears the old marks; A drives everything built on it, the locus too.
  ChoisitObjetPilote(*f, Numero("A"));
  for (const char* nom : {"A", "P", "M", "L", "K", "Q", "X"}) EXPECT_TRUE(Marque(nom)) << nom;
  for (const char* nom : {"B", "C", "D"}) EXPECT_FALSE(Marque(nom)) << nom;
}

TEST_F(Pilotage, TheFigureLineNamingThePilotMarksWithTheLocusRule) {
  Lignes({"Objet libre actif au clavier: P"});
  EXPECT_TRUE(Marque("M"));
  EXPECT_FALSE(Marque("L"));
}

TEST_F(Pilotage, AnInvalidObjectIsRefusedAndAChoiceResetsTheDirections) {
  ChoisitObjetPilote(*f, Numero("P"));
  f->directionsPilote.fill(0);
  ChoisitObjetPilote(*f, Numero("X"));
  EXPECT_EQ(f->objetPilote, Numero("P"));
  EXPECT_EQ(f->directionsPilote[2], 0);
  ChoisitObjetPilote(*f, Numero("B"));
  EXPECT_EQ(f->objetPilote, Numero("B"));
  for (unsigned d = 2; d <= 7; ++d) EXPECT_EQ(f->directionsPilote[d], d);
}

TEST_F(Pilotage, OnlyTheFollowersAreRecomputed) {
  ChoisitObjetPilote(*f, Numero("P"));
  // P at B: M is the midpoint of B (0, 4, 0) and C (0, 0, 2). A moves without a
  // recomputation: K, a follower, sees it; Q, built on A but not on P, keeps (0, 0, 1).
  Ecrit("P", 4, 1);
  Ecrit("A", 1, 2);
  RecalculeObjetsLiesAuPilote(*f);
  EXPECT_NEAR(Valeur("M", 1), 0, 1e-12);
  EXPECT_NEAR(Valeur("M", 2), 2, 1e-12);
  EXPECT_NEAR(Valeur("M", 3), 1, 1e-12);
  EXPECT_NEAR(Valeur("K", 1), 1, 1e-12);
  EXPECT_NEAR(Valeur("K", 2), 1, 1e-12);
  EXPECT_NEAR(Valeur("Q", 1), 0, 1e-12);
  EXPECT_NEAR(Valeur("Q", 3), 1, 1e-12);
}

}  // namespace
}  // namespace trigonel::test
