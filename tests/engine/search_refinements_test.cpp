// The search of one construction code by antecedents, in the orders its construction allows,
// and by expressions, checked on random configurations of the free objects.
//
// Free points A (0,0,0), B (4,0,0), C (2,-2,0), D (2,2,0); I the midpoint of [AB], J that of
// [AC]; G the centre of gravity of ABC; X the intersection of (AB) and (CD), Y that of the
// lines d = (AB) and d2 = (CD), whose parents are d, none, d2, none; circles of centre o in
// oxy: c of radius 3, c2 of radius 2, c3 of radius AB, whose parents are oxy, none, none, o;
// M free on [AB] at 0.5; vec(u) = vec(A,B), P and Q the images of C by the translations of
// vectors u and AC.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "figure_fingerprint.h"
#include "language/rollback_stack.h"
#include "motion/object_search.h"
#include "motion_figure_fixture.h"

namespace trigonel::test {
namespace {

class RechercheAffinee : public FigureMobile {
 protected:
  void SetUp() override {
    FigureMobile::SetUp();
    // The expression search seeds the generator from the clock.
    platform::headless::SetTimeOfDay(3600 * 100 * 14 + 1234);
    Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0",
            "B point libre dans l'espace", "Objet libre B, paramètres: 4, 0, 0",
            "C point libre dans l'espace", "Objet libre C, paramètres: 2, -2, 0",
            "D point libre dans l'espace", "Objet libre D, paramètres: 2, 2, 0",
            "I milieu du segment [AB]", "J milieu du segment [AC]", "G centre de gravité du triangle ABC",
            "X point d'intersection des droites (AB) et (CD)", "d droite (AB)", "d2 droite (CD)",
            "Y point d'intersection des droites d et d2",
            "c cercle de centre o et de rayon 3 dans le plan oxy (unité Uxyz)",
            "c2 cercle de centre o et de rayon 2 dans le plan oxy (unité Uxyz)",
            "c3 cercle de centre o et de rayon AB dans le plan oxy (unité Uxyz)",
            "M point libre sur le segment [AB]", "Objet libre M, paramètre: 0.5", "vec(u) = vec(A,B)",
            "P image de C par la translation de vecteur vec(u)",
            "Q image de C par la translation de vecteur vec(A,C)"});
    NEWCHERCHE(f, cherche_);
    Boites();
  }
  void TearDown() override {
    DISPOSECHERCHE(cherche_);
    FigureMobile::TearDown();
  }

  // The names found by the search of the code.
  std::vector<std::string> Cherche(unsigned code, const std::string& ante, const std::string& exp = "",
                                   const std::string& noms = "", bool silencieux = false) {
    cherche_->codes.reset();
    cherche_->codes.set(code);
    cherche_->Noms.affecte(noms);
    cherche_->Ante.affecte(ante);
    cherche_->Exp.affecte(exp);
    cherche_->Silencieux = silencieux ? 1 : 0;
    CHERCHEOBJ(cherche_);
    std::vector<std::string> noms_;
    for (unsigned k = 0; k < cherche_->NombreTrouves; ++k) noms_.emplace_back(cherche_->Trouves[k].NomTrouve.texte());
    return noms_;
  }
  std::string Texte() {
    auto t = std::make_unique<TTexteFigure>();
    EXPECT_TRUE(REMPLITTEXTEFIGURE(f, *t));
    return t->data();
  }

  TCherche* cherche_ = nullptr;
};

using Noms = std::vector<std::string>;

struct CasAntecedents {
  unsigned code;
  const char* ante;
  Noms trouves;
};

TEST_F(RechercheAffinee, AntecedentsInEveryOrderTheConstructionAllows) {
  const std::vector<CasAntecedents> cas = {
      // A midpoint is the same from either end.
      {18, "A;B", {"I"}},
      {18, "B;A", {"I"}},
      {18, "C;A", {"J"}},
      {18, "A;D", {}},
      {18, "A;?", {"I", "J"}},
      // "0" fits only an empty place, and both places of a midpoint are filled.
      {18, "A;0", {}},
      // A centre of gravity from its three vertices in any order.
      {19, "A;B;C", {"G"}},
      {19, "A;C;B", {"G"}},
      {19, "B;A;C", {"G"}},
      {19, "B;C;A", {"G"}},
      {19, "C;A;B", {"G"}},
      {19, "C;B;A", {"G"}},
      {19, "A;B;D", {}},
      // The intersection of two lines: either line first, either way along each.
      {13, "A;B;C;D", {"X"}},
      {13, "B;A;C;D", {"X"}},
      {13, "A;B;D;C", {"X"}},
      {13, "B;A;D;C", {"X"}},
      {13, "C;D;A;B", {"X"}},
      {13, "D;C;A;B", {"X"}},
      {13, "C;D;B;A", {"X"}},
      {13, "D;C;B;A", {"X"}},
      {13, "A;C;B;D", {}},
      // Lines given as objects leave every second place empty; an empty place does not swap.
      {13, "d;0;d2;0", {"Y"}},
      {13, "d2;0;d;0", {"Y"}},
      {13, "d;0;d;0", {}},
      {13, "?;?;?;?", {"X", "Y"}},
      {48, "oxy;0;0;o", {"c", "c2", "c3"}},
      {48, "oxy;?;0;A", {}},
  };
  for (const CasAntecedents& k : cas) {
    EXPECT_EQ(Cherche(k.code, k.ante), k.trouves) << k.code << " " << k.ante;
    EXPECT_EQ(cherche_->Erreur, 0) << k.ante;
  }
  EXPECT_EQ(Cherche(18, "A;?", "", "J;G"), Noms{"J"});
  EXPECT_TRUE(Boites().empty());
}

TEST_F(RechercheAffinee, AntecedentListsOfAWrongLengthOrFormAreRefused) {
  EXPECT_TRUE(Cherche(18, "A").empty());
  EXPECT_EQ(cherche_->Erreur, 5);
  EXPECT_EQ(Boites(), Noms{"Echec de la recherche par ChercheObj: La liste Cherche^.Ante n'a pas le bon nombre "
                           "d'éléments."});
  EXPECT_TRUE(Cherche(18, "A;3a").empty());
  EXPECT_EQ(cherche_->Erreur, 4);
  EXPECT_EQ(Boites().size(), 1u);
  // Silent, the form is not checked: 3a simply names no parent.
  EXPECT_TRUE(Cherche(18, "A;3a", "", "", true).empty());
  EXPECT_EQ(cherche_->Erreur, 0);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(RechercheAffinee, ExpressionsMustHoldInEveryConfiguration) {
  const std::string avant = Texte();
  const EmpreinteFigure empreinte(*f);
  const std::size_t pile = NombreSauvegardes();
  // M stands at 0.5 now, but its position is drawn again in [0, 1) for every configuration.
  EXPECT_TRUE(Cherche(4, "", "0.5").empty());
  EXPECT_EQ(cherche_->Erreur, 0);
  EXPECT_EQ(Cherche(4, "", "?"), Noms{"M"});
  EXPECT_EQ(Cherche(4, "A;B", "?"), Noms{"M"});
  // A circle is known by the radius it was given: a constant, or AB as the points move.
  EXPECT_EQ(Cherche(48, "", "3"), Noms{"c"});
  EXPECT_EQ(Cherche(48, "", "2"), Noms{"c2"});
  EXPECT_EQ(Cherche(48, "", "AB"), Noms{"c3"});
  EXPECT_EQ(Cherche(48, "oxy;0;0;o", "2*AB/2"), Noms{"c3"});
  EXPECT_EQ(Cherche(48, "", "?"), (Noms{"c", "c2", "c3"}));
  // The vector of a translation image follows its definition.
  EXPECT_EQ(Cherche(27, "", "vec(A,B)"), Noms{"P"});
  EXPECT_EQ(Cherche(27, "", "vec(A,C)"), Noms{"Q"});
  EXPECT_EQ(Cherche(27, "C", "vec(B,A)"), Noms{});
  EXPECT_EQ(cherche_->Erreur, 0);
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(Texte(), avant);
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(empreinte), "");
  EXPECT_EQ(NombreSauvegardes(), pile);
}

TEST_F(RechercheAffinee, ExpressionListsOfAWrongLengthOrThatDoNotReadAreRefused) {
  const EmpreinteFigure empreinte(*f);
  EXPECT_TRUE(Cherche(4, "", "0.5;1").empty());
  EXPECT_EQ(cherche_->Erreur, 6);
  EXPECT_EQ(Boites(), Noms{"Echec de la recherche par ChercheObj: La liste Cherche^.Exp n'a pas le bon nombre "
                           "d'éléments."});
  // The figure language tells what is wrong in the expression, then the search fails.
  EXPECT_TRUE(Cherche(48, "", "1+").empty());
  EXPECT_EQ(cherche_->Erreur, 7);
  const Noms boites = Boites();
  ASSERT_GE(boites.size(), 2u);
  EXPECT_EQ(boites[boites.size() - 2], "Phrase incorrecte.: w\"w1 = 1+");
  EXPECT_EQ(boites.back(), "Echec de la recherche par ChercheObj: Une donnée \"anormale\" dans La liste Cherche^.Exp.");
  // A circle's radius is a number, not a vector.
  EXPECT_TRUE(Cherche(48, "", "vec(A,B)", "", true).empty());
  EXPECT_EQ(cherche_->Erreur, 7);
  Boites();
  EXPECT_EQ(EmpreinteFigure(*f).PremiereDifference(empreinte), "");
}

}  // namespace
}  // namespace trigonel::test
