// The guided example in the real program: its figure built from its script, the checks of M,
// N and X with their verdicts, the walk from the menu through its panes to the write-up and
// the module's end, and the abandon that ends it from any step.
#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "framework/base/private_messages.h"
#include "framework/base/program_strings.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "framework/program/tutor_main_window.h"
#include "module_harness.h"
#include "modules/guided_example.h"
#include "modules/guided_example_texts.h"
#include "platform/cp1252.h"
#include "platform/menu.h"
#include "record/figure_record.h"

namespace {

using platform::Ansi;
using tutor_test::DialogueVu;
using velmaris::TGuidedExample;
using velmaris::TGuidedExampleWindow;
using velmaris::TModuleExercices;
namespace eg = velmaris::exemple_guide;

// The pupil's constructions of the three objects, by the menu items the statement names.
const std::string kM = "M point d'intersection des droites (IJ) et (AB)";
const std::string kN = "N point d'intersection des droites (IK) et (AD)";
const std::string kX = "X droite (MN)";

class GuidedExample : public tutor_test::ModuleHarness {
 protected:
  TGuidedExampleWindow* Fenetre() const { return dynamic_cast<TGuidedExampleWindow*>(Exercice()); }
  TGuidedExample* Exemple() const {
    return Fenetre() ? dynamic_cast<TGuidedExample*>(Fenetre()->Exercice) : nullptr;
  }
  int Etape() const { return Exemple() ? Exemple()->Etape : -1; }
  // The panes that have a picture, in order.
  std::vector<int> Panneaux() const {
    std::vector<int> p;
    for (int n = 1; n <= velmaris::kPanneauxMax; ++n)
      if (Exemple() && Exemple()->Panneau(n)->Image) p.push_back(n);
    return p;
  }
  bool MenuFigureDansLaBarre() const {
    return tutor_test::Article(Barre(), platform::Ansi<"&Menu de la figure">(), {}) != nullptr;
  }
  void Ouvre() {
    ASSERT_TRUE(Demarre());
    OuvreModule(velmaris::texte::kExempleGuide);
    ASSERT_TRUE(Exemple());
  }
  // Shift+Left in the figure window, as typed: Shift goes down and is handled before the
  // arrow comes (the engine drops the key-downs queued behind the one it handles).
  void Tourne() {
    QWidget* w = Fenetre()->FenetreFigure;
    QTest::keyPress(w, Qt::Key_Shift);
    Settle();
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    QCoreApplication::sendEvent(w, &appui);
    Settle();
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier);
    QCoreApplication::sendEvent(w, &relache);
    QTest::keyRelease(w, Qt::Key_Shift);
    Settle();
  }
  void Entre(const std::vector<std::string>& lignes) {
    ASSERT_TRUE(LignesEleve(FigureDuModule(), lignes).empty());
  }
};

TEST_F(GuidedExample, TheScriptBuildsWithNoLineRefusedAndNoBox) {
  ASSERT_TRUE(Demarre());
  AttendScriptSansFaute(TModuleExercices::ExempleGuide, 0);
  // The module's own figure: the pyramid and its three points drawn, the solutions hidden.
  trigonel::TFigure* f = eg::CreeFigureSituation();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->fondBlanc, 1);
  EXPECT_TRUE(Boites().empty());
  trigonel::DETRUITFIGUREVU(f);
}

// Each check on the situation's figure after the pupil's lines, with the verdict that follows
// from how and where the object was built.
TEST_F(GuidedExample, ChecksGiveTheVerdictOfWhatWasBuilt) {
  ASSERT_TRUE(Demarre());
  const struct {
    int etape;
    std::vector<std::string> lignes;
    int verdict;
    const char* pourquoi;
  } cas[] = {
      {2, {}, 1, "nothing named M"},
      {2, {"m point d'intersection des droites (IJ) et (AB)"}, 8, "the name in lower case"},
      {2, {"M droite (IJ)"}, 2, "M is a line"},
      {2, {"M milieu du segment [AB]"}, 3, "a point by another item"},
      {2, {"M point d'intersection de la droite (IJ) et du plan ABC"}, 3,
       "the right point, by another item"},
      {2, {"M point d'intersection des droites (IK) et (AD)"}, 4, "the point of (SAD), not of (SAB)"},
      {2, {kM}, 0, "the point asked"},
      {4, {kM, "N point d'intersection des droites (IJ) et (AB)"}, 4, "N placed where M is"},
      {4, {kN}, 0, "the point asked"},
      {6, {kM, kN, "x droite (MN)"}, 8, "the name in lower case"},
      {6, {kM, kN, "X point d'intersection des droites (IJ) et (AB)"}, 2, "X is a point"},
      {6, {"X droite d'intersection des plans IJK et ABC"}, 3, "the right line, by another item"},
      {6, {kM, kN, "X droite (IJ)"}, 4, "a line through I and J"},
      {6, {kM, kN, kX}, 0, "the line (MN)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    trigonel::TFigure* f = eg::CreeFigureSituation();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(LignesEleve(f, c.lignes).empty());
    EXPECT_EQ(eg::Verdict(f, *eg::ObjetAttendu(c.etape)), c.verdict);
    trigonel::DETRUITFIGUREVU(f);
  }
  EXPECT_TRUE(Boites().empty());
}

TEST_F(GuidedExample, FromTheMenuToItsEnd) {
  Ouvre();
  velmaris::TTutorMainWindow* p = Principale();
  // Step 0 ran: statement, view changes and SUITE panes, the figure window and its menu.
  EXPECT_EQ(Etape(), 1);
  EXPECT_EQ(Panneaux(), (std::vector<int>{1, 4, 7}));
  ASSERT_NE(Fenetre()->FenetreFigure, nullptr);
  EXPECT_NE(platform::GetWindowText(Fenetre()->FenetreFigure->hwnd()).find(Ansi<"Exercice guidé ">()),
            std::string::npos);
  EXPECT_TRUE(MenuFigureDansLaBarre());
  EXPECT_TRUE(p->BoutonsCaches.test(101));
  EXPECT_FALSE(p->BoutonsCaches.test(104)) << "the abandon button shows";

  // SUITE with the view as it was: the warning, and on to the next panes all the same.
  EXPECT_TRUE(Suite().empty());
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0].titre, eg::kTitreVueInchangee);
  EXPECT_EQ(Boites()[0].texte, eg::kTexteVueInchangee);
  EXPECT_EQ(Etape(), 2);
  EXPECT_EQ(Panneaux(), (std::vector<int>{1, 2, 3, 4, 8}));

  // Nothing built yet, then a point in lower case: the step stays.
  auto verdict = [&](const std::vector<DialogueVu>& vus, const std::string& texte) {
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].titre, eg::kTitreAnalyse);
    EXPECT_EQ(vus[0].texte, texte);
  };
  verdict(Suite(), eg::TexteVerdict(2, 1));
  EXPECT_EQ(Etape(), 2);
  Entre({"m point d'intersection des droites (IJ) et (AB)"});
  verdict(Suite(), eg::TexteVerdict(2, 8));
  EXPECT_EQ(Etape(), 2);

  // The right M: "Exact.", the step passes 3 and shows pane 5 in place of pane 8.
  Entre({kM});
  verdict(Suite(), "  Exact.");
  EXPECT_EQ(Etape(), 4);
  EXPECT_EQ(Panneaux(), (std::vector<int>{1, 2, 3, 4, 5}));
  Entre({kN});
  verdict(Suite(), "  Bien.");
  EXPECT_EQ(Etape(), 6);
  EXPECT_EQ(Panneaux(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  // The right X: the write-up opens and holds the main window until "Fermer".
  Entre({kX});
  verdict(Suite(), "  C'est juste.");
  EXPECT_EQ(Etape(), 8);
  ASSERT_TRUE(Fenetre()->FenetreRedaction);
  EXPECT_EQ(platform::GetWindowText(Fenetre()->FenetreRedaction->hwnd()), eg::kLegendeRedaction);
  EXPECT_FALSE(velmaris::IsWindowEnabled(p));
  ASSERT_TRUE(Fenetre()->FenetreRedaction->Bouton());
  QTest::mouseClick(Fenetre()->FenetreRedaction->Bouton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(Fenetre()->FenetreRedaction);
  EXPECT_FALSE(Fenetre()->PagesRedaction);
  EXPECT_TRUE(velmaris::IsWindowEnabled(p));

  // The last SUITE ends the module: the figure menu leaves the bar.
  EXPECT_TRUE(Suite().empty());
  EXPECT_FALSE(p->FenetreModule);
  EXPECT_FALSE(MenuFigureDansLaBarre());
  EXPECT_EQ(Boites().size(), 1u);
  EXPECT_EQ(p->CompteRendu->NbEntrees, 0) << "nothing of the example is recorded";
}

TEST_F(GuidedExample, AfterTurningTheViewNoWarning) {
  Ouvre();
  Tourne();
  EXPECT_TRUE(Suite().empty());
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(Etape(), 2);
}

// Abandon (604, confirmed "Oui") ends the module from any step, the write-up open included.
TEST_F(GuidedExample, AbandonEndsTheModuleFromAnyStep) {
  for (int suites = 0; suites <= 4; ++suites) {
    SCOPED_TRACE(suites);
    Ouvre();
    velmaris::TTutorMainWindow* p = Principale();
    Entre({kM, kN, kX});
    // Each SUITE after the first passes one check: steps 1, 2, 4, 6, 8.
    for (int i = 0; i < suites; ++i) Suite();
    const int etapes[] = {1, 2, 4, 6, 8};
    EXPECT_EQ(Etape(), etapes[suites]);
    Journal().touches = "o";
    const std::vector<DialogueVu> vus = Suite(velmaris::kCommandeAbandon);
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0].titre, "Demande d'ABANDON");
    EXPECT_FALSE(p->FenetreModule);
    EXPECT_FALSE(MenuFigureDansLaBarre());
    EXPECT_TRUE(velmaris::IsWindowEnabled(p));
    Ferme();
  }
}

}  // namespace
