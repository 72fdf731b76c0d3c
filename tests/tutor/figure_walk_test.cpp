// A figure of an exercise script in its exercise window, painted through the engine; a point
// created through the input box by the keyboard shows in the next picture. Each step's picture
// is written where VELMARIS_WALK_PICTURES names a folder.
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <string>

#include "framework/exercise_window.h"
#include "framework/input_box.h"
#include "framework/tutor_figure_window.h"
#include "modules/situation_scripts.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "stand_in_main_window.h"

namespace {

void Garde(const QImage& image, const char* nom) {
  if (const char* dossier = std::getenv("VELMARIS_WALK_PICTURES"))
    image.save(QString::fromUtf8(dossier) + "/" + nom);
}

// Pixels that are clearly red (the script draws its polygon in red).
int Rouges(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++n;
    }
  return n;
}

class FigureWalk : public tutor_test::QtFramework {};

TEST_F(FigureWalk, ScriptFigureThenAPointFromTheInputBox) {
  std::vector<tutor_test::Offre> offres;
  tutor_test::FenetrePrincipaleTemoin principale(offres);
  auto* exercice = new velmaris::TExerciseWindow(principale.client, "Autres constructions");
  exercice->MakeWindow();
  std::string nom = "FIG";
  trigonel::TFigure* figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
  exercice->OuvreFenetreFigure(figure, "Situation 1", 0, platform::Rect{10, 10, 510, 390});
  velmaris::TTutorFigureWindow* fenetre = exercice->FenetreFigure;
  ASSERT_NE(fenetre, nullptr);
  // The script runs in the window, whose size gives the unit.
  for (const std::string& ligne : velmaris::ScriptSituation(velmaris::TModuleExercices::AutresConstructions, 1))
    ASSERT_EQ(trigonel::EXECUTELIGNEFIGURE(figure, ligne, 1), 0) << ligne;
  trigonel::PREPAREDESSIN(figure);
  platform::InvalidateRect(fenetre->hwnd(), nullptr, true);
  Settle();
  const QImage avant = fenetre->grab().toImage();
  Garde(exercice->grab().toImage(), "walk_1_script.png");
  EXPECT_GT(Rouges(avant), 50);

  // "Point libre dans l'espace" as the main window routes it from the figure menu.
  exercice->RouteCommande(1, 0);
  velmaris::TInputBox* boite = fenetre->boiteSaisie;
  ASSERT_NE(boite, nullptr);
  boite->activateWindow();
  RunUntil([&] { return boite->isActiveWindow(); }, 500);
  QLineEdit* champ = boite->champs[0];
  QTest::mouseClick(champ, Qt::LeftButton);
  QTest::keyClicks(champ, "W");
  Settle();
  Garde(boite->grab().toImage(), "walk_2_input_box.png");
  QTest::keyClick(champ, Qt::Key_Return);
  Settle();
  EXPECT_EQ(fenetre->boiteSaisie, nullptr);
  bool trouve = false;
  for (int n = 1; n <= figure->nbObjets; ++n)
    trouve = trouve || trigonel::LitNomObjet(static_cast<trigonel::TNumeroObjet>(n), *figure) == "W";
  EXPECT_TRUE(trouve);
  fenetre->repaint();
  const QImage apres = fenetre->grab().toImage();
  Garde(exercice->grab().toImage(), "walk_3_point_created.png");
  // The new point and its name are drawn: the picture changed, the red polygon is still there.
  EXPECT_NE(apres, avant);
  EXPECT_GT(Rouges(apres), 50);
  delete exercice;
}

}  // namespace
