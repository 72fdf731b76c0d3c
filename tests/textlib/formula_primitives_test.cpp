#include "formula_primitives.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formula_drawing.h"
#include "platform/cp1252.h"
#include "recorded_calls.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::Record;
using testing::Recording;

class Primitives : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePoliceEtCouleur(); }  // size 0: 8 by 15
  void TearDown() override { InitialisePoliceEtCouleur(); }
};

std::vector<std::string> Dessin(const Recording& r) {
  std::vector<std::string> d;
  for (const std::string& c : r.calls)
    if (c.starts_with("text ") || c.starts_with("lineto ") || c.starts_with("polyline "))
      d.push_back(c);
  return d;
}

// Runs a primitive on a node of the given box at column 10 of row 2.
Recording SurNoeud(double haut, double bas, double largeur,
                   const std::function<void(TTraceNoeud&)>& trace) {
  TCalcNode n;
  n.x = 10;
  n.y = 0;
  n.largeur = largeur;
  n.hauteurHaut = haut;
  n.hauteurBas = bas;
  TCalcContext contexte;
  return Record([&](platform::Hdc dc) {
    TTraceNoeud t;
    t.contexte = dc;
    t.calcul = &contexte;
    t.rangee = 2;
    t.noeud = &n;
    t.yLigne = 30;
    trace(t);
  });
}

TEST_F(Primitives, ParenthesesAreTextUpToOnePointTwoLines) {
  auto deux = [](TTraceNoeud& t) {
    OuvreParenthese(t);
    FermeParenthese(t);
  };
  EXPECT_THAT(Dessin(SurNoeud(-0.1, 1.1, 4, deux)), ElementsAre("text 80,30 (", "text 104,30 )"));
  // 1.25 lines: polylines spanning the node's box.
  EXPECT_THAT(Dessin(SurNoeud(-0.125, 1.125, 4, deux)),
              ElementsAre("polyline 86,28 84,32 83,36 83,39 84,43 86,47",
                          "polyline 106,28 108,32 109,36 109,39 108,43 106,47"));
}

TEST_F(Primitives, LettersOfArrangementsAreTextUpToTwoPointOneLines) {
  EXPECT_THAT(Dessin(SurNoeud(-0.5, 1.6, 2, DessineSymboleA)), ElementsAre("text 80,30 A"));
  EXPECT_THAT(Dessin(SurNoeud(-0.5, 1.65, 2, DessineSymboleC)),
              ElementsAre(::testing::StartsWith("polyline 87,32 86,29 82,29 80,35")));
  const Recording a = SurNoeud(-0.5, 1.65, 2, DessineSymboleA);
  EXPECT_THAT(Dessin(a), ElementsAre("lineto 84,29", "lineto 88,48", "lineto 86,42"));
}

TEST_F(Primitives, SignsAndTheirExactGeometry) {
  // The sum's serifs are one pixel long at both right ends.
  Recording r = SurNoeud(0, 1, 2, [](TTraceNoeud& t) { DessineSigneSomme(t, 100, 50, 30); });
  EXPECT_THAT(Dessin(r), ElementsAre("polyline 116,51 116,50 100,50 112,65 100,80 116,80 116,79"));
  // The integral's hooks stand 0.2 cell (1.6 pixels) from its ends, whatever its height.
  r = SurNoeud(0, 1, 2, [](TTraceNoeud& t) { DessineSigneIntegrale(t, 100, 50, 60); });
  EXPECT_THAT(Dessin(r), ElementsAre("polyline 110,52 108,50 106,50 105,52 105,108 103,110 102,110 100,108"));
  // The product: a bar and two legs.
  r = SurNoeud(0, 1, 2, [](TTraceNoeud& t) { DessineSigneProduit(t, 100, 50, 20); });
  EXPECT_THAT(Dessin(r), ElementsAre("lineto 116,50", "lineto 104,70", "lineto 112,70"));
  // The arrow's head points to the right.
  r = SurNoeud(0, 1, 2, [](TTraceNoeud& t) { DessineFleche(t, 100, 50, 120, 50); });
  EXPECT_THAT(r.calls, Contains("moveto 117,48"));
  EXPECT_THAT(r.calls, Contains("moveto 117,52"));
  // The hat rises half a line over the middle.
  r = SurNoeud(0, 1, 2, [](TTraceNoeud& t) { DessineChapeau(t, 100, 50, 16); });
  EXPECT_THAT(Dessin(r), ElementsAre("lineto 108,43", "lineto 108,43"));
}

TEST_F(Primitives, NamesIndexesPrimesAndSymbols) {
  struct Cas {
    const char* nom;
    std::vector<std::string> dessin;
  };
  for (const Cas& cas : std::vector<Cas>{
           {"pi", {"text 100,48 p"}},
           {"Pi", {"text 100,48 p"}},
           {"PI", {"text 100,48 p"}},
           {"x", {"text 100,50 x"}},
           {"x12", {"text 100,50 x", "text 108,58 1", "text 116,58 2"}},
           {"a'", {"text 100,50 a", "text 108,50 '"}},
           {"a'1", {"text 100,50 a", "text 108,50 '", "text 108,58 1"}},
           {"~a2", {"text 100,48 a", "text 108,58 2"}},
           {"\xF9" "aire" "\xFA", {"text 100,50 a", "text 108,50 i", "text 116,50 r",
                                   "text 124,50 e"}},
       }) {
    const Recording r =
        SurNoeud(0, 1, 1, [&](TTraceNoeud& t) { DessineNomVariable(t, cas.nom, 100, 50); });
    EXPECT_EQ(Dessin(r), cas.dessin) << cas.nom;
  }
  // A couple: A with the index B, and C two cells to the right of A.
  const Recording c = SurNoeud(0, 1, 1, [](TTraceNoeud& t) { DessineCouple(t, "AB,C", 100, 50); });
  EXPECT_THAT(Dessin(c), ElementsAre("text 100,50 A", "text 108,58 B", "text 116,50 C"));
}

TEST_F(Primitives, OperatorTexts) {
  EXPECT_EQ(TexteOperateur(0xD7), "\xD7");
  EXPECT_EQ(TexteOperateur(0x95), "\x95");
  EXPECT_EQ(TexteOperateur('+'), "+");
  EXPECT_EQ(TexteOperateur(0xF2), "~\263");
  EXPECT_EQ(TexteOperateur(0xF3), "~\243");
  EXPECT_EQ(TexteOperateur(0xF7), "~\271");
  EXPECT_EQ(TexteOperateur(0xFB), "~\331");
  EXPECT_EQ(TexteOperateur(0xF4), "et");
  EXPECT_EQ(TexteOperateur('#'), "#");  // an unlisted code draws its own character
}

// Formulas whose marks must stay inside the parentheses the layout shows.
TEST_F(Primitives, MarksInsideParentheses) {
  auto formule = [](const char* f) {
    return Record([&](platform::Hdc dc) {
      double d = 0;
      DessineFormule(dc, f, 10, 2, 0, 0, 1, 0, d);
    });
  };
  // The overline of bar(z)^2 spans the argument only, inside the parentheses.
  Recording r = formule("bar(z)^2");
  EXPECT_THAT(r.calls, Contains("moveto 88,29"));
  EXPECT_THAT(r.calls, Contains("lineto 96,29"));
  // The angle raised to a power: its hat over the two names and the comma only.
  r = formule("angle(A,B)^2");
  EXPECT_THAT(r.calls, Contains("moveto 88,29"));
  EXPECT_THAT(r.calls, Contains("moveto 112,29"));
  EXPECT_THAT(r.calls, Contains("lineto 100,22"));
  // A limit in parentheses keeps "lim" centred over the variable, the arrow and the value.
  r = formule("lim(x,0,f)^2");
  EXPECT_THAT(Dessin(r), Contains("text 90,30 l"));
}

}  // namespace
}  // namespace scribano
