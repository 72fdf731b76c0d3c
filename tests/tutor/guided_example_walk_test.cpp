// The guided example run by the real program as a pupil runs it, through Qt's mouse and key
// events: the module chosen in the menu bar, the view turned with the right button, M, N and
// X built with the figure menu and the input box, SUITE pressed on the toolbar, each verdict
// closed with Enter and the write-up with its button. Each step's picture is written where
// VELMARIS_WALK_PICTURES names a folder.
#include <QTest>
#include <string>

#include "framework/base/program_strings.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "framework/program/tutor_main_window.h"
#include "module_harness.h"
#include "modules/guided_example.h"
#include "modules/guided_example_texts.h"
#include "platform/cp1252.h"
#include "platform/qt_text.h"
#include "record/figure_record.h"
#include "scribano/scribano.h"

namespace {

using platform::Ansi;
namespace eg = velmaris::exemple_guide;

class GuidedExampleWalk : public tutor_test::PupilWalk {
 protected:
  velmaris::TGuidedExampleWindow* Fenetre() const {
    return dynamic_cast<velmaris::TGuidedExampleWindow*>(Exercice());
  }
  int Etape() const {
    auto* e = Fenetre() ? dynamic_cast<velmaris::TGuidedExample*>(Fenetre()->Exercice) : nullptr;
    return e ? e->Etape : -1;
  }
};

TEST_F(GuidedExampleWalk, FromTheMenuToItsEndThroughRealEvents) {
  ASSERT_TRUE(Demarre());
  Menu({"Exercices", Ansi<"exemple guidé">()});
  ASSERT_NE(FenetreFigure(), nullptr);
  EXPECT_EQ(Etape(), 1);
  Photo("guided_1_opened.png");

  const trigonel::TView vue = FenetreFigure()->figure->vue;
  Tourne();
  EXPECT_NE(FenetreFigure()->figure->vue.rotationVerticale, vue.rotationVerticale);
  Photo("guided_2_view_turned.png");
  EXPECT_TRUE(Suite().empty());
  EXPECT_TRUE(Boites().empty()) << "the view was turned: no warning";
  EXPECT_EQ(Etape(), 2);
  Photo("guided_3_first_task.png");
  {
    // Pane 7 is gone and nothing else shows at its rows 18.5 to 21.5: the area is white.
    const QImage image = Fenetre()->grab().toImage();
    const int l = scribano::LARG(), h = scribano::HAUT();
    int autres = 0;
    for (int y = 37 * h / 2; y < 43 * h / 2; ++y)
      for (int x = 0; x < 38 * l; ++x) autres += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(autres, 0);
  }

  Cree({"Menu de la figure", Ansi<"Créer">(), "Point", "Intersection 2 droites"}, {"(IJ)", "(AB)", "M"});
  Photo("guided_4_M_created.png");
  auto vus = Suite();
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].texte, "  Exact.");
  EXPECT_EQ(Etape(), 4);
  Photo("guided_5_second_task.png");

  Cree({"Menu de la figure", Ansi<"Créer">(), "Point", "Intersection 2 droites"}, {"(IK)", "(AD)", "N"});
  vus = Suite();
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].texte, "  Bien.");
  EXPECT_EQ(Etape(), 6);
  Photo("guided_6_third_task.png");

  Cree({"Menu de la figure", Ansi<"Créer">(), "Ligne", "Droite(s)", Ansi<"nommée définie par 2 points">()},
       {"MN", "X"});
  Photo("guided_7_X_created.png");
  vus = Suite();
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].texte, "  C'est juste.");
  EXPECT_EQ(Etape(), 8);
  ASSERT_TRUE(Fenetre()->FenetreRedaction);
  Photo("guided_8_write_up.png", Fenetre()->FenetreRedaction);

  QTest::mouseClick(Fenetre()->FenetreRedaction->Bouton(), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(Fenetre()->FenetreRedaction);
  EXPECT_TRUE(Suite().empty());
  EXPECT_FALSE(Principale()->FenetreModule);
  Photo("guided_9_ended.png");
}

}  // namespace
