// The test records from their constructors to their destructors, and the refusal of a
// record the engine did not give out.

#include <gtest/gtest.h>

#include "answer_test_fixture.h"

namespace trigonel::test {
namespace {

using EnregistrementsDeTest = FigureDeReponses;

TEST_F(EnregistrementsDeTest, FreshRecordsHoldTheirDefaults) {
  EXPECT_EQ(test_->Figure, f);
  EXPECT_EQ(test_->Precision, 0);
  EXPECT_EQ(testPlus_->Figure, f);
  EXPECT_EQ(testPlus_->Precision, 0);

  const TResultat& r = *resultat_;
  EXPECT_EQ(r.Vrai, 0);
  EXPECT_EQ(r.Possible, 1);
  EXPECT_EQ(r.Douteux, 0);
  EXPECT_EQ(r.ObjetInvalide, 0);
  EXPECT_EQ(r.Place, 0);
  EXPECT_EQ(r.NombreResponsables, 0);
  EXPECT_TRUE(r.Responsables.none());
  EXPECT_EQ(r.Reserve1, 1);
  EXPECT_EQ(r.Reserve2, 0);

  const TParametres& p = *parametres_;
  EXPECT_EQ(p.Essais, 50);
  EXPECT_EQ(p.Pause, 0);
  EXPECT_EQ(p.Mode, 0);
  EXPECT_EQ(p.Visible, 0);
  EXPECT_TRUE(p.NomsAMouvoir.vide());
  EXPECT_TRUE(p.NomsFixes.vide());
  EXPECT_EQ(p.Niveau[0], 1);
  EXPECT_EQ(p.Bascule1[0], 1);
  EXPECT_EQ(p.Bascule2[0], 1);
  EXPECT_EQ(p.Reel, 0.0);
}

TEST_F(EnregistrementsDeTest, DestructorsFreeOnlyWhatTheEngineGaveOut) {
  TATester* test = nullptr;
  TParametres* parametres = nullptr;
  TResultat* resultat = nullptr;
  DISPOSETEST(test, parametres, resultat);
  EXPECT_EQ(test, nullptr);
  EXPECT_EQ(parametres, nullptr);
  EXPECT_EQ(resultat, nullptr);

  NEWTEST(f, test, parametres, resultat);
  ASSERT_TRUE(EstATesterVivant(test));
  DISPOSETEST(test, parametres, resultat);
  EXPECT_EQ(test, nullptr);
  EXPECT_EQ(resultat, nullptr);

  // A record of the host's own is no record of the engine: it is left alone.
  TResultat etranger;
  TResultat* p = &etranger;
  DISPOSERESULTAT(p);
  EXPECT_EQ(p, &etranger);
}

TEST_F(EnregistrementsDeTest, ForeignOrNilRecordsAreRefusedNotRead) {
  // The host's own record, with names that would show a box if they were read.
  TATester etranger;
  etranger.Figure = f;
  etranger.Code = 7;
  etranger.Noms.affecte("Z;Z");
  TESTVAL(&etranger, resultat_);
  EXPECT_EQ(resultat_->Possible, 0);
  EXPECT_EQ(resultat_->Vrai, 0);
  TESTVAL(nullptr, resultat_);
  EXPECT_EQ(resultat_->Possible, 0);
  TESTVALPLUS(nullptr, resultat_);
  EXPECT_EQ(resultat_->Possible, 0);

  // A result of the host's own is not written.
  TResultat resultatEtranger;
  resultatEtranger.Vrai = 7;
  TResultat* r = &resultatEtranger;
  test_->Code = 7;
  test_->Noms.affecte("A;A2");
  TESTVAL(test_, r);
  EXPECT_EQ(resultatEtranger.Vrai, 7);
  TResultat* nul = nullptr;
  TESTVAL(test_, nul);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(EnregistrementsDeTest, ATestOfADestroyedFigureIsRefused) {
  std::string nom;
  TFigure* autre = CREEFIGUREVUSANSFENETRE(nom);
  TATester* test = nullptr;
  NEWATESTER(autre, test);
  test->Code = 7;
  test->Noms.affecte("o;o");
  TESTVAL(test, resultat_);
  EXPECT_EQ(resultat_->Possible, 1);
  EXPECT_EQ(resultat_->Vrai, 1);
  DETRUITFIGUREVU(autre);
  TESTVAL(test, resultat_);
  EXPECT_EQ(resultat_->Possible, 0);
  DISPOSEATESTER(test);
}

// Each run sets the verdict afresh; the responsible objects of an agitated test stay.
TEST_F(EnregistrementsDeTest, OneRecordRunsManyTests) {
  resultat_->NombreResponsables = 3;
  resultat_->Responsables.set(14);
  EXPECT_EQ(Teste(7, "A;X").Place, 2);
  EXPECT_EQ(Teste(7, "A;A2").Vrai, 1);
  EXPECT_EQ(resultat_->Douteux, 0);
  EXPECT_EQ(resultat_->ObjetInvalide, 0);
  EXPECT_EQ(resultat_->Place, 0);
  EXPECT_EQ(Teste(7, "Z;A").Possible, 0);
  EXPECT_EQ(Teste(7, "A;B").Possible, 1);
  EXPECT_EQ(resultat_->Vrai, 0);
  EXPECT_EQ(resultat_->NombreResponsables, 3);
  EXPECT_TRUE(resultat_->Responsables.test(14));
  // The tolerance is that of each request: precision 1 joins F and M (0.01 apart), 0 does not.
  EXPECT_EQ(Teste(7, "F;M", 1).Vrai, 1);
  EXPECT_EQ(Teste(7, "F;M").Vrai, 0);
}

// A view not computed yet has no scale: a precision then falls back to the fixed tolerances
// instead of accepting any distance.
TEST_F(EnregistrementsDeTest, APrecisionWithoutViewScaleUsesTheFixedTolerances) {
  f->vue.pixelsParUnite = 0;
  EXPECT_EQ(Teste(1, "K;d", 4).Vrai, 0);
  EXPECT_EQ(Teste(1, "L;d", 4).Vrai, 1);
  // Ratios do not depend on the view.
  EXPECT_EQ(Teste(61, "1;1.03", 4).Vrai, 1);
}

}  // namespace
}  // namespace trigonel::test
