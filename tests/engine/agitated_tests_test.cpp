// Tests on agitated configurations, on the figures of the exercise scripts: a constructed
// answer holds on every configuration, an answer placed by its coordinates fails as soon as
// the free objects move, and the figure is the same afterwards.
//
// Situation construction_09: free points A (2, 0, 0), B (0, 1, 4) and C129, the hidden
// midpoint I127 of [AB]. Situation intersection_11: a cube ABCDEFGH of points given by
// their coordinates and I the midpoint of [EF]; nothing in it is free.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exercise_scripts.h"
#include "language/rollback_stack.h"
#include "motion/agitated_tests.h"
#include "motion_figure_fixture.h"
#include "platform/clock.h"

namespace trigonel::test {
namespace {

class TestsAgites : public FigureMobile, protected EnregistrementsTest {
 protected:
  void SetUp() override {
    FigureMobile::SetUp();
    CreeEnregistrements(f);
  }
  void TearDown() override {
    LibereEnregistrements();
    FigureMobile::TearDown();
  }

  void Script(const std::string& nom) {
    for (const std::string& l : LignesScript(nom)) ASSERT_EQ(EXECUTELIGNEFIGURE(f, l, 1), 0) << l;
    Boites();
  }
  void Demande(std::uint8_t code, const std::string& noms, std::uint8_t precision) {
    test_->Code = code;
    test_->Precision = precision;
    test_->Noms.affecte(platform::Utf8ToCp1252(noms));
  }
  const TResultat& Teste(std::uint8_t code, const std::string& noms, std::uint8_t precision = 4) {
    Demande(code, noms, precision);
    TESTVAL(test_, resultat_);
    return *resultat_;
  }
  const TResultat& Varie(std::uint8_t code, const std::string& noms, std::uint8_t precision = 4) {
    Demande(code, noms, precision);
    TESTVAR(test_, parametres_, resultat_);
    return *resultat_;
  }
  const TResultat& VariePlus(bool toutes, const std::vector<std::pair<std::uint8_t, std::string>>& tests) {
    testPlus_->Toutes = toutes ? 1 : 0;
    testPlus_->Precision = 4;
    testPlus_->Nombre = static_cast<std::uint8_t>(tests.size());
    for (std::size_t i = 0; i < tests.size(); ++i) {
      testPlus_->Codes[i] = tests[i].first;
      testPlus_->Noms[i].affecte(tests[i].second);
    }
    TESTVARPLUS(testPlus_, parametresPlus_, resultatPlus_);
    return *resultatPlus_;
  }
  std::string Texte() {
    auto t = std::make_unique<TTexteFigure>();
    EXPECT_TRUE(REMPLITTEXTEFIGURE(f, *t));
    return t->data();
  }
  // The generator draws as many reals from the seed as `tirages` say, then the next one.
  static Reel6 ApresTirages(std::uint64_t graine, unsigned tirages) {
    common::FixeGraineAleatoire(graine);
    for (unsigned k = 0; k < tirages; ++k) common::ReelAleatoire();
    return common::ReelAleatoire();
  }
  TEnsemble Ensemble(const std::vector<const char*>& noms) const {
    TEnsemble e;
    for (const char* nom : noms) e.set(Numero(nom));
    return e;
  }
};

TEST_F(TestsAgites, AConstructedMidpointHoldsOverFiftyOnePasses) {
  Script("construction_09");
  Lignes({"X milieu du segment [AB]"});
  const std::string avant = Texte();
  const std::size_t pile = NombreSauvegardes();
  common::FixeGraineAleatoire(7);
  const TResultat& r = Varie(7, "X;I127");
  const Reel6 suivant = common::ReelAleatoire();
  EXPECT_EQ(r.Possible, 1);
  EXPECT_EQ(r.Vrai, 1);
  EXPECT_EQ(r.Douteux, 0);
  EXPECT_EQ(r.NombreResponsables, 0);
  // The present configuration, then 50 moved ones of 3 points, 3 coordinates each.
  EXPECT_EQ(suivant, ApresTirages(7, 50 * 9));
  EXPECT_EQ(Texte(), avant);
  EXPECT_EQ(NombreSauvegardes(), pile);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(TestsAgites, APointPlacedByItsCoordinatesFailsAtTheFirstTrial) {
  Script("construction_09");
  // Where I127 is now: the midpoint of (2, 0, 0) and (0, 1, 4).
  Lignes({"X point de coordonnées (1,0.5,2) dans le repère Rxyz"});
  ASSERT_EQ(Teste(7, "X;I127").Vrai, 1);
  const std::string avant = Texte();
  const std::size_t pile = NombreSauvegardes();
  common::FixeGraineAleatoire(11);
  const TResultat& r = Varie(7, "X;I127");
  EXPECT_EQ(r.Possible, 1);
  EXPECT_EQ(r.Vrai, 0);
  EXPECT_EQ(r.Responsables, Ensemble({"A", "B", "C129"}));
  EXPECT_EQ(r.NombreResponsables, 3);
  // The first trial drew the coordinates of A, B and C129 in this order, r x 100 - 50 each.
  ASSERT_EQ(r.NombreValeurs, 9);
  common::FixeGraineAleatoire(11);
  for (unsigned k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(r.Valeurs[k], common::ReelAleatoire() * 100 - 50) << k;
  EXPECT_EQ(Texte(), avant);
  EXPECT_EQ(NombreSauvegardes(), pile);
  EXPECT_EQ(Valeur("A", 1), 2);
}

TEST_F(TestsAgites, ARandomAgitationWaitsAfterEveryTrial) {
  Script("construction_09");
  Lignes({"X milieu du segment [AB]", "Y point de coordonnées (1,0.5,2) dans le repère Rxyz"});
  // As the tutor's random situation: every free object at level 20, the smallest amplitude.
  parametres_->Mode = 1;
  parametres_->Niveau[0] = 20;
  parametres_->Pause = 3;
  const std::uint32_t debut = platform::TimeOfDayHundredths();
  EXPECT_EQ(Varie(7, "X;I127").Vrai, 1);
  EXPECT_EQ(platform::TimeOfDayHundredths() - debut, 50u * 4);
  EXPECT_EQ(parametres_->Niveau[2], 20);
  EXPECT_EQ(Varie(7, "Y;I127").Vrai, 0);
  EXPECT_EQ(resultat_->Responsables, Ensemble({"A", "B", "C129"}));
  EXPECT_EQ(Valeur("A", 1), 2);
}

TEST_F(TestsAgites, AFigureWithoutFreeObjectsIsTestedOnce) {
  Script("intersection_11");
  parametres_->Mode = 1;
  parametres_->Pause = 10;
  parametresPlus_->Mode = 1;
  parametresPlus_->Pause = 10;
  const std::uint32_t debut = platform::TimeOfDayHundredths();
  common::FixeGraineAleatoire(3);
  EXPECT_EQ(Varie(9, "I;E;F").Vrai, 1);
  EXPECT_EQ(Varie(9, "A;E;F").Vrai, 0);
  EXPECT_EQ(resultat_->NombreResponsables, 0);
  // No trial: no wait and no draw.
  EXPECT_EQ(platform::TimeOfDayHundredths(), debut);
  const Reel6 suivant = common::ReelAleatoire();
  EXPECT_EQ(suivant, ApresTirages(3, 0));
  // Combined tests make one trial then, and wait after it.
  EXPECT_EQ(VariePlus(true, {{9, "I;E;F"}}).Vrai, 1);
  EXPECT_EQ(platform::TimeOfDayHundredths() - debut, 11u);
}

TEST_F(TestsAgites, AVisibleTestStaysInTheFailingConfiguration) {
  Script("construction_09");
  Lignes({"X point de coordonnées (1,0.5,2) dans le repère Rxyz"});
  parametres_->Visible = 1;
  const std::size_t pile = NombreSauvegardes();
  const TResultat& r = Varie(7, "X;I127");
  ASSERT_EQ(r.Vrai, 0);
  EXPECT_EQ(NombreSauvegardes(), pile);
  ASSERT_EQ(r.NombreValeurs, 9);
  const char* noms[] = {"A", "B", "C129"};
  for (unsigned k = 0; k < 9; ++k) EXPECT_EQ(r.Valeurs[k], Valeur(noms[k / 3], k % 3 + 1)) << k;
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(TestsAgites, CombinedTestsAllOrOne) {
  Script("construction_09");
  Lignes({"X milieu du segment [AB]", "Y point de coordonnées (1,0.5,2) dans le repère Rxyz"});
  EXPECT_EQ(VariePlus(true, {{7, "X;I127"}, {1, "X;AB"}}).Vrai, 1);
  EXPECT_EQ(VariePlus(true, {{1, "X;AB"}, {7, "Y;I127"}}).Vrai, 0);
  EXPECT_EQ(resultatPlus_->NombreResponsables, 3);
  EXPECT_EQ(VariePlus(false, {{7, "Y;I127"}, {1, "X;AB"}}).Vrai, 1);
  EXPECT_EQ(VariePlus(false, {{7, "Y;I127"}, {1, "Y;AB"}}).Vrai, 0);
}

TEST_F(TestsAgites, RefusalsAndDoubtfulCases) {
  Script("construction_09");
  Lignes({"d droite (AB)"});
  const std::string avant = Texte();
  const std::size_t pile = NombreSauvegardes();
  EXPECT_EQ(Varie(7, "A;Zorglub").Possible, 0);
  EXPECT_EQ(Boites(), std::vector<std::string>{"Test impossible: Il n'y a pas de point Zorglub."});
  EXPECT_EQ(Texte(), avant);
  EXPECT_EQ(NombreSauvegardes(), pile);
  // A single line is not parallel to any other: that holds on every configuration, and
  // the box that says the case is doubtful is shown once.
  EXPECT_EQ(Varie(32, "d").Vrai, 1);
  EXPECT_EQ(Boites(), std::vector<std::string>{"Cas douteux: Une seule droite"});
}

TEST(PlaceInvalide, TheFirstPlaceNotBelowTheNext) {
  EXPECT_EQ(ChoisitPlaceInvalide({0, 3, 5, 0}), 2);
  EXPECT_EQ(ChoisitPlaceInvalide({0, 4, 4}), 1);
  EXPECT_EQ(ChoisitPlaceInvalide({0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 10);
}

// Z never exists (AB and d are parallel): the test decides on A alone, and says so.
TEST_F(TestsAgites, AnInvalidObjectMakesTheVerdictDoubtful) {
  Lignes({"A point libre dans l'espace", "B point libre dans l'espace", "C point libre dans l'espace",
          "d droite parallèle à (AB) passant par C", "Z point d'intersection des droites (AB) et d"});
  const TResultat& r = Varie(7, "A;Z");
  EXPECT_EQ(r.Vrai, 1);
  EXPECT_EQ(r.Douteux, 1);
  EXPECT_EQ(r.ObjetInvalide, 1);
  EXPECT_EQ(r.Place, 2);
}

TEST_F(TestsAgites, WhatChangesWhenTheFreeObjectsMove) {
  Script("construction_09");
  Lignes({"z = 7"});
  const std::string avant = Texte();
  parametres_->Essais = 20;
  parametres_->Reel = 2.5;
  common::FixeGraineAleatoire(5);
  EXPECT_FALSE(ESTVARIABLEPARAGITATION(f, "z", parametres_));
  // Essais + 1 draws of the three points; a moved midpoint is seen at the first.
  Reel6 suivant = common::ReelAleatoire();
  EXPECT_EQ(suivant, ApresTirages(5, 21 * 9));
  common::FixeGraineAleatoire(5);
  EXPECT_TRUE(ESTVARIABLEPARAGITATION(f, "I127", parametres_));
  suivant = common::ReelAleatoire();
  EXPECT_EQ(suivant, ApresTirages(5, 9));
  EXPECT_FALSE(ESTVARIABLEPARAGITATION(f, "Zorglub", parametres_));
  EXPECT_EQ(parametres_->Essais, 20);
  EXPECT_EQ(parametres_->Reel, 2.5);
  EXPECT_EQ(Texte(), avant);
}

TEST_F(TestsAgites, WhatDependsOnAFreeObject) {
  Script("intersection_11");
  Lignes({"r réel libre", "s = 2*r", "z = 7"});
  for (const char* nom : {"r", "s", "time"}) EXPECT_TRUE(ESTVARIABLEPARANTECEDENTS(f, nom)) << nom;
  for (const char* nom : {"I", "z", "Ca"}) EXPECT_FALSE(ESTVARIABLEPARANTECEDENTS(f, nom)) << nom;
  EXPECT_TRUE(Boites().empty());
  EXPECT_FALSE(ESTVARIABLEPARANTECEDENTS(f, "Zorglub"));
  EXPECT_EQ(Boites(), std::vector<std::string>{"Test impossible: Il n'y a pas d'objet Zorglub."});
  // Forty levels of two barycentres, each on both of the level below: a walk that visited
  // each antecedent as often as it is met would take 2^40 steps.
  std::vector<std::string> lignes;
  for (int i = 1; i <= 40; ++i) {
    const std::string p = i == 1 ? "E" : "M" + std::to_string(i - 1), q = i == 1 ? "F" : "N" + std::to_string(i - 1);
    lignes.push_back("M" + std::to_string(i) + " barycentre de (" + p + ",1) (" + q + ",2)");
    lignes.push_back("N" + std::to_string(i) + " barycentre de (" + p + ",2) (" + q + ",1)");
  }
  Lignes(lignes);
  EXPECT_FALSE(ESTVARIABLEPARANTECEDENTS(f, "N40"));
  EXPECT_TRUE(Boites().empty());
}

}  // namespace
}  // namespace trigonel::test
