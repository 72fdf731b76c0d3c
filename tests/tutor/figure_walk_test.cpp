// A figure of an exercise script in its exercise window, painted through the engine; a point
// created through the input box by the keyboard shows in the next picture, is dragged with
// the left button, and the view turns with the right one. Each step's picture
// is written where VELMARIS_WALK_PICTURES names a folder.
#include <QImage>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/program/exercise_window.h"
#include "framework/figure_host/input_box.h"
#include "framework/figure_host/tutor_figure_window.h"
#include "modules/situation_scripts.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "platform/cp1252.h"
#include "trigonel/trigonel.h"
#include "script_figure_window.h"
#include "stand_in_main_window.h"

namespace {

void Garde(const QImage& image, const char* nom) {
  if (const char* dossier = std::getenv("VELMARIS_WALK_PICTURES"))
    image.save(QString::fromUtf8(dossier) + "/" + nom);
}

// Where the view puts the point numbered n, in the figure window's client pixels.
QPoint Ecran(const trigonel::TFigure& f, trigonel::TNumeroObjet n) {
  const double x = trigonel::LitReelObjet1(n, f), y = trigonel::LitReelObjet2(n, f), z = trigonel::LitReelObjet3(n, f);
  const auto& r = f.vue.lignesEcran;
  const double e = f.vue.echelleModele;
  return QPoint(static_cast<int>(std::lround(f.vue.origineX + e * (x * r[0] + y * r[1] + z * r[2]))),
                static_cast<int>(std::lround(f.vue.origineY + e * (x * r[3] + y * r[4] + z * r[5]))));
}

// Moves the free point `nom` in space to where the view shows it at the client
// pixel `ou`, in the plane through the origin that faces the viewer (the least model point of
// the two screen rows), through the figure language, and redraws.
std::uint16_t Place(trigonel::TFigure& f, const std::string& nom, QPoint ou) {
  const auto& r = f.vue.lignesEcran;
  const double e = f.vue.echelleModele;
  const double dx = (ou.x() - f.vue.origineX) / e, dy = (ou.y() - f.vue.origineY) / e;
  const double a = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
  const double b = r[0] * r[3] + r[1] * r[4] + r[2] * r[5];
  const double c = r[3] * r[3] + r[4] * r[4] + r[5] * r[5];
  const double u = (c * dx - b * dy) / (a * c - b * b), v = (a * dy - b * dx) / (a * c - b * b);
  std::string ligne = "Objet libre " + nom + ", paramètres: ";
  for (std::size_t k = 0; k < 3; ++k)
    ligne += (k ? ", " : "") + std::to_string(u * r[k] + v * r[3 + k]);
  return trigonel::EXECUTELIGNEFIGUREETREDESSINE(&f, platform::Utf8ToCp1252(ligne), 1);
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
  const tutor_test::FigureDeScript s =
      tutor_test::OuvreFigureDeScript(principale.client, velmaris::TModuleExercices::AutresConstructions, 1);
  velmaris::TExerciseWindow* exercice = s.exercice;
  trigonel::TFigure* figure = s.figure;
  velmaris::TTutorFigureWindow* fenetre = s.fenetre;
  ASSERT_NE(fenetre, nullptr);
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
  trigonel::TNumeroObjet w = 0;
  for (int n = 1; n <= figure->nbObjets; ++n)
    if (trigonel::LitNomObjet(static_cast<trigonel::TNumeroObjet>(n), *figure) == "W") w = static_cast<trigonel::TNumeroObjet>(n);
  ASSERT_NE(w, 0);
  // A new free point starts at random within the view's cube, which may show outside the
  // window or on the origin: it is put where the drag and the turn below can be seen.
  const QPoint ou = fenetre->rect().center() + QPoint(-90, -70);
  ASSERT_EQ(Place(*figure, "W", ou), 0);
  ASSERT_LE((Ecran(*figure, w) - ou).manhattanLength(), 1);
  fenetre->repaint();
  const QImage apres = fenetre->grab().toImage();
  Garde(exercice->grab().toImage(), "walk_3_point_created.png");
  // The new point and its name are drawn: the picture changed, the red polygon is still there.
  EXPECT_NE(apres, avant);
  EXPECT_GT(Rouges(apres), 50);

  // W dragged by the left button: grabbed 2 px off its mark, moved in steps, released 60 px
  // right and 30 px down of the mark. A point in space moves in the plane that faces the
  // viewer, so it is then seen exactly where the mouse left it.
  const QPoint depart = Ecran(*figure, w);
  ASSERT_TRUE(fenetre->rect().contains(depart + QPoint(60, 30)));
  Glisse(fenetre, Qt::LeftButton, depart + QPoint(2, 1), QPoint(10, 5), depart + QPoint(60, 30));
  const QPoint arrivee = Ecran(*figure, w);
  EXPECT_LE((arrivee - (depart + QPoint(60, 30))).manhattanLength(), 2)
      << arrivee.x() << "," << arrivee.y() << " from " << depart.x() << "," << depart.y();
  fenetre->repaint();
  const QImage glisse = fenetre->grab().toImage();
  Garde(exercice->grab().toImage(), "walk_4_point_dragged.png");
  EXPECT_NE(glisse, apres);

  // The right button turns the view: the rotations change, W (away from the origin, which
  // stays put) is seen elsewhere, and the triangle is still drawn.
  const double verticale = figure->vue.rotationVerticale, horizontale = figure->vue.rotationHorizontale;
  const QPoint centre = fenetre->rect().center();
  Glisse(fenetre, Qt::RightButton, centre, QPoint(20, 5), centre + QPoint(120, 30));
  EXPECT_TRUE(figure->vue.rotationVerticale != verticale || figure->vue.rotationHorizontale != horizontale);
  EXPECT_NE(Ecran(*figure, w), arrivee);
  fenetre->repaint();
  const QImage tournee = fenetre->grab().toImage();
  Garde(exercice->grab().toImage(), "walk_5_view_turned.png");
  EXPECT_NE(tournee, glisse);
  EXPECT_GT(Rouges(tournee), 50);
  delete exercice;
}

}  // namespace
