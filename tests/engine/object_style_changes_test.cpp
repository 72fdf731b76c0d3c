// The palette's style code applied to marked objects: the style word changes by the code,
// the figure is marked modified only when a word changed, and a hidden curve shown again is
// recomputed first.
#include <gtest/gtest.h>

#include <string>

#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "view_figure_fixture.h"

namespace trigonel {
namespace {

constexpr std::string_view kFigure =
    "A point libre dans l'espace\r\n"
    "Objet libre A, paramètres: 1, 0, 0\r\n"
    "B point libre dans l'espace\r\n"
    "Objet libre B, paramètres: 0, 2, 0\r\n"
    "d droite (AB)\r\n"
    "G courbe paramétrée par X=t, Y=t, Z=0, t décrivant [0,1] (50 points, repère Rxyz)\r\n";

constexpr unsigned kRouge = 4;
constexpr unsigned kCacher = 37;
constexpr unsigned kMontrer = 38;

class StyleChanges : public test::TestAvecFigureVue {
 protected:
  void SetUp() override {
    TestAvecFigureVue::SetUp();
    ASSERT_EQ(ExecuteTexteFigure(*f, platform::Utf8ToCp1252(kFigure), 1), 0);
    f->modifiee = 0;
  }
  TNumeroObjet N(std::string_view nom) const { return DonneNumeroObjetNomme(nom, *f); }
  TStyleWord& Style(std::string_view nom) { return f->EntreesObjets[N(nom)].style; }
  void Applique(unsigned code, std::string_view nom) {
    f->styleCourant = static_cast<std::uint8_t>(code);
    MODIFIESTYLEOBJET(f, N(nom));
  }
};

TEST_F(StyleChanges, AColourOnMarkedObjects) {
  for (const char* nom : {"A", "B", "d"}) Applique(kRouge, nom);
  for (const char* nom : {"A", "B", "d"}) EXPECT_EQ(Style(nom).mot & style::kCouleur, kRouge) << nom;
  EXPECT_EQ(f->modifiee, 1);
  // The same colour again changes no word: the figure stays as saved.
  f->modifiee = 0;
  Applique(kRouge, "A");
  EXPECT_EQ(f->modifiee, 0);
}

TEST_F(StyleChanges, HidingAndShowing) {
  Applique(kCacher, "d");
  EXPECT_FALSE(EstDessine(Style("d")));
  EXPECT_EQ(f->modifiee, 1);
  f->modifiee = 0;
  Applique(kMontrer, "d");
  EXPECT_TRUE(EstDessine(Style("d")));
  EXPECT_EQ(f->modifiee, 1);
  // Showing what is shown changes nothing.
  f->modifiee = 0;
  const TStyleWord avant = Style("d");
  Applique(kMontrer, "d");
  EXPECT_EQ(Style("d"), avant);
  EXPECT_EQ(f->modifiee, 0);
}

TEST_F(StyleChanges, AHiddenCurveIsRecomputedWhenShown) {
  Applique(kCacher, "G");
  ASSERT_FALSE(EstDessine(Style("G")));
  // A hidden curve is not kept computed: its state may be stale.
  f->EntreesObjets[N("G")].nonvalide = 1;
  f->modifiee = 0;
  Applique(kMontrer, "G");
  EXPECT_TRUE(EstDessine(Style("G")));
  EXPECT_EQ(f->EntreesObjets[N("G")].nonvalide, 0);
  EXPECT_EQ(f->modifiee, 1);
}

TEST_F(StyleChanges, NoSuchObject) {
  f->styleCourant = kRouge;
  MODIFIESTYLEOBJET(f, 0);
  MODIFIESTYLEOBJET(f, static_cast<std::uint8_t>(f->nbObjets + 1));
  MODIFIESTYLEOBJET(nullptr, 14);
  EXPECT_EQ(f->modifiee, 0);
}

}  // namespace
}  // namespace trigonel
