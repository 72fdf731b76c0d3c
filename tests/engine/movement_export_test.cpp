// The export of movements: the window is told, and the open figures that import movements
// take over the free real variables that bear the names of this figure's reals.

#include <gtest/gtest.h>

#include "figure_window_fixture.h"

namespace trigonel::test {
namespace {

using namespace platform;

class ExportMouvements : public FenetreDeFigure {
 protected:
  void SetUp() override {
    FenetreDeFigure::SetUp();
    Lignes({"r réel libre", "Objet libre r, paramètre: 0.5", "Objet libre actif au clavier: r"});
    g = Importatrice(true);
  }
  void TearDown() override {
    DETRUITFIGUREVU(g);
    FenetreDeFigure::TearDown();
  }
  // A registered figure with its own r, s computed from it, and a q that the exporter lacks.
  static TFigure* Importatrice(bool importe) {
    std::string nom;
    TFigure* figure = CREEFIGUREVUSANSFENETRE(nom);
    for (const char* l : {"r réel libre", "Objet libre r, paramètre: 5", "s = 3*r+1", "q réel libre",
                          "Objet libre q, paramètre: 7"})
      EXPECT_EQ(EXECUTELIGNEFIGURE(figure, Utf8ToCp1252(l), 1), 0) << l;
    if (importe) {
      EXPECT_EQ(EXECUTELIGNEFIGURE(figure, "Importation active", 1), 0);
    }
    return figure;
  }
  static Reel6 ValeurDe(TFigure* figure, std::string_view nom) {
    return LitReelObjet(1, DonneNumeroObjetNomme(nom, *figure), *figure);
  }

  TFigure* g = nullptr;
};

TEST_F(ExportMouvements, ImportingFiguresTakeTheValuesOfTheRealsOfTheSameName) {
  TFigure* h = Importatrice(false);
  EXPORTEMOUVEMENT(f, mouvement::kAffectationsMemorisees);
  EXPECT_EQ(Recus(WM_MOUVEMENTFIGURE),
            (std::vector<MessageRecu>{{WM_MOUVEMENTFIGURE, mouvement::kAffectationsMemorisees, Numero("r")}}));
  EXPECT_EQ(ValeurDe(g, "r"), 0.5);
  EXPECT_EQ(ValeurDe(g, "s"), 2.5);
  EXPECT_EQ(ValeurDe(g, "q"), 7);
  EXPECT_EQ(ValeurDe(h, "r"), 5);  // it does not import

  // A keyboard step of r is exported with origin 1; a busy importer is left alone.
  h->occupe = 1;
  EXECUTELIGNEFIGURE(h, "Importation active", 1);
  recus.clear();
  ASSERT_TRUE(Envoie(WM_KEYDOWN, VK_UP));
  EXPECT_EQ(Recus(WM_MOUVEMENTFIGURE), (std::vector<MessageRecu>{{WM_MOUVEMENTFIGURE, mouvement::kClavier, Numero("r")}}));
  EXPECT_NEAR(ValeurDe(g, "r"), 0.6, 1e-12);
  EXPECT_NEAR(ValeurDe(g, "s"), 2.8, 1e-12);
  EXPECT_EQ(ValeurDe(h, "r"), 5);
  DETRUITFIGUREVU(h);
}

TEST_F(ExportMouvements, AFigureThatDoesNotExportTellsNoOne) {
  ASSERT_EQ(EXECUTELIGNEFIGURE(f, "Exportation interdite", 1), 0);
  EXPORTEMOUVEMENT(f, mouvement::kHorloge);
  EXPECT_TRUE(Recus(WM_MOUVEMENTFIGURE).empty());
  EXPECT_EQ(ValeurDe(g, "r"), 5);
}

}  // namespace
}  // namespace trigonel::test
