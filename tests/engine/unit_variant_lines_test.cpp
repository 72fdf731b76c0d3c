// Object lines written with a length unit: each construction whose template has a unit
// variant reads its line into an object holding that unit, and the figure writes back the
// text it read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "language/object_phrases.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"
#include "view_figure_fixture.h"

namespace trigonel {
namespace {

// Points, a length unit U of two Uxyz, a pilot M with a point I it moves, a command and a
// polyhedron; the line under test follows.
constexpr std::string_view kDebut =
    "Figure Orbivale\r\n"
    "A point libre dans l'espace\r\n"
    "Objet libre A, paramètres: 1, 0, 0\r\n"
    "B point libre dans l'espace\r\n"
    "Objet libre B, paramètres: 0, 2, 0\r\n"
    "C point libre dans l'espace\r\n"
    "Objet libre C, paramètres: 0, 0, 3\r\n"
    "U unité de longueur (vecteur unitaire 2*vec(i))\r\n"
    "M point libre sur le segment [AB]\r\n"
    "Objet libre M, paramètre: 0.5\r\n"
    "I milieu du segment [MC]\r\n"
    "c (touche R) rotation relative d'angle 10 (degré) dirigée par vec(i)\r\n"
    "P6 prisme régulier d'axe ox, hauteur 1, base de sommet A à 4 côtés (unité de longueur Uxyz)\r\n";

// One line under test and what it must give. The texts are kept in UTF-8 and converted to code
// page 1252 where they meet the engine's text.
struct Ligne {
  // Expected construction number; the expected genre is derived from it through
  // LitGenreConstruction.
  unsigned code;
  // The bare object name, which can differ from the start of the line: "vec(w94) = vec(i)/AB"
  // declares w94. It is compared without conversion, so it must stay ASCII.
  std::string_view nom;
  // Both the input and the expected output, so it has to be spelled exactly as the engine writes
  // the phrase, spaces and parentheses included.
  std::string_view ligne;
};

// Runs a line behind the common opening kDebut, finds the object it made by name, then compares
// its entry and the written text with the line. The tables below lean on the objects of kDebut,
// such as U, C or P6, so a change there can alter their expected values.
class LignesAvecUnite : public test::TestAvecFigureVue {
 protected:
  // The conversion comes after the joining, so that the accents of the opening and of the line are
  // both turned into code page 1252.
  static std::string Texte(std::string_view ligne) {
    return platform::Utf8ToCp1252(std::string(kDebut) + std::string(ligne) + "\r\nFin de la figure");
  }
  // Object numbers start at 1, which leaves 0 free to mean "not found". The first match wins, so a
  // name has to be unique in the figure.
  TNumeroObjet Cherche(std::string_view nom) const {
    for (unsigned n = 1; n <= f->nbObjets; ++n)
      if (LitNomObjet(static_cast<TNumeroObjet>(n), *f) == nom) return static_cast<TNumeroObjet>(n);
    return 0;
  }
  // A failed write gives an empty string, which the search for the line in VerifieLigne then
  // reports.
  static std::string Ecrit(TFigure* figure) {
    auto tampon = std::make_unique<TTexteFigure>();
    return REMPLITTEXTEFIGURE(figure, *tampon) ? std::string(tampon->data()) : std::string();
  }
  // The line runs at level 1 without a box; its object has the construction, the unit and
  // the line as its phrase; the figure's text reads back to itself.
  void VerifieLigne(const Ligne& l, bool avecUnite) {
    // An ASSERT in here ends only this method, not the test that called it; the trace tells which
    // line failed.
    SCOPED_TRACE(l.ligne);
    // Boxes left by an earlier step would otherwise be counted against this line.
    platform::headless::ClearMessageBoxes();
    ASSERT_EQ(EXECUTETEXTEFIGURE(f, Texte(l.ligne).c_str(), 1), 0);
    EXPECT_TRUE(platform::headless::MessageBoxes().empty());
    const TNumeroObjet n = Cherche(l.nom);
    ASSERT_NE(n, 0);
    const TObjectEntry& e = f->EntreesObjets[n];
    EXPECT_EQ(e.construction, l.code);
    EXPECT_EQ(e.genre, LitGenreConstruction(l.code));
    // An object without a unit holds 0 here, the number that no object bears.
    EXPECT_EQ(e.unite, avecUnite ? Cherche("U") : 0);
    EXPECT_EQ(EcritPhraseObjet(*f, n), platform::Utf8ToCp1252(l.ligne));

    // The text is written from the objects, then read into a second, new figure. Writing that one
    // must give the same text, so nothing is lost or altered on the way.
    const std::string premier = Ecrit(f);
    EXPECT_NE(premier.find(platform::Utf8ToCp1252(l.ligne)), std::string::npos);
    std::string vide;
    TFigure* g = CREEFIGUREVUSANSFENETRE(vide);
    // The text is already in code page 1252 and complete, so it does not go through Texte. EXPECT
    // rather than ASSERT lets the method reach the destruction of the second figure even when the
    // reading fails.
    EXPECT_EQ(EXECUTETEXTEFIGURE(g, premier.c_str(), 1), 0);
    EXPECT_EQ(Ecrit(g), premier);
    DETRUITFIGUREVU(g);
  }
};

// A sequence line, its first index and first terms, and one term of it: with a unit the
// distances count in U, so AB = sqrt(5) / 2 and AC = sqrt(10) / 2.
struct Suite {
  Ligne ligne;
  bool avecUnite;
  // Only the terms the construction has are compared: none for 149, one for 150, two for 151. The
  // others stay 0 and are ignored.
  double premierIndice, premiers[2];
  unsigned indice;
  double terme;
};

// With the unit, w(1)=2 and each step adds sqrt(5)/2, so w(3)=2+sqrt(5): the first term itself is
// not divided by the unit. Likewise s(0)=1 and s(1)=3 give s(2)=3+1*sqrt(10)/2.
const Suite kSuites[] = {
    {{149, "u", "u suite définie à partir de 0 par u(n)=n^2"}, false, 0, {}, 3, 9},
    {{149, "u", "u suite définie à partir de 0 par u(n)=n*dist(A,B) (unité de longueur U)"},
     true, 0, {}, 3, 3 * std::sqrt(5.0) / 2},
    {{150, "w", "w suite définie à partir de 1 par w(n)=w(n-1)+3 et le premier terme 2"}, false, 1, {2}, 3, 8},
    {{150, "w",
      "w suite définie à partir de 1 par w(n)=w(n-1)+dist(A,B) et le premier terme 2 (unité de longueur U)"},
     true, 1, {2}, 3, 2 + std::sqrt(5.0)},
    {{151, "s", "s suite définie à partir de 0 par s(n)=s(n-1)+s(n-2) et les premiers termes 1 et 1"},
     false, 0, {1, 1}, 2, 2},
    {{151, "s",
      "s suite définie à partir de 0 par s(n)=s(n-1)+s(n-2)*dist(A,C) et les premiers termes 1 et 3 "
      "(unité de longueur U)"},
     true, 0, {1, 3}, 2, 3 + std::sqrt(10.0) / 2},
};

TEST_F(LignesAvecUnite, SequencesWithAndWithoutUnitReadAndWriteBack) {
  for (const Suite& s : kSuites) {
    const Ligne& l = s.ligne;
    VerifieLigne(l, s.avecUnite);
    const TNumeroObjet n = Cherche(l.nom);
    // VerifieLigne returns nothing and may have stopped early, so the object is looked up and
    // checked again before its values are read.
    ASSERT_NE(n, 0);
    EXPECT_EQ(LitReelObjet(1, n, *f), s.premierIndice);
    // Real 1 holds the first index for the three constructions; real 6 holds the first term from
    // 150 on, and real 7 the second term for 151 alone.
    if (l.code >= 150) {
      EXPECT_EQ(LitReelObjet(6, n, *f), s.premiers[0]);
    }
    if (l.code == 151) {
      EXPECT_EQ(LitReelObjet(7, n, *f), s.premiers[1]);
    }
    double valeur = 0;
    std::uint16_t erreur = 0;
    // Evaluates a term by its written form, "u(3)" for the first row, so the name and the
    // recurrence are exercised together.
    CALCULVALEURDONNEE(f, std::string(l.nom) + "(" + std::to_string(s.indice) + ")", 1, valeur, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_NEAR(valeur, s.terme, 1e-9);
    // The rows reuse the names u, w and s, so each starts from a new fixture. Ending on SetUp
    // leaves one standing for the TearDown that the framework runs after the test.
    TearDown();
    SetUp();
  }
}

// The unit slot is no name: a sequence's own name is still checked, with or without it.
TEST_F(LignesAvecUnite, SequenceNameIsCheckedBeforeTheUnit) {
  // "uu" breaks the limit of one character and "n" is the index of the sequence; the last line
  // repeats the first fault without a unit.
  const std::string_view lignes[] = {
      "uu suite définie à partir de 0 par uu(n)=n*AB (unité de longueur U)",
      "n suite définie à partir de 0 par n(n)=AB (unité de longueur U)",
      "uu suite définie à partir de 0 par uu(n)=n^2",
  };
  for (std::string_view ligne : lignes) {
    SCOPED_TRACE(ligne);
    platform::headless::ClearMessageBoxes();
    EXPECT_EQ(EXECUTETEXTEFIGURE(f, Texte(ligne).c_str(), 1), 14);
    // Stops before the first box is read when there is none.
    ASSERT_FALSE(platform::headless::MessageBoxes().empty());
    EXPECT_EQ(platform::headless::MessageBoxes()[0].text,
              platform::Utf8ToCp1252("Le nom d'une suite est limité\nà 1 caractère autre que n."));
    TearDown();
    SetUp();
  }
}

// One line with a unit per construction whose template has the unit variant.
const Ligne kVariantes[] = {
    {3, "M3", "M3 point de coordonnées (AB,1,2) dans le repère Rxyz (unité de longueur U)"},
    {9, "M9", "M9 point de coordonnées (AB,1) dans le repère oxy (unité de longueur U)"},
    {10, "M10", "M10 point d'abscisse AB dans le repère ox (unité de longueur U)"},
    {12, "G", "G courbe définie par Y=X*AB, X décrivant [0,1] (50 points, repère oxy) (unité de longueur U)"},
    {24, "M24", "M24 barycentre de (A,1) (B,AB) (unité de longueur U)"},
    {25, "c25", "c25 (touche W) répéter 3 fois: c (délai AB*100 ms) (unité de longueur U)"},
    {26, "G26",
     "G26 courbe paramétrée par X=q*AB, Y=q, Z=0, q décrivant [0,1] (50 points, repère Rxyz) "
     "(unité de longueur U)"},
    {27, "M27", "M27 image de A par la translation de vecteur AB*vec(i) (unité de longueur U)"},
    {30, "M30", "M30 image de A par l'homothétie de centre B et de rapport AB (unité de longueur U)"},
    {33, "M33", "M33 image de A par la rotation d'axe ox et d'angle AB (degré) (unité de longueur U)"},
    {44, "d44", "d44 droite passant par A et de vecteur directeur AB*vec(i) (unité de longueur U)"},
    {45, "c45", "c45 (touche X) rotation absolue d'angle AB (degré) dirigée par (1,0,0) (unité de longueur U)"},
    {58, "L58", "L58 lieu du point I, pilote M (AB*20 points) (unité de longueur U)"},
    {61, "P61", "P61 plan d'équation X+Y=AB dans le repère Rxyz (unité de longueur U)"},
    {64, "T64", "T64 translation de vecteur AB*vec(i) (unité de longueur U)"},
    {67, "T67", "T67 rotation d'axe ox et d'angle AB (degré) (unité de longueur U)"},
    {69, "T69", "T69 homothétie de centre A et de rapport AB (unité de longueur U)"},
    {74, "k74", "k74 entier libre de [0,AB] (unité de longueur U)"},
    {75, "r75", "r75 réel libre de [0,AB] (unité de longueur U)"},
    {87, "x87", "x87 abscisse du vecteur AB*vec(i) (repère Rxyz) (unité de longueur U)"},
    {88, "y88", "y88 ordonnée du vecteur AB*vec(i) (repère Rxyz) (unité de longueur U)"},
    {89, "z89", "z89 = AB+1 (unité de longueur U)"},
    {90, "f90", "f90 fonction:x|->x*AB (unité de longueur U)"},
    {91, "P91", "P91 plan muni du repère (A,AB*vec(i),vec(j)) (unité de longueur U)"},
    {92, "R92", "R92 repère (A,AB*vec(i),vec(j),vec(k)) (unité de longueur U)"},
    {93, "U93", "U93 unité de longueur (vecteur unitaire AB*vec(i)) (unité de longueur U)"},
    {94, "w94", "vec(w94) = vec(i)/AB (unité de longueur U)"},
    {95, "w95", "vec(w95) (AB,1,0) (repère Rxyz) (unité de longueur U)"},
    {99, "c99", "c99 (touche Y) rotation relative d'angle AB (degré) dirigée par vec(i) (unité de longueur U)"},
    {111, "d111", "d111 droite munie du repère (A,AB*vec(i)) graduation 1 sur [0,1] (unité de longueur U)"},
    {121, "N121", "N121 patron du polyèdre P6, coefficient d'ouverture AB/10 (unité de longueur U)"},
    {149, "u", "u suite définie à partir de 0 par u(n)=n*AB (unité de longueur U)"},
    {150, "w", "w suite définie à partir de 1 par w(n)=w(n-1)+AB et le premier terme 2 (unité de longueur U)"},
    {151, "s",
     "s suite définie à partir de 0 par s(n)=s(n-1)+AB et les premiers termes 1 et 1 (unité de longueur U)"},
    {190, "c190", "c190 (touche Z) projection oblique de paramètres AB/10, 0.5 (unité de longueur U)"},
    {208, "G208", "G208 polygone régulier d'axe ox, de sommet B, à 4+0*AB côtés (unité de longueur U)"},
};

TEST_F(LignesAvecUnite, EveryUnitVariantReadsItsUnitAndWritesBack) {
  std::set<unsigned> couverts;
  for (const Ligne& l : kVariantes) {
    // Recorded before the check, so a line that fails is not also reported as missing below.
    couverts.insert(l.code);
    VerifieLigne(l, true);
    TearDown();
    SetUp();
  }
  // The catalogue decides what must be covered: a construction up to 210 that gains a unit variant
  // fails here until kVariantes has a line for it. A higher number needs a higher bound.
  for (unsigned code = 1; code <= 210; ++code)
    if (AProprieteConstruction(code, kVarianteUnite)) {
      EXPECT_TRUE(couverts.count(code)) << code;
    }
}

// The free numbers of an interval write their interval, with or without a unit.
TEST_F(LignesAvecUnite, FreeNumbersInAnIntervalWriteTheirInterval) {
  // The forms with a unit are in kVariantes. Here the real interval also takes a negative and a
  // decimal bound through the round trip.
  for (const Ligne& l : {Ligne{74, "k1", "k1 entier libre de [0,5]"}, Ligne{75, "r1", "r1 réel libre de [-1,2.5]"}}) {
    VerifieLigne(l, false);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace trigonel
