#include <gtest/gtest.h>

#include <array>
#include <string>

#include "record/construction_catalogue.h"
#include "record/figure_record.h"
#include "record/object_accessors.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

// The program reads a figure made by the engine library through its own accessor copies.
TEST(FigureRecordInTheProgram, AccessorCopiesReadTheEnginesFigure) {
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->nbObjets, 13);
  EXPECT_EQ(LitNomObjet(11, *f), "oxy");
  EXPECT_EQ(LitNomAffiche(5, *f), "vec(j)");
  EXPECT_EQ(TrouveObjetDeGenre("ox", genres::kDroite, *f), 8);
  EXPECT_FALSE(EstDessine(f->EntreesObjets[1].style));
  EXPECT_TRUE(EstDessine(f->EntreesObjets[7].style));
  EXPECT_TRUE(EstProtege(f->EntreesObjets[1]));
  EXPECT_FALSE(EstObjetLibre(f->EntreesObjets[7]));
  EXPECT_TRUE(EstObjetLibre(f->EntreesObjets[3]));  // time is a free real
  EXPECT_EQ(LitParentObjet1(8, *f), 0);

  // Fields the program writes.
  f->fenetre = platform::Hwnd{3};
  f->nomCourt.affecte("exercice12");
  f->commentaire = "mon commentaire";

  std::array<TFigure*, 64> figures{};
  ASSERT_EQ(NOMBREDEFIGURES(figures), 1);
  EXPECT_EQ(figures[0], f);
  DETRUITFIGUREVU(f);
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(NOMBREDEFIGURES(figures), 0);
}

}  // namespace
