// The animations of the free objects: random moves step by step, walks to final positions
// with their refusals, and the way to a recorded configuration and back. The headless clock
// counts the pauses: a pause of n hundredths lasts n + 1 of them, the first reading after n.
//
// Free points A (0,0,0), B (4,0,0), I the midpoint of [AB], X placed at (2,0,0) where I is
// now; the free integer e = 2 and the free real r = 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_fingerprint.h"
#include "motion/animations.h"
#include "motion/moved_objects.h"
#include "motion_figure_fixture.h"
#include "platform/clock.h"

namespace trigonel::test {
namespace {

class Animations : public FigureMobile, protected EnregistrementsTest {
 protected:
  void SetUp() override {
    FigureMobile::SetUp();
    Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0", "B point libre dans l'espace",
            "Objet libre B, paramètres: 4, 0, 0", "I milieu du segment [AB]",
            "X point de coordonnées (2,0,0) dans le repère Rxyz", "e entier libre", "Objet libre e, paramètre: 2",
            "r réel libre", "Objet libre r, paramètre: 0"});
    CreeEnregistrements(f);
    Boites();
  }
  void TearDown() override {
    LibereEnregistrements();
    FigureMobile::TearDown();
  }

  // Hundredths of the clock that the call took.
  template <typename Appel>
  std::uint32_t Duree(Appel appel) {
    const std::uint32_t debut = platform::TimeOfDayHundredths();
    appel();
    return platform::TimeOfDayHundredths() - debut;
  }
  void VersPositions(const std::string& noms, const std::string& positions, std::uint8_t essais) {
    parametres_->NomsAMouvoir.affecte(noms);
    parametres_->Reserve.affecte(positions);
    parametres_->Essais = essais;
    ANIMFIGJQFI(f, parametres_, resultat_);
  }
  void ExpectPoint(const char* nom, Reel6 x, Reel6 y, Reel6 z) {
    EXPECT_DOUBLE_EQ(Valeur(nom, 1), x) << nom;
    EXPECT_DOUBLE_EQ(Valeur(nom, 2), y) << nom;
    EXPECT_DOUBLE_EQ(Valeur(nom, 3), z) << nom;
  }
};

TEST_F(Animations, FinalPositionsAreSplitAtTheirSemicolons) {
  struct Cas {
    const char* texte;
    std::uint8_t nombre;
  };
  for (const Cas& c : std::vector<Cas>{{"", 255}, {"9", 1}, {"B;9;2*r", 3}, {"B;;9", 255},
                                       {"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;;", 20}}) {
    TPositionsFinales cibles;
    std::uint8_t nombre = 0;
    DecoupePositionsFinales(c.texte, cibles, nombre);
    EXPECT_EQ(nombre, c.nombre) << c.texte;
  }
  TPositionsFinales cibles;
  std::uint8_t nombre = 0;
  DecoupePositionsFinales("B;9;2*r", cibles, nombre);
  EXPECT_EQ(cibles.cibles[0], "B");
  EXPECT_EQ(cibles.cibles[2], "2*r");
}

// The schedule to the targets, step by step: the integer goes one by one while it has more
// steps than units left, then jumps to its target; the real goes in equal steps.
TEST_F(Animations, IntermediatePositionsLeadToTheTargets) {
  TListeAMouvoir liste;
  ChoisitObjetsAMouvoir(*f, "e;r", liste);
  TPositionsFinales cibles;
  std::uint8_t nombre = 0;
  DecoupePositionsFinales("9;1", cibles, nombre);
  cibles.presentes = 1;
  cibles.etapes = 4;
  TPlanMouvement plan;
  std::uint8_t pause = 0;
  DeplaceObjetsLibres(*f, liste, 0, plan, cibles, pause);
  ASSERT_EQ(cibles.presentes, 1);
  TEnsemble deplaces = ObjetsDuPlan(plan);
  const std::vector<Reel6> entiers = {3, 4, 5, 9}, reels = {0.25, 0.5, 0.75, 1};
  for (unsigned k = 1; k <= 4; ++k) {
    AppliquePositionIntermediaire(*f, plan, k, deplaces);
    EXPECT_DOUBLE_EQ(Valeur("e", 1), entiers[k - 1]) << k;
    EXPECT_DOUBLE_EQ(Valeur("r", 1), reels[k - 1]) << k;
    EXPECT_EQ(deplaces.count(), 2u) << k;
  }
  AppliquePositionIntermediaire(*f, plan, 5, deplaces);
  EXPECT_TRUE(deplaces.none());
  EXPECT_DOUBLE_EQ(Valeur("e", 1), 9);
}

TEST_F(Animations, AWalkEndsOnItsTargetsAfterItsSteps) {
  parametres_->Pause = 1;
  EXPECT_EQ(Duree([&] { VersPositions("e;r", "9;1", 4); }), 4u * 2);
  EXPECT_EQ(resultat_->Vrai, 1);
  EXPECT_DOUBLE_EQ(Valeur("e", 1), 9);
  EXPECT_DOUBLE_EQ(Valeur("r", 1), 1);
  // The objects moved, with their values before the walk.
  EXPECT_EQ(resultat_->Responsables.count(), 2u);
  EXPECT_TRUE(resultat_->Responsables.test(Numero("e")));
  ASSERT_EQ(resultat_->NombreValeurs, 2);
  EXPECT_EQ(resultat_->Valeurs[0], 2);
  EXPECT_EQ(resultat_->Valeurs[1], 0);
  // From 9 to 11 in 4 steps: 10 and 11, and the walk stops once nothing is left to move.
  EXPECT_EQ(Duree([&] { VersPositions("e", "11", 4); }), 3u * 2);
  EXPECT_DOUBLE_EQ(Valeur("e", 1), 11);
  // At most 50 steps, and the host's record says so.
  EXPECT_EQ(Duree([&] { VersPositions("r", "0", 200); }), 50u * 2);
  EXPECT_EQ(parametres_->Essais, 50);
  EXPECT_DOUBLE_EQ(Valeur("r", 1), 0);
  // A point goes to where the target point is; what is built on it follows.
  VersPositions("A", "X", 5);
  ExpectPoint("A", 2, 0, 0);
  ExpectPoint("I", 3, 0, 0);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Animations, AWalkItCannotFollowIsRefusedAndMovesNothing) {
  struct Cas {
    const char* noms;
    const char* positions;
    std::uint8_t essais;
    const char* texte;  // UTF-8
  };
  const char* kNombre = "Nombre d'objets libres différent du nombre de positions finales.";
  const char* kEtapes = "Le nombre de positions intermédiaires doit être entre 0, exclu, et 255.";
  const char* kType = "Position finale incompatible avec le type d'objet libre.";
  const std::vector<Cas> cas = {
      {"e;r", "9", 4, kNombre}, {"", "9", 4, kNombre}, {"e", "", 4, kNombre}, {"e;X", "9;1", 4, kNombre},
      {"e", "9", 0, kEtapes},   {"A", "Z", 4, kType},  {"A;e", "B;9+", 4, kType},
  };
  for (const Cas& c : cas) {
    const EmpreinteFigure avant(*f);
    resultat_->Vrai = 1;
    VersPositions(c.noms, c.positions, c.essais);
    EXPECT_EQ(resultat_->Vrai, 0) << c.noms;
    const std::vector<std::string> boites = Boites();
    ASSERT_FALSE(boites.empty()) << c.noms;
    EXPECT_EQ(boites.back(), std::string("Animation impossible: ") + c.texte) << c.noms;
    EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "") << c.noms;
  }
}

TEST_F(Animations, RandomMovesTakeTheirStepsWithTheirPauses) {
  parametres_->Mode = 1;
  parametres_->Pause = 10;
  parametres_->Essais = 50;
  parametres_->Niveau[0] = 3;
  EXPECT_EQ(Duree([&] { ANIMFIG(f, parametres_, resultat_); }), 50u * 11);
  // Every free object moved, each with the host's settings of the first.
  EXPECT_EQ(resultat_->NombreResponsables, 4);
  EXPECT_EQ(parametres_->Niveau[3], 3);
  EXPECT_EQ(parametres_->Bascule1[3], 1);
  EXPECT_NE(Valeur("A", 1), 0);
  EXPECT_DOUBLE_EQ(Valeur("I", 1), (Valeur("A", 1) + Valeur("B", 1)) / 2);
  EXPECT_DOUBLE_EQ(Valeur("I", 3), (Valeur("A", 3) + Valeur("B", 3)) / 2);
}

TEST_F(Animations, ScheduledMovesDrawNewPositions) {
  parametres_->NomsAMouvoir.affecte("B");
  parametres_->Essais = 3;
  ANIMFIG(f, parametres_, resultat_);
  ExpectPoint("A", 0, 0, 0);
  EXPECT_NE(Valeur("B", 1), 4);
  EXPECT_DOUBLE_EQ(Valeur("I", 2), Valeur("B", 2) / 2);
  ASSERT_EQ(resultat_->NombreValeurs, 3);
  EXPECT_EQ(resultat_->Valeurs[0], 4);
  // Nothing free to move: one pass, one pause.
  parametres_->NomsAMouvoir.affecte("I");
  parametres_->Pause = 1;
  EXPECT_EQ(Duree([&] { ANIMFIG(f, parametres_, resultat_); }), 2u);
}

// After a failed agitated test the result holds the failing configuration; the figure was
// put back. The first call goes there, the second back.
TEST_F(Animations, TheRecordedConfigurationIsReachedAndLeft) {
  test_->Code = 7;
  test_->Precision = 4;
  test_->Noms.affecte("X;I");
  parametres_->NomsAMouvoir.affecte("A;B");
  TESTVAR(test_, parametres_, resultat_);
  ASSERT_EQ(resultat_->Vrai, 0);
  ASSERT_EQ(resultat_->NombreValeurs, 6);
  const std::array<Reel6, kValeursResultatMax> echec = resultat_->Valeurs;
  ExpectPoint("A", 0, 0, 0);
  ATTEINTPOSITION(f, parametres_, resultat_);
  ExpectPoint("A", echec[0], echec[1], echec[2]);
  ExpectPoint("B", echec[3], echec[4], echec[5]);
  EXPECT_DOUBLE_EQ(Valeur("I", 1), (echec[0] + echec[3]) / 2);
  EXPECT_EQ(resultat_->Valeurs[3], 4);
  ATTEINTPOSITION(f, parametres_, resultat_);
  ExpectPoint("A", 0, 0, 0);
  ExpectPoint("B", 4, 0, 0);
  ExpectPoint("I", 2, 0, 0);
  EXPECT_EQ(resultat_->Valeurs[0], echec[0]);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Animations, TheRecordedConfigurationIsReachedInEqualSteps) {
  TValeursLibres depart{}, arrivee{};
  arrivee[0] = 4;
  arrivee[1] = -8;
  arrivee[2] = 2;
  const std::vector<TValeursLibres> positions = InterpoleParametresLibres(arrivee, depart, 3, 4);
  ASSERT_EQ(positions.size(), 4u);
  for (unsigned k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(positions[k][0], k + 1.0) << k;
    EXPECT_DOUBLE_EQ(positions[k][1], -2.0 * (k + 1)) << k;
    EXPECT_DOUBLE_EQ(positions[k][2], 0.5 * (k + 1)) << k;
  }
  EXPECT_TRUE(InterpoleParametresLibres(arrivee, depart, 3, 0).empty());

  resultat_->Responsables.set(Numero("A"));
  resultat_->NombreValeurs = 3;
  resultat_->Valeurs = arrivee;
  resultat_->Reserve1 = 0;
  parametres_->Visible = 1;
  parametres_->Pause = 1;
  parametres_->Essais = 4;
  EXPECT_EQ(Duree([&] { ATTEINTPOSITION(f, parametres_, resultat_); }), 4u * 2);
  ExpectPoint("A", 4, -8, 2);
  ExpectPoint("I", 4, -4, 1);
  // No step at all: nothing moves, and the present values are recorded.
  parametres_->Essais = 0;
  EXPECT_EQ(Duree([&] { ATTEINTPOSITION(f, parametres_, resultat_); }), 0u);
  ExpectPoint("A", 4, -8, 2);
  EXPECT_EQ(resultat_->Valeurs[0], 4);
  EXPECT_EQ(resultat_->Valeurs[1], -8);
  // At most 50 steps.
  resultat_->Valeurs = TValeursLibres{};
  parametres_->Essais = 200;
  EXPECT_EQ(Duree([&] { ATTEINTPOSITION(f, parametres_, resultat_); }), 50u * 2);
  ExpectPoint("A", 0, 0, 0);
  EXPECT_EQ(parametres_->Essais, 200);
}

TEST_F(Animations, ARecordThatMayNotBeTrustedIsNotFollowed) {
  resultat_->Responsables.set(Numero("A"));
  resultat_->NombreValeurs = 3;
  resultat_->Valeurs[0] = 5;
  resultat_->Reserve2 = 1;
  const EmpreinteFigure avant(*f);
  ATTEINTPOSITION(f, parametres_, resultat_);
  EXPECT_EQ(Boites(), std::vector<std::string>{"contacter JP Varnelle, SVP: situation anormale"});
  EXPECT_EQ(resultat_->Valeurs[0], 5);
  // Nothing recorded: nothing to do.
  resultat_->Reserve2 = 0;
  resultat_->Responsables.reset();
  ATTEINTPOSITION(f, parametres_, resultat_);
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(resultat_->Valeurs[0], 5);
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(avant), "");
}

}  // namespace
}  // namespace trigonel::test
