#include <gtest/gtest.h>

#include <string>

#include "../textlib/recorded_calls.h"
#include "draw/drawing_state.h"
#include "draw/point_names.h"
#include "figure_fixture.h"
#include "scribano/scribano.h"

namespace trigonel {
namespace {

using scribano::testing::DrawnChar;
using scribano::testing::Record;
using scribano::testing::Recording;

// The text library in its start-up cell of 8 by 15 pixels; the drawing state back to its
// start after each test.
class NomsDePoints : public ::testing::Test {
 protected:
  NomsDePoints() {
    scribano::SETFONTTAILLEETTYPE(0, 0);
    f->largeurLogique = 640;
    f->hauteurLogique = 480;
  }
  ~NomsDePoints() override {
    InitialiseUniteDessin();
    scribano::SETFONTTAILLEETTYPE(0, 0);
  }
  TDessinPoint Point(std::int16_t x, std::int16_t y, std::uint16_t places, std::string_view texte,
                     std::uint8_t remplace = 0) {
    TDessinPoint p;
    p.x = x;
    p.y = y;
    p.style.mot = places;
    p.texte.affecte(texte);
    p.texteRemplace = remplace;
    return p;
  }
  static std::vector<std::string> Caracteres(const Recording& r) {
    std::vector<std::string> c;
    for (const DrawnChar& d : r.chars) c.push_back(std::to_string(d.x) + "," + std::to_string(d.y) + " " + d.c);
    return c;
  }

  test::FigureDeTest f;
};

TEST_F(NomsDePoints, SizeOfAPlainName) {
  struct Cas {
    const char* nom;
    std::int16_t largeur, hauteur;
  };
  // A prime after the first letter takes no cell; any further character is an index half a
  // line (15 div 2) lower.
  const Cas cas[] = {
      {"A", 8, 15},    {"A1", 16, 22},   {"AB", 16, 22},  {"A'", 16, 15},
      {"A'1", 16, 22}, {"A\"12", 24, 22}, {"ABCDEFGHIJKLM", 80, 22},
  };
  for (const Cas& c : cas) {
    std::int16_t w = 0, h = 0;
    RectangleNomPoint(c.nom, w, h);
    EXPECT_EQ(w, c.largeur) << c.nom;
    EXPECT_EQ(h, c.hauteur) << c.nom;
  }
}

TEST_F(NomsDePoints, NinePlacesAroundThePoint) {
  using namespace style;
  struct Cas {
    std::int16_t x0, y0;
    std::uint16_t places;
    std::int16_t x, y;
  };
  // The label "A" is 8 by 15; the window 640 by 480.
  const Cas cas[] = {
      {100, 200, kNomAuDessus | kNomAGauche, 90, 183},
      {100, 200, kNomAuDessus | kNomADroite, 102, 183},
      {100, 200, kNomAuDessus, 96, 181},
      {100, 200, kNomAuDessous | kNomAGauche, 90, 202},
      {100, 200, kNomAuDessous | kNomADroite, 102, 202},
      {100, 200, kNomAuDessous, 96, 204},
      {100, 200, kNomAGauche, 88, 193},
      {100, 200, kNomADroite, 104, 193},
      {100, 200, kNomAuDessus | kNomAuDessous, 96, 181},
      // Automatic: away from the centre of the window.
      {100, 200, 0, 90, 183},
      {400, 300, 0, 402, 302},
      {400, 200, 0, 402, 183},
  };
  for (const Cas& c : cas) {
    TDessinPoint p = Point(c.x0, c.y0, c.places, "A");
    PlaceNomPoint(*f, p);
    EXPECT_EQ(p.xNom, c.x) << c.x0 << "," << c.y0 << " " << c.places;
    EXPECT_EQ(p.yNom, c.y) << c.x0 << "," << c.y0 << " " << c.places;
  }
}

TEST_F(NomsDePoints, AReplacementTextIsPlacedAtTheSizeOfTheBigFont) {
  // "AB" measures 16 by 15 in the start-up cell; with thick lines it is written in the font of
  // 26 by 45 (numbered style) or 14 by 18.
  struct Cas {
    std::uint8_t gros;
    std::uint16_t numerote;
    std::int16_t w, h;
  };
  for (const Cas c : {Cas{0, 0, 16, 15}, Cas{1, 0, 28, 18}, Cas{1, style::kMarquesNumeriques, 52, 45}}) {
    f->grosCaracteres = c.gros;
    TDessinPoint p = Point(300, 300, style::kNomAuDessus | style::kNomAGauche | c.numerote, "AB", 1);
    PlaceNomPoint(*f, p);
    EXPECT_EQ(p.xNom, 300 - c.w - 2) << int{c.gros} << " " << c.numerote;
    EXPECT_EQ(p.yNom, 300 - c.h - 2) << int{c.gros} << " " << c.numerote;
  }
}

TEST_F(NomsDePoints, APlainNameWritesItsIndexHalfALineLower) {
  // In the cell of 8 by 18.
  scribano::SETFONTTAILLEETTYPE(2, 0);
  Recording r = Record([](platform::Hdc dc) { EcritNom(dc, 100, 50, "A'1", false, false); });
  EXPECT_EQ(Caracteres(r), (std::vector<std::string>{"100,50 A", "108,50 '", "108,59 1"}));
  r = Record([](platform::Hdc dc) { EcritNom(dc, 100, 50, "B12", false, false); });
  EXPECT_EQ(Caracteres(r), (std::vector<std::string>{"100,50 B", "108,59 1", "116,59 2"}));
}

TEST_F(NomsDePoints, AReplacementTextTakesTheBigFontOnlyWithTheBigTextFlag) {
  auto hauteurFormule = [](bool grosTexte, bool gros) {
    EtatDessin().grosTexte = grosTexte ? 1 : 0;
    const Recording r = Record([&](platform::Hdc dc) { EcritNom(dc, 80, 45, "A\\x\\", true, gros); });
    EXPECT_EQ(r.chars.at(0).c, 'A');
    EXPECT_EQ(r.chars.at(0).x, 80);
    return r.chars.at(1).height;
  };
  const int normale = hauteurFormule(false, true);
  const int moyenne = hauteurFormule(true, false);
  const int grande = hauteurFormule(true, true);
  EXPECT_LT(normale, moyenne);
  EXPECT_LT(moyenne, grande);
}

TEST_F(NomsDePoints, LabelsOutsideTheClipAreNotWritten) {
  EtatDessin().rectangleCoupure = {0, 0, 200, 200};
  Recording r = Record([](platform::Hdc dc) {
    EcritNomPoint(dc, 250, 10, "A", false, false);
    EcritNomPoint(dc, 10, 10, "B", false, false);
  });
  EXPECT_EQ(Caracteres(r), std::vector<std::string>{"10,10 B"});

  // On paper at scale 2 the corner is scaled before the test.
  EtatDessin().echelleImpressionActive = 1;
  EtatDessin().echelleImpression = 2;
  r = Record([](platform::Hdc dc) {
    EcritNomPoint(dc, 150, 10, "A", false, false);
    EcritNomPoint(dc, 10, 10, "B", false, false);
  });
  EXPECT_EQ(Caracteres(r), std::vector<std::string>{"20,20 B"});
}

TEST_F(NomsDePoints, OnPaperALabelKeepsItsScreenDistanceFromItsPoint) {
  EtatDessin().rectangleCoupure = {0, 0, 400, 400};
  EtatDessin().echelleImpressionActive = 1;
  EtatDessin().echelleImpression = 2;
  const Recording r = Record([](platform::Hdc dc) {
    EcritNomPointImpression(dc, 100, 100, 104, 90, "A", false, false);
    // The point falls outside once scaled, even though its label would not.
    EcritNomPointImpression(dc, 250, 100, 150, 100, "B", false, false);
  });
  EXPECT_EQ(Caracteres(r), std::vector<std::string>{"204,190 A"});
}

}  // namespace
}  // namespace trigonel
