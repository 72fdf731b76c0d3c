#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/colours.h"
#include "platform/cp1252.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "recorded_calls.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::Record;
using testing::Recording;

class MixedTextDrawing : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePoliceEtCouleur(); }  // size 0: 8 by 15
  void TearDown() override { InitialisePoliceEtCouleur(); }
};

std::vector<std::string> Appels(const Recording& r, std::string_view debut) {
  std::vector<std::string> d;
  for (const std::string& c : r.calls)
    if (c.starts_with(debut)) d.push_back(c);
  return d;
}

std::string Caracteres(const Recording& r) {
  std::string s;
  for (const auto& c : r.chars) s += c.c;
  return s;
}

TEST_F(MixedTextDrawing, PlainTextDrawsLikeStyledText) {
  const Recording mixte = Record([](platform::Hdc dc) { EXPFORM(dc, "$rAire", 2, 3); });
  const Recording style = Record([](platform::Hdc dc) { EMESSSTYLE(dc, "$rAire", 2, 3, 0, 0); });
  EXPECT_EQ(Appels(mixte, "text"), Appels(style, "text"));
  // The position is left after its last character, codes counted.
  EXPECT_EQ(Appels(mixte, "moveto").back(), "moveto 64,45");
}

TEST_F(MixedTextDrawing, FormulasTakeTheirPlaceInTheLine) {
  const Recording r = Record([](platform::Hdc dc) { EXPFORM(dc, "Aire : \\x^2\\ cm", 2, 3); });
  // The text part, x and its exponent raised half a line, then the rest from the cell where
  // the formula ends.
  EXPECT_EQ(Caracteres(r), "Aire : x2 cm");
  const auto& c = r.chars;
  ASSERT_EQ(c.size(), 12u);
  EXPECT_EQ(c[7].x, 72);
  EXPECT_EQ(c[7].y, 45);
  EXPECT_EQ(c[8].x, 80);
  EXPECT_EQ(c[8].y, 38);
  EXPECT_EQ(c[9].x, 88);
  EXPECT_EQ(c[11].x, 104);
  EXPECT_EQ(c[11].y, 45);
  // Drawn with a transparent background, the caller's mode back at the end.
  EXPECT_THAT(r.calls, Contains("transparent"));
  EXPECT_EQ(r.calls.back(), "opaque");
}

TEST_F(MixedTextDrawing, UnpairedBackslashIsDropped) {
  const Recording r = Record([](platform::Hdc dc) { EXPFORM(dc, "a\\b\\c\\d", 0, 0); });
  EXPECT_EQ(Caracteres(r), "abcd");
  std::vector<int> colonnes;
  for (const auto& c : r.chars) colonnes.push_back(c.x / 8);
  EXPECT_THAT(colonnes, ElementsAre(0, 1, 2, 3));  // the dropped mark takes no cell
}

TEST_F(MixedTextDrawing, LinesStartBelowTheBoxOfTheLineAbove) {
  const Recording r = Record([](platform::Hdc dc) { EXPFORM(dc, "\\a/b\\\rx\r\\a/b\\", 0, 3); });
  ASSERT_EQ(Caracteres(r), "abxab");
  const auto& c = r.chars;
  // The fraction measures -9 to 25 pixels: x stands 25 pixels under the first row, not 15.
  EXPECT_EQ(c[2].y, 45 + 25);
  // The next fraction's numerator starts where x's line ends.
  EXPECT_EQ(c[3].y, 45 + 25 + 15);
  EXPECT_EQ(c[4].y, 45 + 25 + 15 + 9 + 10);
}

TEST_F(MixedTextDrawing, FormulasHaveTheirOwnTypeAndColour) {
  const Recording r = Record([](platform::Hdc dc) {
    SETTEXTECOUL(dc, 0);
    EXPFORMTYPCOL(dc, "t\\x\\t", 0, 0, 2, 4);
    EXPECT_EQ(COULEURTEXTE(), 0);
    EXPECT_EQ(GETFONTTYPE(), 0);
  });
  ASSERT_EQ(Caracteres(r), "txt");
  EXPECT_EQ(r.chars[0].weight, 400);
  EXPECT_EQ(testing::Hex(r.chars[0].colour), "000000");
  EXPECT_EQ(r.chars[1].weight, 700);
  EXPECT_EQ(testing::Hex(r.chars[1].colour), "FF0000");
  EXPECT_EQ(r.chars[2].weight, 400);
  EXPECT_EQ(testing::Hex(r.chars[2].colour), "000000");
}

TEST_F(MixedTextDrawing, TextAndFormulaColoursAndTypesInSizeZero) {
  SETFONTTAILLEETTYPE(1, 0);
  const Recording r = Record([](platform::Hdc dc) {
    SETTEXTECOUL(dc, 9);
    EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(dc, "t\\x\\", 1, 1, 4, 2, 2, 1);
  });
  ASSERT_EQ(Caracteres(r), "tx");
  EXPECT_TRUE(r.chars[0].italic);
  EXPECT_EQ(testing::Hex(r.chars[0].colour), testing::Hex(common::CouleurRVB(2)));
  EXPECT_EQ(r.chars[0].height, 16);  // size 0
  EXPECT_EQ(r.chars[1].weight, 700);
  EXPECT_EQ(testing::Hex(r.chars[1].colour), "FF0000");
  // The library keeps size 0, the text type and the text colour.
  EXPECT_EQ(GETFONTTAILLE(), 0);
  EXPECT_EQ(GETFONTTYPE(), 1);
  EXPECT_EQ(COULEURTEXTE(), 2);
}

// The export saves and restores the context: the caller's font, pen and brush are selected
// again afterwards and still exist, and nothing the drawing made is left behind.
TEST_F(MixedTextDrawing, SavedContextGetsTheCallersLiveObjectsBackAndNoHandleIsLeft) {
  for (const char* texte : {"", "\r\r", "t\\x^2\\", "a\\(1+x)/(2-x)\\b\rc", "\\\\"}) {
    SCOPED_TRACE(texte);
    const platform::Hdc dc = platform::CreateNullDC();
    platform::LogFont lf;
    lf.height = 20;
    platform::SetFaceName(lf, "Arial");
    const platform::Hgdiobj police = platform::CreateFontIndirect(lf);
    const platform::Hgdiobj plume = platform::CreatePen(platform::PS_DASH, 2, 0x0000FF);
    const platform::Hgdiobj brosse = platform::CreateSolidBrush(0x00FF00);
    for (platform::Hgdiobj o : {police, plume, brosse}) platform::SelectObject(dc, o);
    const auto vivants = [] {
      return platform::headless::LiveGdiObjectCount(platform::OBJ_FONT) +
             platform::headless::LiveGdiObjectCount(platform::OBJ_PEN) +
             platform::headless::LiveGdiObjectCount(platform::OBJ_BRUSH);
    };
    const std::size_t avant = vivants();
    EXPFORMCOLEXPCOLTXTTYPEXPTYPTXT(dc, texte, 1, 1, 4, 2, 2, 1);
    EXPECT_EQ(platform::GetCurrentObject(dc, platform::OBJ_FONT), police);
    EXPECT_EQ(platform::GetCurrentObject(dc, platform::OBJ_PEN), plume);
    EXPECT_EQ(platform::GetCurrentObject(dc, platform::OBJ_BRUSH), brosse);
    EXPECT_EQ(platform::GetObjectType(police), platform::OBJ_FONT);
    EXPECT_EQ(platform::GetObjectType(plume), platform::OBJ_PEN);
    EXPECT_EQ(platform::GetObjectType(brosse), platform::OBJ_BRUSH);
    EXPECT_EQ(vivants(), avant);
    platform::DeleteDC(dc);
    for (platform::Hgdiobj o : {police, plume, brosse}) platform::DeleteObject(o);
  }
}

TEST_F(MixedTextDrawing, CellAfterATextEndingWithAFormula) {
  Record([](platform::Hdc dc) { EXPFORMTAILLETYPCOL(dc, "a \\x\\", 0, 0, 4, 0, 0); });
  EXPECT_EQ(LARG(), 26);
  EXPECT_EQ(HAUT(), 45);
  EXPECT_EQ(GETFONTTAILLE(), 0);
  Record([](platform::Hdc dc) { EXPFORMTAILLETYPCOL(dc, "a \\x\\ b", 0, 0, 4, 0, 0); });
  EXPECT_EQ(LARG(), 8);
}

TEST_F(MixedTextDrawing, FramesAndPanesHalfACellAround) {
  // Ten plain characters at column 2, row 3: x from 12 to 100, y from 37.5 to 67.5.
  Recording r = Record([](platform::Hdc dc) { EXPFORMCADRE(dc, "0123456789", 2, 3, 4); });
  EXPECT_THAT(Appels(r, "rect"), ElementsAre("rect 12,38,100,68"));
  EXPECT_THAT(r.calls, Contains("pen 0 1 FF0000"));
  // An empty pane fills one cell by one line centred on the corner point.
  r = Record([](platform::Hdc dc) { EXPFORMPAVE(dc, "", 2, 3, 14); });
  EXPECT_THAT(Appels(r, "rect"), ElementsAre("rect 12,38,20,53"));
  // A fraction rises above the row: the frame follows the measure.
  r = Record([](platform::Hdc dc) { EXPFORMROUNDCADRE(dc, "\\a/b\\", 2, 3, 4); });
  EXPECT_THAT(Appels(r, "roundrect"), ElementsAre(::testing::StartsWith("roundrect 12,29,36,78")));
  // Pane, text, frame, in that order.
  r = Record([](platform::Hdc dc) { EXPFORMCADREPAVE(dc, "ab", 2, 3, 1, 14); });
  std::vector<std::string> ordre;
  for (const std::string& c : r.calls)
    if (c.starts_with("rect ") || c.starts_with("text ")) ordre.push_back(c.substr(0, 4));
  EXPECT_THAT(ordre, ElementsAre("rect", "text", "text", "rect"));
}

// Every mixed text drawn inside its frame: the measure covers the drawing.
TEST_F(MixedTextDrawing, FrameHoldsEveryLine) {
  for (const char* texte : {"Aire : \\x^2\\ cm", "\\sigma(k=1,n,k)\\\r\\integrale(0,1,f,x)\\",
                            "ligne\r\\1/(1+1/x)\\ et \\sqrt(a/b)\\\rfin", "\\(a\\ mauvaise",
                            "\\lim(x,0,f)\\ \\vecteur(A,B)\\"}) {
    const Recording r = Record([&](platform::Hdc dc) { EXPFORMCADRE(dc, texte, 3, 4, 4); });
    const auto rect = Appels(r, "rect");
    ASSERT_EQ(rect.size(), 1u);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(rect[0].c_str(), "rect %d,%d,%d,%d", &x1, &y1, &x2, &y2), 4);
    for (const auto& c : r.chars) {
      EXPECT_GE(c.x, x1 + 4) << texte << " " << c.c;
      EXPECT_LE(c.x + 8, x2 - 4 + 2) << texte << " " << c.c;
      EXPECT_GE(c.y, y1 + 7 - 2) << texte << " " << c.c;
      EXPECT_LE(c.y + 15, y2 - 7 + 1) << texte << " " << c.c;
    }
  }
}

}  // namespace
}  // namespace scribano
