// The lists of free objects to move, the movement schedule with its draws, and the
// positions that lead free objects to their targets.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "motion/free_object_motion.h"
#include "motion_figure_fixture.h"

namespace trigonel::test {
namespace {

// The lists follow the order in which the objects are created here, so adding or moving a line
// changes the expected lists and the order of the random draws.
class Planification : public FigureMobile {
 protected:
  void SetUp() override {
    FigureMobile::SetUp();
    // Free: A, B, P (on [AB]), r, m, c's point U, the sphere's point V, the interval's n.
    // Not free: I and s.
    Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0",
            "B point libre dans l'espace", "Objet libre B, paramètres: 4, 0, 0",
            "I milieu du segment [AB]", "P point libre sur le segment [AB]", "Objet libre P, paramètre: 0.25",
            "r réel libre", "Objet libre r, paramètre: 2", "s = 3*r+1", "m entier libre",
            "c cercle de centre A et de rayon 2 dans le plan oxy (unité Uxyz)", "U point libre sur le cercle c",
            "S sphère de centre A et de rayon 2 (unité de longueur Uxyz)", "V point libre sur la sphère S",
            "n entier libre de [-3;7]", "T point libre dans l'espace", "Objet libre T, paramètres: 3, 0, 0"});
  }
  // Keeps "no list at all" apart from a list with no names; only the first nombre entries of noms
  // count.
  std::vector<std::string> Noms(const TListeAMouvoir& l) const {
    if (l.nombre == kSansListe) return {"<sans liste>"};
    return {l.noms.begin(), l.noms.begin() + l.nombre};
  }
  std::vector<std::string> Choisis(const std::string& texte) {
    TListeAMouvoir l;
    ChoisitObjetsAMouvoir(*f, texte, l);
    return Noms(l);
  }
};

using Liste = std::vector<std::string>;

TEST_F(Planification, NamesToMoveKeepFreeObjectsInObjectOrder) {
  EXPECT_EQ(Choisis("I;A"), Liste{"A"});
  EXPECT_EQ(Choisis("r;nul;B;A"), (Liste{"A", "B", "r"}));
  EXPECT_EQ(Choisis("A;A"), (Liste{"A", "A"}));
  EXPECT_EQ(Choisis(""), Liste{"<sans liste>"});
  EXPECT_EQ(Choisis("A;;B"), Liste{"<sans liste>"});

  TListeAMouvoir l;
  // Here the names are those to hold still: B and U leave the list, while nul and s, which are not
  // free objects, change nothing.
  ListeObjetsLibresNonFixes(*f, "B;nul;s;U", l);
  EXPECT_EQ(Noms(l), (Liste{"A", "P", "r", "m", "V", "n", "T"}));
}

TEST_F(Planification, AtMostTwentyFreeObjectsAreListed) {
  for (int i = 1; i <= 16; ++i) Lignes({"x" + std::to_string(i) + " réel libre"});
  TListeAMouvoir l;
  // An empty text holds nothing still, unlike in ChoisitObjetsAMouvoir. The fixture has 9 free
  // objects, so x1 to x11 fill the list to 20 and x12 to x16 are left out.
  ListeObjetsLibresNonFixes(*f, "", l);
  ASSERT_EQ(l.nombre, 20);
  EXPECT_EQ(l.noms[19], "x11");
}

TEST_F(Planification, TheScheduleDrawsEachMovingValueByItsKind) {
  TListeAMouvoir l;
  ChoisitObjetsAMouvoir(*f, "V;I;m;P;A;n;U", l);
  TPlanMouvement plan;
  TPositionsFinales sansCibles;
  std::uint8_t pause = 7;
  DeplaceObjetsLibres(*f, l, 0, plan, sansCibles, pause);
  struct Attendu {
    const char* nom;
    std::vector<int> decalages, modes;
  };
  // Offsets count from 0, whereas Valeur counts from 1: offset 3 of P is its value 4. The integer
  // n is moved through its position between its bounds, hence mode 2, while m is drawn directly as
  // an integer, mode 4.
  const std::vector<Attendu> attendus = {
      {"A", {0, 1, 2}, {1, 1, 1}}, {"P", {3}, {2}}, {"m", {0}, {4}},
      {"U", {3}, {3}},             {"V", {3, 4}, {6, 7}}, {"n", {3}, {2}},
  };
  ASSERT_EQ(plan.nombre, attendus.size());
  for (std::size_t e = 0; e < attendus.size(); ++e) {
    const TEntreeMouvement& entree = plan.entrees[e];
    EXPECT_EQ(entree.objet, Numero(attendus[e].nom));
    ASSERT_EQ(entree.nombre, attendus[e].decalages.size()) << attendus[e].nom;
    for (std::size_t r = 0; r < entree.nombre; ++r) {
      EXPECT_EQ(entree.decalages[r], attendus[e].decalages[r]) << attendus[e].nom;
      EXPECT_EQ(entree.modes[r], attendus[e].modes[r]) << attendus[e].nom;
    }
  }
  EXPECT_EQ(pause, 7);

  // Each value draws a real r in schedule order; the integer kind then draws its integer.
  common::FixeGraineAleatoire(99);
  // Predicts the draws by replaying the same seed. The real r[4] belongs to m and is used up
  // without serving its value; leaving it out would shift the draws of U, V and n.
  Reel6 r[9];
  for (int i = 0; i < 5; ++i) r[i] = common::ReelAleatoire();
  const int entier = common::EntierAleatoire(100);
  for (int i = 5; i < 9; ++i) r[i] = common::ReelAleatoire();
  common::FixeGraineAleatoire(99);
  TireParametresAleatoires(*f, plan);
  EXPECT_DOUBLE_EQ(Valeur("A", 1), r[0] * 100 - 50);
  EXPECT_DOUBLE_EQ(Valeur("A", 2), r[1] * 100 - 50);
  EXPECT_DOUBLE_EQ(Valeur("A", 3), r[2] * 100 - 50);
  EXPECT_DOUBLE_EQ(Valeur("P", 4), r[3]);
  EXPECT_DOUBLE_EQ(Valeur("m", 1), entier - 50);
  EXPECT_DOUBLE_EQ(Valeur("U", 4), r[5] * 6.2831854 - 3.1415927);
  EXPECT_DOUBLE_EQ(Valeur("V", 4), r[6] * 360 - 180);
  EXPECT_DOUBLE_EQ(Valeur("V", 5), r[7] * 180 - 90);
  EXPECT_DOUBLE_EQ(Valeur("n", 4), r[8]);
}

// Positions from the present value to the target in n steps.
TEST_F(Planification, InterpolationOfIntegersRealsAndAngles) {
  struct Cas {
    const char* nom;
    std::uint8_t type;
    Reel6 depart, cible;
    std::uint8_t etapes, sensPositif;
    std::vector<Reel6> positions;
  };
  namespace t = interpolation;
  const Reel6 tour = 2 * kPi;
  // Integers advance by a whole step of at least 1 and end on the target: from 2 to 9 in 4 steps,
  // 7 / 4 is cut to 1, giving 3, 4, 5 and then 9. From 9 to 2 in 10 steps, the target is reached
  // after 7 positions. No distance or no steps gives no position. Angles are not brought back into
  // one turn, so 170 to -170 ends at 190.
  const std::vector<Cas> cas = {
      {"m", t::kEntier, 2, 9, 4, 0, {3, 4, 5, 9}},
      {"m", t::kEntier, 9, 2, 10, 0, {8, 7, 6, 5, 4, 3, 2}},
      {"m", t::kEntier, 4, 4, 5, 0, {}},
      {"m", t::kEntier, 0, 100, 3, 0, {33, 66, 100}},
      {"r", t::kLineaire, 1, 2, 4, 0, {1.25, 1.5, 1.75, 2}},
      {"r", t::kLineaire, 1, 2, 0, 0, {}},
      // Positive turn from 3 to -3 goes up through pi: 6 - 2 pi is taken off instead.
      {"U", t::kAngle, 3, -3, 2, 1, {3 + (tour - 6) / 2, 3 + (tour - 6)}},
      {"U", t::kAngle, 3, -3, 2, 0, {0, -3}},
      {"U", t::kAngle, -3, 3, 2, 0, {-3 + (6 - tour) / 2, -3 + (6 - tour)}},
      // Longitude 170 to -170 the positive way: 20 degrees up.
      {"V", t::kSphere, 170, -170, 2, 1, {180, 190}},
  };
  for (const Cas& c : cas) {
    TEntreeMouvement entree;
    entree.objet = Numero(c.nom);
    entree.nombre = 1;
    entree.decalages[0] = c.nom[0] == 'U' || c.nom[0] == 'V' ? 3 : 0;
    EcritReelObjet(*f, entree.objet, entree.decalages[0] + 1u, c.depart);
    InterpolePositions(*f, c.type, {c.cible, 0, 0}, c.etapes, c.sensPositif, entree);
    // With positions to follow, modes holds how many there are, not a kind of draw.
    ASSERT_EQ(entree.modes[0], c.positions.size()) << c.nom << " " << c.depart << " -> " << c.cible;
    for (std::size_t k = 0; k < c.positions.size(); ++k)
      EXPECT_NEAR(entree.positions[0][k], c.positions[k], 1e-9) << c.nom << " " << c.depart << " position " << k;
  }
}

TEST_F(Planification, TargetsArePointsNumbersOrExpressions) {
  TListeAMouvoir l;
  ChoisitObjetsAMouvoir(*f, "P;r", l);
  TPlanMouvement plan;
  TPositionsFinales cibles;
  cibles.presentes = 1;
  cibles.etapes = 2;
  cibles.cibles[0] = "T";
  cibles.cibles[1] = "2*3";
  std::uint8_t pause = 0;
  DeplaceObjetsLibres(*f, l, 0, plan, cibles, pause);
  ASSERT_EQ(plan.nombre, 2);
  // T (3, 0, 0) is at 0.75 along [AB]; P starts at 0.25.
  EXPECT_EQ(plan.entrees[0].modes[0], 2);
  // Targets go by rank in the list: the first is for P, the second for r. P goes 0.25, 0.5, 0.75
  // and r goes 2, 4, 6.
  EXPECT_NEAR(plan.entrees[0].positions[0][0], 0.5, 1e-12);
  EXPECT_NEAR(plan.entrees[0].positions[0][1], 0.75, 1e-12);
  EXPECT_NEAR(plan.entrees[1].positions[0][1], 6, 1e-12);

  // s = 3r + 1 = 7 as a number object.
  cibles.cibles[1] = "s";
  // Building the schedule does not move r, which still starts at 2: halfway to 7 is 4.5.
  DeplaceObjetsLibres(*f, l, 0, plan, cibles, pause);
  EXPECT_NEAR(plan.entrees[1].positions[0][0], 4.5, 1e-12);
  EXPECT_EQ(cibles.presentes, 1);

  // A target that names nothing ends the schedule and says so; its count is left alone.
  cibles.cibles[0] = "Zorglub";
  // The 9 is a witness that the count is not written on failure, so presentes must be read before
  // the plan is used.
  plan.nombre = 9;
  DeplaceObjetsLibres(*f, l, 0, plan, cibles, pause);
  EXPECT_EQ(cibles.presentes, 0);
  EXPECT_EQ(plan.nombre, 9);
}

}  // namespace
}  // namespace trigonel::test
