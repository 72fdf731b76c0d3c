// The figure-menu commands the host passes to the engine: the commands on a selection, the
// display switches, and the action log they and the keys write.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "figure_window_fixture.h"
#include "language/undo_ring.h"

namespace trigonel::test {
namespace {

using namespace platform;

class CommandesMenu : public FenetreDeFigure {
 protected:
  void SetUp() override {
    FenetreDeFigure::SetUp();
    Lignes({"A point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0", "B point libre dans l'espace",
            "Objet libre B, paramètres: 0, 4, 0", "I milieu du segment [AB]", "r réel libre de [0,1]",
            "Objet libre r, paramètre: 0.95", "Pas de pilotage au clavier de r: 0.1 (modifiable)"});
  }
  bool Commande(unsigned id, const TEnsemble* ensemble) {
    return Envoie(WM_COMMAND, static_cast<Wparam>(id), reinterpret_cast<std::intptr_t>(ensemble));
  }
  TEnsemble Ensemble(std::initializer_list<std::string_view> noms) const {
    TEnsemble e;
    for (std::string_view n : noms) e.set(Numero(n));
    return e;
  }
  bool Etat(std::string_view nom, std::uint16_t bit) const { return (f->EntreesObjets[Numero(nom)].EtatObjet & bit) != 0; }
};

TEST_F(CommandesMenu, ASelectionCommandWithoutItsSetDoesNothing) {
  const TEnsemble ab = Ensemble({"A", "B"});
  ASSERT_TRUE(Commande(123, &ab));
  ASSERT_TRUE(Commande(131, &ab));
  f->modifiee = 0;
  const std::size_t instantanes = CompteInstantanesFigure(f);
  for (unsigned id : {123u, 131u, 140u, 144u, 146u, 155u, 157u, 158u, 159u, 164u}) {
    EXPECT_FALSE(Commande(id, nullptr)) << id;
    EXPECT_EQ(f->objetPilote, Numero("A")) << id;
    EXPECT_EQ(f->selectionTrace, ab) << id;
  }
  EXPECT_NE(Numero("A"), 0);
  EXPECT_EQ(f->modifiee, 0);
  EXPECT_EQ(CompteInstantanesFigure(f), instantanes);
  EXPECT_TRUE(BoitesMontrees().empty());
}

TEST_F(CommandesMenu, SetOperationsChangeTheStateBitsAfterOneUndoSnapshot) {
  const TEnsemble vide, ri = Ensemble({"r", "I"}), a = Ensemble({"A"});
  const std::size_t instantanes = CompteInstantanesFigure(f);
  EXPECT_FALSE(Commande(157, &vide));
  EXPECT_EQ(CompteInstantanesFigure(f), instantanes);

  // The pilot is the set's lowest number; blocking it leaves no pilot.
  ASSERT_TRUE(Commande(123, &ri));
  EXPECT_EQ(f->objetPilote, Numero("I"));
  ASSERT_TRUE(Commande(123, &a));
  EXPECT_TRUE(Commande(155, &a));
  EXPECT_TRUE(Etat("A", etat::kBloque));
  EXPECT_EQ(f->objetPilote, 0);
  EXPECT_EQ(CompteInstantanesFigure(f), instantanes + 1);
  EXPECT_TRUE(Commande(156, &a));
  EXPECT_FALSE(Etat("A", etat::kBloque));
  // Forbidding access to the pilot leaves no pilot either; objects 1..13 are in range.
  ASSERT_TRUE(Commande(123, &a));
  TEnsemble aEtOx = a;
  aEtOx.set(8);
  EXPECT_TRUE(Commande(158, &aEtOx));
  EXPECT_TRUE(Etat("A", etat::kAccesInterdit));
  EXPECT_TRUE((f->EntreesObjets[8].EtatObjet & etat::kAccesInterdit) != 0);
  EXPECT_EQ(f->objetPilote, 0);
  EXPECT_TRUE(Commande(157, &aEtOx));
  EXPECT_FALSE(Etat("A", etat::kAccesInterdit));

  // A looped real wraps past the end of its interval.
  const TEnsemble r = Ensemble({"r"});
  ASSERT_TRUE(Commande(144, &r));
  ASSERT_TRUE(Commande(123, &r));
  EXPECT_TRUE(Envoie(WM_KEYDOWN, VK_UP));
  EXPECT_NEAR(Valeur("r", 1), 0.05, 1e-12);
  EXPECT_TRUE(Commande(145, &r));
  EXPECT_FALSE(Etat("r", etat::kVariante));
  // An empty set for 123 leaves no pilot.
  EXPECT_TRUE(Commande(123, &vide));
  EXPECT_EQ(f->objetPilote, 0);
}

TEST_F(CommandesMenu, DisplaySwitchesFlipTheirOption) {
  struct Cas {
    unsigned id;
    std::uint8_t TFigure::*option;
  };
  for (const Cas& c : {Cas{175, &TFigure::filDeFer}, Cas{174, &TFigure::cacheEnPointille},
                       Cas{180, &TFigure::doubleCadreActif}, Cas{165, &TFigure::grosCaracteres}}) {
    f->modifiee = 0;
    const std::uint8_t avant = f->*c.option;
    EXPECT_TRUE(Commande(c.id, nullptr)) << c.id;
    EXPECT_NE(f->*c.option, avant) << c.id;
    EXPECT_EQ(f->modifiee, 1) << c.id;
    EXPECT_TRUE(Commande(c.id, nullptr));
    EXPECT_EQ(f->*c.option, avant) << c.id;
  }
  const std::uint8_t oblique = f->vue.projectionOblique;
  EXPECT_TRUE(Commande(187, nullptr));
  EXPECT_NE(f->vue.projectionOblique, oblique);
  const Reel6 u = f->vue.uxyzFenetre;
  EXPECT_TRUE(Commande(133, nullptr));
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, u * 1.05);
  EXPECT_TRUE(Commande(134, nullptr));
  EXPECT_DOUBLE_EQ(f->vue.uxyzFenetre, u);
  // A trace selection, and the trace mode started on it and left.
  const TEnsemble i = Ensemble({"I"});
  EXPECT_TRUE(Commande(131, &i));
  EXPECT_EQ(f->selectionTrace, i);
  EXPECT_TRUE(Commande(129, nullptr));
  EXPECT_EQ(f->modeTrace, 1);
  EXPECT_TRUE(Commande(129, nullptr));
  EXPECT_EQ(f->modeTrace, 0);
}

TEST_F(CommandesMenu, TheActionLogCountsArrowRunsAndWritesThemOnce) {
  const std::string nom = ::testing::TempDir() + "journal_des_actions.txt";
  std::ofstream(nom, std::ios::binary).close();
  f->fichierJournal.affecte(nom);
  f->pilotageActif = 1;
  const TEnsemble r = Ensemble({"r"});
  ASSERT_TRUE(Commande(123, &r));
  for (int i = 0; i < 3; ++i) Envoie(WM_KEYDOWN, VK_DOWN);
  Envoie(WM_KEYDOWN, VK_UP);
  EXPECT_FALSE(Commande(170, nullptr));  // nothing to redo, logged all the same
  std::stringstream lu;
  lu << std::ifstream(nom, std::ios::binary).rdbuf();
  std::remove(nom.c_str());
  // The pilot's line 6076, the run of three downs, the run of one up, then the redo: each a
  // line break and the text, zero-ended; the texts of the piloting lines stand in the
  // program's table only.
  using namespace std::string_literals;
  EXPECT_EQ(lu.str(), "\r\n\0\r\n\0\r\n\0\r\nAnnuler\0"s);
}

}  // namespace
}  // namespace trigonel::test
