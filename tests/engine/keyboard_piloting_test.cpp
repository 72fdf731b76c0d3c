// The active free object and what moves with it: the marks, the choice of a pilot and the
// recomputation of its followers.

#include <gtest/gtest.h>

#include "motion_figure_fixture.h"
#include "compute/recomputation.h"
#include "platform/window.h"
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

namespace trigonel::test {
namespace {

// One figure with a free object of each kind; the keys reach the engine as the host forwards
// them, the figure without a window.
class PasClavier : public FigureMobile {
 protected:
  void SetUp() override {
    FigureMobile::SetUp();
    Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0",
            "B point libre dans l'espace", "Objet libre B, paramètres: 0, 4, 0",
            "D point libre dans l'espace", "Objet libre D, paramètres: 4, 0, 0",
            "P point libre sur le segment [AB]", "H point libre sur la demi-droite [AB)",
            "L point libre sur la droite (AB)",
            "c cercle de centre A et de rayon 2 dans le plan oyz (unité Uxyz)", "U point libre sur le cercle c",
            "a arc de cercle d'axe oz, d'origine B et d'extrémité D", "W point libre sur l'arc a",
            "Q point libre dans le plan oxy",
            "S sphère de centre A et de rayon 2 (unité de longueur Uxyz)", "V point libre sur la sphère S",
            "r réel libre de [0,5]", "n entier libre de [-3;7]", "x réel libre", "m entier libre",
            "K point libre à coordonnées entières (repère Rxyz)",
            "E point libre d'abscisse entière dans le repère de la droite oy",
            "C point libre dans l'espace", "Objet libre C, paramètres: 4, 4, 0",
            "X point d'intersection des droites (AB) et (DC)"});
  }

  // The object becomes the pilot with its parameter k at v and its keyboard step s.
  void Pilote(std::string_view nom, unsigned k, Reel6 v, Reel6 s, std::uint16_t bits = 0, unsigned k2 = 0,
              Reel6 v2 = 0) {
    const TNumeroObjet n = Numero(nom);
    TObjectEntry& e = f->EntreesObjets[n];
    ModifieEtatObjet(bits, true, e);
    Ecrit(nom, k, v);
    if (k2 != 0) Ecrit(nom, k2, v2);
    Ecrit(nom, e.nbReels, s);
    RecalculeObjet(*f, n);
    ASSERT_EQ(e.nonvalide, 0) << nom;
    TEnsemble un;
    un.set(n);
    TMessageFenetre m{{}, platform::WM_COMMAND, 123, reinterpret_cast<std::intptr_t>(&un), 0};
    ASSERT_TRUE(TRAITEMESSAGEVU(f, m));
  }
  // A key-down with the modifiers held.
  bool Touche(int touche, std::initializer_list<int> modificateurs = {}) {
    for (int m : modificateurs) platform::headless::SetKeyDown(m, true);
    TMessageFenetre m{{}, platform::WM_KEYDOWN, static_cast<platform::Wparam>(touche), 0, 0};
    const bool fait = TRAITEMESSAGEVU(f, m);
    for (int m : modificateurs) platform::headless::SetKeyDown(m, false);
    return fait;
  }
  bool Caractere(std::uint8_t c) {
    TMessageFenetre m{{}, platform::WM_CHAR, c, 0, 0};
    return TRAITEMESSAGEVU(f, m);
  }
};

constexpr std::uint16_t kAutreReference = etat::kVariante;
constexpr std::uint16_t kEnBoucle = etat::kVariante;
constexpr Reel6 kPiMoteur = 3.14159265359;

TEST_F(PasClavier, StepsAndBoundsByKindOfFreeObject) {
  using namespace platform;
  struct Cas {
    const char* nom;
    unsigned k;  // the parameter that moves
    Reel6 depart, pas;
    std::uint16_t bits;
    std::vector<int> touches;
    std::vector<bool> faits;
    Reel6 attendu;
    unsigned k2 = 0;  // another parameter set first
    Reel6 v2 = 0;
  };
  const std::vector<Cas> cas = {
      // On [AB], |AB| = 4: the parameter stops at an end and is refused there.
      {"P", 4, 0.95, 0.1, 0, {VK_UP, VK_UP}, {true, false}, 1},
      {"P", 4, 0.05, 0.1, 0, {VK_LEFT, VK_NEXT}, {true, false}, 0},
      {"P", 4, 0.5, 1, kAutreReference, {VK_RIGHT}, {true}, 0.75},  // 1 unit of length is 1/4 of [AB]
      // On [AB), the step is in units of length: 0.1 / 4; only 0 bounds it.
      {"H", 4, 0.01, 0.1, 0, {VK_DOWN, VK_DOWN, VK_UP}, {true, false, true}, 0.025},
      {"H", 4, 100, 0.1, 0, {VK_PRIOR}, {true}, 100.025},
      {"L", 4, 0, 0.4, 0, {VK_DOWN}, {true}, -0.1},
      {"L", 4, 0, 0.4, kAutreReference, {VK_NEXT}, {true}, -0.4},
      // On the circle of radius 2: a step of s turns by 2 pi s, or by s / 2 radians.
      {"U", 4, 0, 0.01, 0, {VK_RIGHT}, {true}, 2 * kPiMoteur * 0.01},
      {"U", 4, 0, 1, kAutreReference, {VK_LEFT, VK_LEFT}, {true, true}, -1},
      // The arc from B to D about oz has radius 4 and angle 3 pi / 2: 3 pi is half of it.
      {"W", 4, 0.95, 0.1, 0, {VK_UP, VK_UP}, {true, false}, 1},
      {"W", 4, 0.25, 3 * kPiMoteur, kAutreReference, {VK_UP}, {true}, 0.75},
      // In a plane: up and down move value 5, right and left value 4, the page keys nothing.
      {"Q", 5, 0, 0.1, 0, {VK_UP, VK_PRIOR}, {true, false}, 0.1},
      {"Q", 4, 0, 0.1, 0, {VK_LEFT, VK_LEFT}, {true, true}, -0.2},
      // On a sphere: latitude held within [-90, 90], longitude wrapped into [-180, 180].
      {"V", 5, 89, 5, 0, {VK_UP, VK_UP, VK_RIGHT}, {true, false, false}, 90},
      {"V", 5, -88, 5, 0, {VK_DOWN, VK_DOWN}, {true, false}, -90},
      {"V", 4, -178, 5, 0, {VK_LEFT}, {true}, 177, 5, 0},
      {"V", 4, 178, 5, 0, {VK_RIGHT}, {true}, -177, 5, 0},
      {"V", 5, 0, kPiMoteur / 90, kAutreReference, {VK_UP}, {true}, 1},  // 2 pi / 180 units on radius 2
      // A real in [0, 5] with a step of 0.5 moves by a tenth of its interval.
      {"r", 4, 0.95, 0.5, 0, {VK_UP, VK_UP}, {true, false}, 1},
      {"r", 4, 0.95, 0.5, kEnBoucle, {VK_UP}, {true}, 0.05},
      {"r", 4, 0.05, 0.5, 0, {VK_DOWN, VK_DOWN}, {true, false}, 0},
      {"r", 4, 0.05, 0.5, kEnBoucle, {VK_DOWN}, {true}, 0.95},
      // An integer in [-3, 7]: t = (n + 3) / 10; looped, it wraps among the 11 integers.
      {"n", 4, 1, 1, 0, {VK_UP}, {false}, 1},
      {"n", 4, 1, 1, kEnBoucle, {VK_UP}, {true}, 0},
      {"n", 4, 0.9, 2, kEnBoucle, {VK_UP}, {true}, 0},  // 6, then 7 and round to -3
      {"n", 4, 0, 2, kEnBoucle, {VK_DOWN}, {true}, 0.9},
      {"n", 4, 0.1, 2, 0, {VK_DOWN, VK_DOWN}, {true, false}, 0},
      {"n", 4, 0.5, 2.4, 0, {VK_UP}, {true}, 0.7},  // the step is rounded: 2 integers
      // Free variables; the integer's step is rounded.
      {"x", 1, 2, 0.1, 0, {VK_UP}, {true}, 2.1},
      {"m", 1, 0, 2.6, 0, {VK_DOWN}, {true}, -3},
      // A point in space: up and down on z, right and left on y, Page Up towards -x.
      {"A", 3, 0, 0.1, 0, {VK_UP}, {true}, 0.1},
      {"A", 2, 0, 0.1, 0, {VK_LEFT}, {true}, -0.1},
      {"A", 1, 0, 0.1, 0, {VK_PRIOR, VK_PRIOR, VK_NEXT}, {true, true, true}, -0.1},
      // Whole coordinates and whole abscissas move by whole steps, at least 1.
      {"K", 4, 0, 1.4, 0, {VK_NEXT}, {true}, 1},
      {"E", 4, 3, 0.3, 0, {VK_DOWN}, {true}, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " from " + std::to_string(c.depart));
    Pilote(c.nom, c.k, c.depart, c.pas, c.bits, c.k2, c.v2);
    for (std::size_t i = 0; i < c.touches.size(); ++i) EXPECT_EQ(Touche(c.touches[i]), c.faits[i]) << i;
    EXPECT_NEAR(Valeur(c.nom, c.k), c.attendu, 1e-9);
    ModifieEtatObjet(c.bits, false, f->EntreesObjets[Numero(c.nom)]);
  }
  // The integer took the place t gives it: after 7 comes -3, before -3 comes 7.
  Pilote("n", 4, 1, 1, kEnBoucle);
  ASSERT_TRUE(Touche(VK_UP));
  EXPECT_EQ(Valeur("n", 1), -3);
  ASSERT_TRUE(Touche(VK_DOWN));
  EXPECT_EQ(Valeur("n", 1), 7);
}

TEST_F(PasClavier, WithoutAValidPilotNothingMoves) {
  using namespace platform;
  EXPECT_FALSE(Touche(VK_UP));
  ASSERT_NE(f->EntreesObjets[Numero("X")].nonvalide, 0);  // (AB) and (DC) are parallel
  f->objetPilote = Numero("X");
  EXPECT_FALSE(Touche(VK_UP));
  Pilote("P", 4, 0.5, 0.1);
  EXPECT_TRUE(Touche(VK_LEFT, {VK_CONTROL}));  // Ctrl+Left is a plain left step
  EXPECT_NEAR(Valeur("P", 4), 0.4, 1e-12);
  // The point follows its parameter: on [AB] at 0.4, 1.6 from A.
  EXPECT_NEAR(Valeur("P", 2), 1.6, 1e-12);
}

TEST_F(PasClavier, PlusAndMinusDoubleAndHalveThePilotsStepWithinItsBounds) {
  using namespace platform;
  EXPECT_FALSE(Caractere('+'));  // no pilot
  Pilote("m", 1, 0, 1);
  const unsigned dernier = f->EntreesObjets[Numero("m")].nbReels;
  EXPECT_TRUE(Caractere('+'));
  EXPECT_EQ(Valeur("m", dernier), 2);
  EXPECT_TRUE(Caractere('-'));
  EXPECT_EQ(Valeur("m", dernier), 1);
  EXPECT_FALSE(Caractere('-'));  // half of 1 rounds back to 1
  EXPECT_EQ(Valeur("m", dernier), 1);

  Pilote("x", 1, 0, 1.5e-6);
  const unsigned k = f->EntreesObjets[Numero("x")].nbReels;
  EXPECT_FALSE(Touche(VK_SUBTRACT));  // 7.5e-7 is below the smallest step
  EXPECT_EQ(Valeur("x", k), 1.5e-6);
  EXPECT_TRUE(Touche(VK_ADD));
  EXPECT_EQ(Valeur("x", k), 3e-6);
  f->plusMoinsBloques = 1;
  EXPECT_FALSE(Touche(VK_ADD));
  f->plusMoinsBloques = 0;
  ModifieEtatObjet(etat::kPasFixe, true, f->EntreesObjets[Numero("x")]);
  EXPECT_FALSE(Touche(VK_ADD));
  EXPECT_EQ(Valeur("x", k), 3e-6);
}

TEST_F(PasClavier, CtrlPlusAndMinusClimbTheRotationLadder) {
  using namespace platform;
  struct Cas {
    Reel6 depart;
    int touche;
    Reel6 attendu;
  };
  const std::vector<Cas> cas = {{7, VK_ADD, 5},    {2, VK_ADD, 5},         {10, VK_ADD, 30},      {45, VK_ADD, 90},
                                {90, VK_ADD, 90},  {5, VK_SUBTRACT, 2},   {0.05, '6', 0.02},     {0.01, '6', 0.01},
                                {0.5, VK_OEM_PLUS, 1}, {3, VK_SUBTRACT, 5}};
  for (const Cas& c : cas) {
    f->vue.pasRotationClavier = c.depart;
    f->modifiee = 0;
    EXPECT_TRUE(Touche(c.touche, {VK_CONTROL})) << c.depart;
    EXPECT_DOUBLE_EQ(f->vue.pasRotationClavier, c.attendu) << c.depart;
    EXPECT_EQ(f->modifiee, 1);
  }
  f->flechesPiloteBloquees = 1;
  EXPECT_FALSE(Touche(VK_ADD, {VK_CONTROL}));
}

TEST_F(PasClavier, APointThatSticksGoesBackOntoItsTargetAndTakesItsFollowersAlong) {
  Lignes({"G point libre dans l'espace", "Objet libre G, paramètres: 1, 2, 3", "Le point G doit coller au point D",
          "F point libre dans l'espace", "Objet libre F, paramètres: 9, 9, 9", "Le point F doit coller au point G",
          "Z point libre dans l'espace", "Objet libre Z, paramètres: 5, 5, 5", "Le point Z doit coller au point D"});
  Pilote("G", 1, 1, 0.1);
  ASSERT_TRUE(Touche(platform::VK_UP));
  // G lands on D (4, 0, 0) and F, stuck to G, follows it there; Z sticks to D, which did not move.
  for (const char* nom : {"G", "F"}) {
    EXPECT_EQ(Valeur(nom, 1), 4) << nom;
    EXPECT_EQ(Valeur(nom, 2), 0) << nom;
    EXPECT_EQ(Valeur(nom, 3), 0) << nom;
  }
  EXPECT_EQ(Valeur("Z", 1), 5);

  // A target that cannot be built leaves the point where its step took it.
  Lignes({"Le point Z doit coller au point X"});
  Pilote("Z", 3, 5, 0.5);
  ASSERT_TRUE(Touche(platform::VK_UP));
  EXPECT_EQ(Valeur("Z", 3), 5.5);
}

}  // namespace
}  // namespace trigonel::test
