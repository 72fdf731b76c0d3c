// A pupil's session in the real program through Qt's mouse and key events only: the
// intersections module chosen in the menu bar, its description passed with SUITE, situation 1
// chosen by a click in the list page, X built with the figure menu and the input box, SUITE
// pressed on the toolbar and each question answered with a key; then a wrong answer in
// situation 2.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <initializer_list>
#include <string>
#include <string_view>

#include "framework/input_box.h"
#include "framework/program_start.h"
#include "framework/program_strings.h"
#include "framework/toolbar.h"
#include "framework/tutor_figure_window.h"
#include "framework/tutor_main_window.h"
#include "module_harness.h"
#include "modules/list_page.h"
#include "modules/situation_module.h"
#include "platform/cp1252.h"
#include "platform/qt_text.h"
#include "record/figure_record.h"

namespace {

using platform::Ansi;

using tutor_test::ArticleDuChemin;

class PupilSessionWalk : public tutor_test::ModuleHarness {
 protected:
  velmaris::TSituationModuleWindow* Module() const {
    return dynamic_cast<velmaris::TSituationModuleWindow*>(Exercice());
  }
  velmaris::TSituationExercise* E() const { return Module() ? Module()->Situation() : nullptr; }
  velmaris::TTutorFigureWindow* FenetreFigure() const { return Module() ? Module()->FenetreFigure : nullptr; }

  void Menu(std::initializer_list<std::string_view> chemin) {
    QAction* a = ArticleDuChemin(Barre()->actions(), chemin);
    ASSERT_NE(a, nullptr) << std::string(*(chemin.end() - 1));
    a->trigger();
    Settle();
  }

  // A click in the middle of cell k of the list page shown.
  void CliqueCellule(int k) {
    const platform::Point c = velmaris::CoinCellule(k);
    QTest::mouseClick(Module(), Qt::LeftButton, {}, QPoint(c.x + 100, c.y + 80));
    Settle();
  }

  // SUITE clicked on the toolbar, the styled dialogs answered with the keys; the dialogs seen.
  std::vector<tutor_test::DialogueVu> Suite(const char* touches = "\r") {
    const std::size_t avant = Journal().vus.size();
    Journal().touches = touches;
    velmaris::TToolbar* barre = Principale()->BarreOutils;
    bool clique = false;
    for (const auto& o : barre->Outils)
      if (o->APourCommande(static_cast<std::uint16_t>(velmaris::kCommandeSuite))) {
        const auto* b = static_cast<const velmaris::TToolButton*>(o.get());
        QTest::mouseClick(barre, Qt::LeftButton, {},
                          QPoint((b->Rectangle.left + b->Rectangle.right) / 2, (b->Rectangle.top + b->Rectangle.bottom) / 2));
        clique = true;
        break;
      }
    EXPECT_TRUE(clique) << "no SUITE button";
    Settle();
    Journal().touches.clear();
    return {Journal().vus.begin() + static_cast<std::ptrdiff_t>(avant), Journal().vus.end()};
  }

  // The figure menu's item chosen, then the input box filled field by field and ended by Enter.
  void Cree(std::initializer_list<std::string_view> chemin, std::initializer_list<const char*> champs) {
    Menu(chemin);
    velmaris::TInputBox* boite = FenetreFigure()->boiteSaisie;
    ASSERT_NE(boite, nullptr);
    boite->activateWindow();
    RunUntil([&] { return boite->isActiveWindow(); }, 500);
    int i = 0;
    for (const char* texte : champs) {
      QLineEdit* champ = boite->champs[static_cast<std::size_t>(i++)];
      ASSERT_NE(champ, nullptr);
      QTest::mouseClick(champ, Qt::LeftButton);
      champ->selectAll();
      QTest::keyClicks(champ, texte);
    }
    QTest::keyClick(boite->champs[0], Qt::Key_Return);
    Settle();
    EXPECT_EQ(FenetreFigure()->boiteSaisie, nullptr) << "the box was refused";
  }
};

TEST_F(PupilSessionWalk, IntersectionsSituationOneSolvedThenAWrongLineInSituationTwo) {
  ASSERT_TRUE(Demarre());
  Menu({"Exercices", Ansi<"exercices classiques d'intersection">()});
  ASSERT_TRUE(E());
  EXPECT_EQ(E()->Etape, 1) << "the first visit describes the activity";
  EXPECT_TRUE(Suite().empty());
  EXPECT_EQ(E()->Situation, 0);

  CliqueCellule(1);
  ASSERT_EQ(E()->Situation, 1);
  ASSERT_TRUE(FenetreFigure());
  // (IJ) and (BC) lie in the face (ABC) and (BC) in (BCD): their common point is the answer.
  Cree({"Menu de la figure", Ansi<"Créer">(), "Point", "Intersection 2 droites"}, {"(IJ)", "(BC)", "X"});
  // The verdict closed with Enter, then Non to the retouch question: recorded, report opened.
  auto vus = Suite("\rn");
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].texte, "  Exact.");
  EXPECT_EQ(vus[1].texte, Ansi<"Le compte rendu va être actualisé.\rVous pourrez le lire et le compléter.\r"
                               "Souhaitez-vous retoucher votre figure\ravant qu'elle soit enregistrée ?\r"
                               "(elle sera réanalysée)">());
  EXPECT_TRUE(velmaris::EstDansEnsemble(velmaris::Progression()->FaitesIntersections, 1));
  EXPECT_TRUE(Principale()->FenetreCompteRendu);
  const velmaris::TReportEntry* entree = EntreeRapport(1);
  ASSERT_TRUE(entree);
  EXPECT_TRUE(entree->Image);

  // SUITE once more ends the situation: back to the list.
  EXPECT_TRUE(Suite().empty());
  EXPECT_FALSE(FenetreFigure());
  EXPECT_EQ(E()->Situation, 0);

  // Situation 2 asks (IJK) cut by (BCD). (AB) meets (BCD) only at B and (IJK) only at I, so
  // it lies in neither plane; B is not on the answer, nor is A.
  CliqueCellule(2);
  ASSERT_EQ(E()->Situation, 2);
  Cree({"Menu de la figure", Ansi<"Créer">(), "Ligne", "Droite(s)", Ansi<"nommée définie par 2 points">()},
       {"AB", "X"});
  vus = Suite();
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].texte, Ansi<" Faux. Le droite X n'est ni dans le plan (IJK)\rni dans le plan (BCD).\r Corrigez votre travail.">());
  EXPECT_EQ(E()->Etape, 3) << "still answering";
  EXPECT_FALSE(velmaris::EstDansEnsemble(velmaris::Progression()->FaitesIntersections, 2));
}

}  // namespace
