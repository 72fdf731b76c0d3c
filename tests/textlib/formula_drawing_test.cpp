#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "formula_drawing.h"
#include "formula_primitives.h"
#include "platform/cp1252.h"
#include "recorded_calls.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::Record;
using testing::Recording;

class FormulaDrawing : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePoliceEtCouleur(); }  // size 0: 8 by 15
  void TearDown() override { InitialisePoliceEtCouleur(); }
};

// The calls that draw: texts, moves, lines, polylines, rectangles.
std::vector<std::string> Dessin(const Recording& r) {
  std::vector<std::string> d;
  for (const std::string& c : r.calls)
    if (c.starts_with("text ") || c.starts_with("lineto ") || c.starts_with("moveto ") ||
        c.starts_with("polyline ") || c.starts_with("rect ") || c.starts_with("roundrect "))
      d.push_back(c);
  return d;
}

std::vector<std::string> Textes(const Recording& r) {
  std::vector<std::string> d;
  for (const std::string& c : r.calls)
    if (c.starts_with("text ")) d.push_back(c);
  return d;
}

Recording Formule(std::string_view utf8, double colonne = 10, double rangee = 2) {
  return Record([&](platform::Hdc dc) {
    double decalage = 0;
    DessineFormule(dc, platform::Utf8ToCp1252(utf8), colonne, rangee, 0, 0, 1, 0, decalage);
  });
}

TEST_F(FormulaDrawing, FractionBarAndCentredParts) {
  // a/b at column 10, row 0: the bar from cell 10.5 to 11.5 at 0.6 line; a and b centred.
  const Recording r = Formule("a/b", 10, 0);
  EXPECT_THAT(Dessin(r), ::testing::ElementsAre("moveto 80,0", "moveto 84,9", "lineto 92,9",
                                                "moveto 84,-9", "text 84,-9 a", "moveto 84,10",
                                                "text 84,10 b", "moveto 96,0"));
  // In parentheses (as a power's base) the bar spans the cells between them.
  const Recording p = Formule("(a/b)^2", 10, 0);
  EXPECT_THAT(Dessin(p), Contains("lineto 104,9"));
  EXPECT_THAT(Dessin(p), Contains("moveto 88,9"));
}

TEST_F(FormulaDrawing, NodesDrawTheirOwnStrokesAndTexts) {
  struct Cas {
    const char* source;
    std::vector<std::string> attendus;  // calls that must be there, in any order
  };
  for (const Cas& cas : std::vector<Cas>{
           // Operators one cell after their left operand, 0.1 cell apart.
           {"a+b", {"text 80,30 a", "text 89,30 +", "text 98,30 b"}},
           {"2*3", {"text 80,30 2", "text 89,30 \xD7", "text 98,30 3"}},
           {"2x", {"text 80,30 2", "text 89,30 x"}},
           {"a<=b", {"text 90,28 \xA3"}},
           // The exponent half a line up, the index half a line down.
           {"x^2", {"text 80,30 x", "text 88,23 2"}},
           {"x_1", {"text 88,38 1"}},
           // Text parentheses for a node of one line; the number keeps its own.
           {"(a+b)*c", {"text 80,30 (", "text 88,30 a", "text 114,30 )", "text 122,30 c"}},
           {"(2)^2", {"text 80,30 (", "text 88,30 2", "text 96,30 )", "text 104,22 2"}},
           // A square root: down to the bottom, up to the top, along over the argument.
           {"sqrt(x)", {"moveto 80,30", "lineto 83,45", "lineto 85,30", "lineto 93,30",
                        "text 86,30 x"}},
           // Absolute value bars from the top to the bottom of the node.
           {"abs(x)", {"moveto 84,28", "lineto 84,47", "moveto 98,28", "lineto 98,47"}},
           // Functions: the name, then the argument after it.
           {"cos(x)", {"text 80,30 c", "text 96,30 s", "text 105,30 x"}},
           {"cos(x)*2", {"text 80,30 (", "text 88,30 c", "text 113,30 x", "text 121,30 )",
                         "text 130,30 2"}},
           // Names: pi, an index, a prime, guillemets.
           {"pi", {"text 80,28 p"}},
           {"x12;s:x12", {"text 80,30 x", "text 88,38 1", "text 96,38 2"}},
           {"\xc2\xab" "aire" "\xc2\xbb", {"text 80,30 a", "text 104,30 e"}},
           // Sums: the sign between the bounds.
           {"sigma(k=1,n,k)", {"polyline 102,29 102,28 86,28 98,37 86,45 102,45 102,44",
                               "text 80,49 k", "text 90,11 n", "text 110,30 k"}},
           // A limit: the word centred over the variable, the arrow, the value.
           {"lim(x,0,f)", {"text 82,30 l", "text 88,39 \xAE", "text 80,41 x", "text 100,41 0"}},
           // An integral: the sign from the upper bound down, the letter d before the variable.
           {"integrale(0,1,f,x)",
            {"polyline 90,9 88,8 86,8 85,9 85,58 83,60 82,60 80,58", "text 92,8 1",
             "text 88,53 0", "text 100,30 d", "text 108,30 x"}},
           // Arrangements: the letter, the lower and upper indexes.
           {"anp(n,p)", {"text 80,30 A", "text 88,38 n", "text 88,23 p"}},
           // A named vector: the arrow along the top of its line.
           {"vecteur(u)", {"moveto 80,30", "lineto 88,30", "moveto 85,28", "lineto 88,30"}},
           {"vecteur(A,B)", {"text 80,30 A", "text 88,30 B"}},
       }) {
    const Recording r = Formule(cas.source);
    for (const std::string& a : cas.attendus)
      EXPECT_THAT(Dessin(r), Contains(a)) << cas.source;
  }
}

TEST_F(FormulaDrawing, EmptyPartsDrawNothing) {
  // An integral with an empty variable draws no letter d; an absent bound nothing at all.
  const Recording r = Formule("integrale(0,1,f,)");
  EXPECT_THAT(Textes(r), Not(Contains(HasSubstr(" d"))));
  const Recording s = Formule("sigma(k,,k)");
  EXPECT_EQ(Textes(s).size(), 2u);
  // The empty integral is one sign that stays within its measured box.
  const Recording e = Formule("integrale(,,,)", 10, 0);
  EXPECT_THAT(Dessin(e), Contains("polyline 90,-13 88,-15 86,-15 85,-13 85,21 83,23 82,23 80,21"));
}

TEST_F(FormulaDrawing, SelectsTheFormulaToolsAndPutsTheStateBack) {
  SETFONTTAILLEETTYPE(0, 0);
  const Recording r = Record([](platform::Hdc dc) {
    SETTEXTECOUL(dc, 0);
    double decalage = 3;
    DessineFormule(dc, "x^2", 10, 2, 4, 2, 4, 0, decalage);
    // The offset grows by the formula's width; the cell is that of its size.
    EXPECT_DOUBLE_EQ(decalage, 5);
    EXPECT_EQ(LARG(), 26);
    EXPECT_EQ(HAUT(), 45);
    EXPECT_EQ(GETFONTTAILLE(), 0);
    EXPECT_EQ(GETFONTTYPE(), 0);
    EXPECT_EQ(COULEURTEXTE(), 0);
  });
  // A red pen of width 1 and the red text colour; the pen is deleted at the end.
  EXPECT_THAT(r.calls, Contains("pen 0 1 FF0000"));
  EXPECT_THAT(r.calls, Contains("textcolor FF0000"));
  EXPECT_THAT(r.calls, Contains("delete pen 0 1 FF0000"));
  EXPECT_THAT(r.calls, Contains("font Arial 55x16 700"));
  EXPECT_EQ(r.fontsCreated, r.fontsDeleted + 1);
  // The position is left after the formula, on its row: (10 + 5) cells of 26, row 2 of 45.
  EXPECT_EQ(Dessin(r).back(), "moveto 390,90");
}

TEST_F(FormulaDrawing, BadFormulasAreDrawnAsPlainText) {
  struct Cas {
    std::string source;
    std::string montre;  // the characters drawn, in order
    double largeur;
  };
  for (const Cas& cas : std::vector<Cas>{
           {"(a;f:g", "(a", 2},            // unbalanced, declarations not drawn
           {"a^b^c", "a^b^c", 5},          // refused chain
           {"cos(vecteur(u))", "cos(vecteur(u))", 15},
           {"x+y;s:x", "x+y", 3},          // an undeclared letter
           {"$4rouge", "rouge", 7},        // its codes act as mark-up, counted as stored
           {"", "", 0},
           {"1234567890123456", "1234567890123456", 16},  // a number too long
           {std::string(300, 'x'), std::string(255, 'x'), 255},  // cut as stored
       }) {
    double decalage = 1;
    const Recording r = Record([&](platform::Hdc dc) {
      SETTEXTECOUL(dc, 0);
      DessineFormule(dc, cas.source, 10, 2, 0, 2, 1, 0, decalage);
    });
    std::string montre;
    for (const auto& c : r.chars) montre += c.c;
    EXPECT_EQ(montre, cas.montre) << cas.source.substr(0, 20);
    EXPECT_DOUBLE_EQ(decalage, 1 + cas.largeur) << cas.source.substr(0, 20);
    // Drawn in the surrounding text's colour and type (not the formula's bold blue), from
    // the column plus the offset.
    for (const auto& c : r.chars) {
      EXPECT_EQ(c.weight, 400) << cas.source;
      if (!cas.source.starts_with('$')) {
        EXPECT_EQ(testing::Hex(c.colour), "000000") << cas.source;
      }
    }
    if (!r.chars.empty()) {
      EXPECT_EQ(r.chars.front().x, 88) << cas.source;
    }
  }
}

TEST_F(FormulaDrawing, NeverFailsOnHostileTexts) {
  std::vector<std::string> textes = {std::string(255, '('), std::string(300, 'x'),
                                     std::string(254, '9'), "\\\\\\", "~", "~~~~", "\xF9", "a'''''''''",
                                     "sqrt(", "integrale(,,,", ";;;;", "vecteur(", "dist()",
                                     std::string("a\0b", 3)};
  std::string profond;
  for (int k = 0; k < 80; ++k) profond += "sqrt(";
  profond += "x";
  profond += std::string(80, ')');
  textes.push_back(profond);
  std::string fractions = "1";
  for (int k = 0; k < 25; ++k) fractions = "(" + fractions + ")/2";
  textes.push_back(fractions);
  for (const std::string& t : textes) {
    const Recording r = Record([&](platform::Hdc dc) {
      EXPFORM(dc, "\\" + t + "\\", 1, 1);
      double decalage = 0;
      DessineFormule(dc, t, 1, 1, 0, 0, 1, 0, decalage);
    });
    // Every font made is deleted (the system font selected last is not).
    EXPECT_EQ(r.fontsCreated, r.fontsDeleted + 1) << t.substr(0, 20);
  }
}

// ---- What the drawing covers agrees with the measure ----------------------------------

struct Boite {
  int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
  void Ajoute(int x, int y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
  }
};

// The box of every stroke and of every character cell drawn.
Boite Couverture(const Recording& r, int l, int h) {
  Boite b;
  for (const std::string& c : r.calls) {
    std::istringstream in(c);
    std::string mot;
    in >> mot;
    auto point = [&](const std::string& p) {
      const std::size_t v = p.find(',');
      return std::pair{std::stoi(p.substr(0, v)), std::stoi(p.substr(v + 1))};
    };
    if (mot == "lineto" || mot == "polyline") {
      std::string p;
      while (in >> p) {
        const auto [x, y] = point(p);
        b.Ajoute(x, y);
      }
    } else if (mot == "text") {
      std::string p;
      in >> p;
      const auto [x, y] = point(p);
      const std::string texte = c.substr(c.find(' ', 5) + 1);
      b.Ajoute(x, y);
      b.Ajoute(x + l * static_cast<int>(texte.size()), y + h);
    }
  }
  // Line ends: the point before a lineto counts too.
  for (std::size_t k = 0; k + 1 < r.calls.size(); ++k)
    if (r.calls[k].starts_with("moveto") && r.calls[k + 1].starts_with("lineto")) {
      std::istringstream in(r.calls[k]);
      std::string mot, p;
      in >> mot >> p;
      const std::size_t v = p.find(',');
      b.Ajoute(std::stoi(p.substr(0, v)), std::stoi(p.substr(v + 1)));
    }
  return b;
}

class CouvertureTest : public FormulaDrawing, public ::testing::WithParamInterface<const char*> {};

TEST_P(CouvertureTest, DrawingStaysWithinTheMeasuredExtent) {
  const std::string f = platform::Utf8ToCp1252(GetParam());
  std::int16_t haut = 0, bas = 0, largeur = 0;
  std::uint8_t ok = 0;
  ENCOMBREMENTG(f, haut, bas, largeur, ok);
  ASSERT_TRUE(ok) << GetParam();
  const int x0 = 80, y0 = 150;  // column 10, row 10
  const Recording r = Formule(GetParam(), 10, 10);
  const int l = LARG(), h = HAUT();
  const Boite b = Couverture(r, l, h);
  // Glyphs may pass the measure by a quarter of a cell (the integral's hook, the root's
  // bar); Symbol characters stand 2 pixels higher.
  EXPECT_GE(b.x1, x0 - 1) << GetParam();
  EXPECT_LE(b.x2, x0 + largeur + l / 4) << GetParam();
  EXPECT_GE(b.y1, y0 + haut - 2) << GetParam();
  EXPECT_LE(b.y2, y0 + bas + 1) << GetParam();
  // And the drawing fills it: no side of the measure is a cell or a line away from ink.
  EXPECT_LE(b.x1, x0 + l) << GetParam();
  EXPECT_GE(b.x2, x0 + largeur - l) << GetParam();
  EXPECT_LE(b.y1, y0 + haut + h) << GetParam();
  EXPECT_GE(b.y2, y0 + bas - h) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Formules, CouvertureTest,
    ::testing::Values("a/b", "x^2", "2*3", "(a+b)*c", "cos(x)*2", "(x^2)'", "f'", "integrale(,,,)",
                    "integrale(0,1,x^2,x)", "(a/b)/c", "1/(1+1/x)", "sqrt(x^2+1)",
                    "sqrt(a/b)", "root(3,x+1)", "sigma(k=1,n,k^2)", "sigma(k,,1/k)",
                    "prod(i=1,n,i)", "lim(x,0,sin(x)/x)", "abs(x-1)", "norm(vecteur(u))",
                    "cnp(n,p)", "anp(n,2)", "min(a,b)", "exp(-x^2/2)", "x_1+x_2",
                    "vecteur(A,B)+vecteur(u)", "vecteur(u)/2", "2vecteur(u)", "(a+b)^2",
                    "«aire»*r^2", "x12;s:x12", "bar(z)", "hat(x)", "angle(A,B)"));

}  // namespace
}  // namespace scribano
