// The random agitation of free objects: its step divisors, the steps along a running
// direction and their bounces, the random steps, the window checks and the supports that
// cannot scale a step.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compute/recomputation.h"
#include "motion/free_object_motion.h"
#include "motion_figure_fixture.h"

namespace trigonel::test {
namespace {

TEST(Agitation, StepDivisorsByLevel) {
  const std::vector<std::pair<int, int>> cas = {{1, 50}, {2, 40}, {3, 35}, {4, 30}, {5, 25}, {6, 20}, {7, 10},
                                                {8, 5},  {9, 4},  {10, 3}, {11, 2}, {0, 2},  {20, 2}};
  for (const auto& [niveau, diviseur] : cas) EXPECT_EQ(DiviseurAgitation(niveau), diviseur) << niveau;
}

class Agite : public FigureMobile {
 protected:
  void SetUp() override {
    FigureMobile::SetUp();
    Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0",
            "B point libre dans l'espace", "Objet libre B, paramètres: 0, 4, 0",
            "P point libre sur le segment [AB]", "Objet libre P, paramètre: 0.99", "r réel libre",
            "m entier libre", "n entier libre de [-3;7]",
            "c cercle de centre A et de rayon 2 dans le plan oyz (unité Uxyz)", "U point libre sur le cercle c",
            "Demi-droite [AB)", "H point libre sur la demi-droite [AB)", "E point libre d'abscisse entière dans le repère de la droite oy",
            "I milieu du segment [AB]"});
    niveaux_.fill(1);
    bascule2_.fill(0);
    sauve_.fill(0);
  }

  // One agitation of the named object, running (aleatoire false) along direction d.
  void Une(const std::string& nom, bool aleatoire, int d = 1, int niveau = 1, bool fenetre = false) {
    TListeAMouvoir l;
    l.nombre = 1;
    l.noms[0] = nom;
    niveaux_[0] = niveau;
    directions_[0] = {static_cast<std::int8_t>(d), 1};
    bascule1_[0] = aleatoire ? 1 : 0;
    bascule2_[0] = sauve_[0] = fenetre ? 1 : 0;
    deplaces_.reset();
    AgiteObjetsLibres(*f, l, niveaux_, deplaces_, directions_, bascule1_, bascule2_, sauve_);
  }
  int Direction() const { return directions_[0][0]; }

  TNiveaux niveaux_{};
  TDirections directions_{};
  TBascules bascule1_{}, bascule2_{}, sauve_{};
  TEnsemble deplaces_;
};

TEST_F(Agite, RunningStepsOfVariablesAndPoints) {
  struct Cas {
    const char* nom;
    unsigned k;
    Reel6 avant;
    int d, niveau;
    Reel6 apres;
    int direction;
  };
  const std::vector<Cas> cas = {
      {"r", 1, 0.05, 1, 1, 0.35, 1},     // below 0.1 a free real moves by 0.3
      {"r", 1, 0.05, -1, 1, -0.25, -1},
      {"r", 1, 2, 1, 1, 2.04, 1},        // else by itself over the divisor
      {"r", 1, -2, 1, 7, -2.2, 1},
      {"m", 1, 3, -1, 4, -1, -1},        // an integer by the level
      {"P", 4, 0.99, 1, 1, 0.97, -1},    // past the end of the segment: back, and turned
      {"P", 4, 0.5, -1, 2, 0.475, -1},
      // 3.1 + 5 degrees passes pi and comes back round.
      {"U", 4, 3.1, 1, 5, 3.1 + 5 * kPi / 180 - 2 * kPi, 1},
  };
  for (const Cas& c : cas) {
    Ecrit(c.nom, c.k, c.avant);
    Une(c.nom, false, c.d, c.niveau);
    EXPECT_NEAR(Valeur(c.nom, c.k), c.apres, 1e-9) << c.nom << " from " << c.avant;
    EXPECT_EQ(Direction(), c.direction) << c.nom << " from " << c.avant;
    EXPECT_TRUE(deplaces_.test(Numero(c.nom)));
  }
  // Something that is not free does not move and is not counted as moved.
  Une("I", false);
  EXPECT_TRUE(deplaces_.none());
}

// On an arc a step of level C turns the point by C degrees about the arc's axis: a fraction
// of C degrees over the arc's angle.
TEST_F(Agite, APointOnAnArcStepsByDegreesOfItsArc) {
  // A quarter arc and a three-quarter arc of radius 1 about oz, both from (1, 0, 0).
  Lignes({"K point libre dans l'espace", "Objet libre K, paramètres: 1, 0, 0", "L point libre dans l'espace",
          "Objet libre L, paramètres: 0, 1, 0", "N point libre dans l'espace", "Objet libre N, paramètres: 0, -1, 0",
          "q arc de cercle d'axe oz, d'origine K et d'extrémité L",
          "g arc de cercle d'axe oz, d'origine K et d'extrémité N", "W point libre sur l'arc q",
          "V point libre sur l'arc g"});
  struct Cas {
    const char* nom;
    Reel6 avant;
    int d, niveau;
    Reel6 apres;
    int direction;
  };
  const std::vector<Cas> cas = {
      {"W", 0.5, 1, 1, 0.5 + 1.0 / 90, 1},     // 1 degree of 90
      {"W", 0.5, -1, 3, 0.5 - 3.0 / 90, -1},   // 3 degrees of 90
      {"W", 0.995, 1, 1, 0.995 - 1.0 / 90, -1}, // past the end: back, and turned
      {"V", 0.5, 1, 1, 0.5 + 1.0 / 270, 1},    // 1 degree of 270
      {"V", 0.5, -1, 9, 0.5 - 9.0 / 270, -1},
  };
  for (const Cas& c : cas) {
    Ecrit(c.nom, 4, c.avant);
    Une(c.nom, false, c.d, c.niveau);
    EXPECT_NEAR(Valeur(c.nom, 4), c.apres, 1e-9) << c.nom << " from " << c.avant;
    EXPECT_EQ(Direction(), c.direction) << c.nom << " from " << c.avant;
    EXPECT_TRUE(deplaces_.test(Numero(c.nom)));
  }
  // A random step of level 2 lands closer than 4 degrees: 4 / 90 of the quarter arc.
  Ecrit("W", 4, 0.5);
  for (int i = 0; i < 20; ++i) {
    const Reel6 t = Valeur("W", 4);
    Une("W", true, 1, 2);
    EXPECT_NE(Valeur("W", 4), t);
    EXPECT_LT(std::fabs(Valeur("W", 4) - t), 4.0 / 90);
  }
}

TEST_F(Agite, RandomStepsStayCloseToThePresentValue) {
  // A point in space moves each coordinate by less than the level in pixels (60 a unit).
  for (int i = 0; i < 20; ++i) {
    const Reel6 x = Valeur("A", 1), y = Valeur("A", 2), z = Valeur("A", 3);
    Une("A", true, 1, 3);
    for (const Reel6 ecart : {Valeur("A", 1) - x, Valeur("A", 2) - y, Valeur("A", 3) - z}) {
      EXPECT_GT(std::fabs(ecart), 0);
      EXPECT_LT(std::fabs(ecart), 3.0 / 60);
    }
  }
  // A point on a segment: closer than 2.5 / 50 to where it was.
  Ecrit("P", 4, 0.5);
  for (int i = 0; i < 20; ++i) {
    const Reel6 t = Valeur("P", 4);
    Une("P", true);
    EXPECT_LT(std::fabs(Valeur("P", 4) - t), 0.05);
  }
}

TEST_F(Agite, ReversedOrEmptyIntervalsAndDegenerateSupportsDoNotHang) {
  // A reversed interval [7, -3] is ten wide: a step of level 1 is a tenth.
  Ecrit("n", 2, 7);
  Ecrit("n", 3, -3);
  Ecrit("n", 4, 0.5);
  Une("n", false);
  EXPECT_NEAR(Valeur("n", 4), 0.6, 1e-12);
  Une("n", true);
  EXPECT_LT(std::fabs(Valeur("n", 4) - 0.6), 0.2);
  // An empty interval, a support of length 0, a view of scale 0: nothing moves.
  Ecrit("n", 3, 7);
  Ecrit("n", 4, 0.5);
  Une("n", true);
  Une("n", false);
  EXPECT_EQ(Valeur("n", 4), 0.5);
  Ecrit("B", 2, 0);
  Ecrit("H", 4, 1);
  Une("H", false);
  Une("H", true);
  EXPECT_EQ(Valeur("H", 4), 1);
  f->vue.pixelsParUnite = 0;
  Une("A", true);
  EXPECT_EQ(Valeur("A", 2), 0);
  // A value that no random draw can come close to stays.
  Ecrit("U", 4, 50);
  Une("U", true);
  EXPECT_EQ(Valeur("U", 4), 50);
}

// E runs along oy, which goes to the right of the window at 60 pixels a unit from x = 400.
TEST_F(Agite, AnIntegerPointLeavingTheWindowTurnsBackThenHalvesItsStep) {
  // From 5 (x = 700) a step of 2 would reach x = 820: E goes to 3 instead.
  Ecrit("E", 4, 5);
  RecalculeObjet(*f, Numero("E"));
  Une("E", false, 1, 2, true);
  EXPECT_EQ(Valeur("E", 4), 3);
  EXPECT_EQ(Direction(), -1);
  // In a window 2 pixels wide round E, every step of at least 1 leaves it: the step halves
  // down to 1 and after 21 halvings the last try stays, one unit back.
  Ecrit("E", 4, 0);
  RecalculeObjet(*f, Numero("E"));
  f->largeurLogique = 2;
  f->vue.origineX = 1;
  Une("E", false, 1, 20, true);
  EXPECT_EQ(Valeur("E", 4), -1);
  EXPECT_EQ(Direction(), -1);
}

TEST_F(Agite, APointOnAHalfLineThatCannotStayInTheWindowEndsAtTheMiddle) {
  Ecrit("H", 4, 0.25);
  RecalculeObjet(*f, Numero("H"));
  f->largeurLogique = 2;
  f->vue.origineX = 1 - 60;  // H (0, 1, 0) is at x = 1
  Une("H", false, 1, 1, true);
  EXPECT_EQ(Valeur("H", 4), 0.5);
  // Without the window switch the same step is kept: 5 / 50 figure units, a fortieth of AB.
  Ecrit("H", 4, 0.25);
  Une("H", false, 1, 1, false);
  EXPECT_NEAR(Valeur("H", 4), 0.275, 1e-12);
}

TEST_F(Agite, AnObjectOutsideTheWindowMovesFreelyUntilItComesBack) {
  // E at 9 is at x = 940, outside: its switch is let go and it steps on out.
  Ecrit("E", 4, 9);
  RecalculeObjet(*f, Numero("E"));
  Une("E", false, 1, 1, true);
  EXPECT_EQ(bascule2_[0], 0);
  EXPECT_EQ(Valeur("E", 4), 10);
  // Back inside, the saved switch keeps it in again.
  Ecrit("E", 4, 6);
  RecalculeObjet(*f, Numero("E"));
  TListeAMouvoir l;
  l.nombre = 1;
  l.noms[0] = "E";
  directions_[0][0] = 1;
  bascule1_[0] = 0;
  bascule2_[0] = 0;
  sauve_[0] = 1;
  niveaux_[0] = 1;
  AgiteObjetsLibres(*f, l, niveaux_, deplaces_, directions_, bascule1_, bascule2_, sauve_);
  EXPECT_EQ(bascule2_[0], 1);
  // 7 would be at x = 820: E turns back to 5.
  EXPECT_EQ(Valeur("E", 4), 5);
  EXPECT_EQ(directions_[0][0], -1);
}

}  // namespace
}  // namespace trigonel::test
