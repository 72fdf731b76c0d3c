// Object reminders drawn through the text library: the names a slot puts side by side stay
// on the base line, each in its own cell; only a name's own index is drawn lower.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../textlib/recorded_calls.h"
#include "language/object_phrases.h"
#include "platform/cp1252.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "scribano/scribano.h"
#include "trigonel/trigonel.h"
#include "view_figure_fixture.h"

namespace trigonel {
namespace {

using scribano::testing::Record;
using scribano::testing::Recording;

// One object of each slot kind that puts names together, on a tetrahedron named Tr.
constexpr std::string_view kFigure =
    "Figure Orbivale\r\n"
    "A point de coordonnées (0,0,3) dans le repère Rxyz\r\n"
    "B point de coordonnées (0,-3,0) dans le repère Rxyz\r\n"
    "C point de coordonnées (3,0,0) dans le repère Rxyz\r\n"
    "D point de coordonnées (0,2,0) dans le repère Rxyz\r\n"
    "Tr polyèdre convexe de sommets ABCD\r\n"
    "I point libre sur le segment [AB]\r\n"
    "Objet libre I, paramètre: 0.2\r\n"
    "J point libre sur le segment [AC]\r\n"
    "Objet libre J, paramètre: 0.4\r\n"
    "X point d'intersection des droites (IJ) et (BC)\r\n"
    "K point libre sur la demi-droite [AD)\r\n"
    "Objet libre K, paramètre: 0.5\r\n"
    "L droite parallèle à (AB) passant par K\r\n"
    "G centre de gravité du triangle BCD\r\n"
    "d128 droite (IJ)\r\n"
    "P plan (BCD)\r\n"
    "M point d'intersection de la droite (IJ) et du plan BCD\r\n"
    "E polyèdre enveloppe convexe de ABCD\r\n"
    "Segment [BD]\r\n"
    "Droite (CD)\r\n"
    "Demi-droite [AC)\r\n"
    "c (touche W) dessin en bloc de [BD], (CD), I\r\n"
    "Fin de la figure";

class RappelsDessines : public test::TestAvecFigureVue {
 protected:
  void SetUp() override {
    TestAvecFigureVue::SetUp();
    ASSERT_EQ(EXECUTETEXTEFIGURE(f, platform::Utf8ToCp1252(kFigure).c_str(), 1), 0);
  }
  TNumeroObjet Objet(std::string_view nom) const {
    for (unsigned n = 1; n <= f->nbObjets; ++n)
      if (LitNomObjet(static_cast<TNumeroObjet>(n), *f) == nom) return static_cast<TNumeroObjet>(n);
    return 0;
  }
  Recording Dessine(TNumeroObjet n) const {
    return Record([&](platform::Hdc dc) { DESSINERAPPEL(dc, f, n, 1, 2, 0, 0, 2, 0); });
  }
};

struct Cas {
  std::string_view objet;   // its name
  std::string_view texte;   // every character drawn, in order
  std::string_view abaisses;  // those drawn below the base line, in order
};

// The characters a reminder draws: one cell each, in a row from left to right, on the base
// line of the first one but for the given index characters, drawn half a line lower.
void VerifieDessin(const Recording& r, const Cas& k) {
  SCOPED_TRACE(std::string(k.objet));
  std::string texte;
  std::string abaisses;
  ASSERT_FALSE(r.chars.empty());
  const int base = r.chars.front().y;
  const int l = scribano::LARG();
  const int h = scribano::HAUT();
  for (std::size_t i = 0; i < r.chars.size(); ++i) {
    const auto& c = r.chars[i];
    texte += c.c;
    // The factors of a product (the vertices of a solid) are a tenth of a cell apart.
    if (i > 0) {
      EXPECT_GE(c.x - r.chars[i - 1].x, l) << "'" << c.c << "' at " << i;
      EXPECT_LE(c.x - r.chars[i - 1].x, l + (l + 9) / 10) << "'" << c.c << "' at " << i;
    }
    if (c.y != base) {
      abaisses += c.c;
      EXPECT_EQ(c.y, base + (h + 1) / 2) << "'" << c.c << "' at " << i;
    }
  }
  EXPECT_EQ(platform::Cp1252ToUtf8(texte), k.texte);
  EXPECT_EQ(abaisses, k.abaisses);
}

TEST_F(RappelsDessines, NamesSideBySideStayOnTheBaseLine) {
  const Cas cas[] = {
      // S: the segment of a free point.
      {"I", "I point libre sur le segment [AB]", ""},
      // L twice: lines through two points.
      {"X", "X point d'intersection des droites (IJ) et (BC)", ""},
      // H: a half-line.
      {"K", "K point libre sur la demi-droite [AD)", ""},
      // L of a line given by its points, after a point.
      {"L", "L droite parallèle à (AB) passant par K", ""},
      // T: three points, two points; the object's own name keeps its index.
      {"G", "G centre de gravité du triangle BCD", ""},
      {"d128", "d128 droite (IJ)", "128"},
      {"P", "P plan (BCD)", ""},
      // L and Q: a line through two points and a plane through three.
      {"M", "M point d'intersection de la droite (IJ) et du plan BCD", ""},
      // O: a run of points.
      {"E", "E polyèdre enveloppe convexe de ABCD", ""},
      // V: the vertices of a solid; its name of two characters is drawn as a name with an
      // index, as every name of several characters is.
      {"Tr", "Tr polyèdre convexe de sommets ABCD", "r"},
      // The constructions named by their points, alone and in a list of objects.
      {"BD", "Segment [BD]", ""},
      {"CD", "Droite (CD)", ""},
      {"AC", "Demi-droite [AC)", ""},
      {"c", "c (touche W) dessin en bloc de [BD], (CD), I", ""},
  };
  for (const Cas& k : cas) {
    const TNumeroObjet n = Objet(k.objet);
    ASSERT_NE(n, 0) << k.objet;
    VerifieDessin(Dessine(n), k);
  }
}

TEST_F(RappelsDessines, BuiltInNamesKeepTheirIndex) {
  // Uxyz and Rxyz are names with an index: U and R on the base line, xyz lower.
  VerifieDessin(Dessine(2), {"Uxyz", "Uxyz unité de longueur liée au repère Rxyz", "xyzxyz"});
  VerifieDessin(Dessine(1), {"Rxyz", "Rxyz repère orthonormal direct", "xyz"});
}

// The plain figure text and the answers of the creation dialog are unchanged: no mark-up, the
// names together.
TEST_F(RappelsDessines, TextAndAnalysisSlotsHoldTheNamesTogether) {
  EXPECT_EQ(EcritPhraseObjet(*f, Objet("X")), "X point d'intersection des droites (IJ) et (BC)");
  EXPECT_EQ(CreneauxPhraseObjet(*f, Objet("X"), false, true), (std::vector<std::string>{"IJ", "BC", "X"}));
  EXPECT_EQ(CreneauxPhraseObjet(*f, Objet("K"), false, true), (std::vector<std::string>{"AD", "K"}));
  EXPECT_EQ(CreneauxPhraseObjet(*f, Objet("I"), false, true), (std::vector<std::string>{"AB", "I"}));
  EXPECT_EQ(CreneauxPhraseObjet(*f, Objet("M"), false, true), (std::vector<std::string>{"IJ", "BCD", "M"}));
  EXPECT_EQ(EcritPhraseObjet(*f, Objet("c")), "c (touche W) dessin en bloc de [BD], (CD), I");
}

// Each point name is a formula span of its own, declared as a scalar.
TEST_F(RappelsDessines, EachNameIsItsOwnSpan) {
  EXPECT_EQ(PhraseObjetSansAttributs(*f, Objet("X")),
            "\\X;s:X\\ point d'intersection des droites (\\I;s:I\\\\J;s:J\\) et (\\B;s:B\\\\C;s:C\\)");
  EXPECT_EQ(PhraseObjetSansAttributs(*f, Objet("BD")), "Segment [\\B;s:B\\\\D;s:D\\]");
}

}  // namespace
}  // namespace trigonel
