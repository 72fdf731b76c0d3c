// The argument check of the answer tests: what each code reads from its names, the entries
// it stores, and the box of every refusal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answer_test_fixture.h"
#include "motion/test_arguments.h"

namespace trigonel::test {
namespace {

// One row of the table: a test code, the names typed by the user, and either the stored entries or
// the refusal expected. An empty boite marks an accepted row, so entrees is compared only then.
struct CasArguments {
  const char* nom;
  std::uint8_t code;
  std::string noms;                  // UTF-8
  std::vector<std::string> entrees;  // object names, "0" for none, "-" for 255
  std::string boite = "";            // "title: text" of the refusal, empty when accepted
};

// Besides the entries, the rows fix the order of the checks, which decides the box shown when a
// text has several faults. With code 10, "Z;B;c" complains about c, because the transformation at
// the end is read before the points. With code 30, "AB;CD;Z1" complains about the unknown line Z1
// and not about there being three lines.
const std::vector<CasArguments>& Cas() {
  // The number of entries per name depends on its kind. A point, circle, sphere or number takes
  // one; a line, half-line or segment takes two, either its two points or an object followed by 0;
  // a plane takes three, either its points or an object followed by two zeros. So "d;AB;(CD)"
  // under code 22 stores d, 0, A, B, C, D: six entries for three names.
  static const std::vector<CasArguments> cas = {
      {"ten points", 7, "A;B;C;D;E;F;G;H;K;M", {"A", "B", "C", "D", "E", "F", "G", "H", "K", "M"}},
      {"an invalid point is accepted", 7, "A;X", {"A", "X"}},
      {"an empty text is one empty point", 7, "", {}, "Test impossible: Il n'y a pas de point ."},
      {"a line name read as a point", 1, "d", {}, "Test impossible: Il n'y a pas de point d."},
      {"a point alone has no line", 1, "F", {}, "Test impossible: Il n'y a pas de droite F."},
      {"a line object", 1, "F;d", {"F", "d", "0"}},
      {"a line of two points in parentheses", 1, "F;(AB)", {"F", "A", "B"}},
      {"a line of two points", 1, "F;AB", {"F", "A", "B"}},
      {"a built-in axis as a line", 13, "V;oz", {"V", "oz", "0"}},
      {"an unknown line", 1, "F;Z9", {}, "Test impossible: Il n'y a pas de droite Z9."},
      {"a point as a line", 1, "F;A", {}, "Test impossible: Il n'y a pas de droite A."},
      {"a segment in brackets", 2, "F;[AB]", {"F", "A", "B"}},
      {"a segment of one point", 2, "F;AA", {}, "Test refusé: Le segment AA est réduit à un point."},
      {"a half-line", 3, "F;[AB)", {"F", "A", "B"}},
      {"a built-in axis as a half-line", 15, "F;ox", {"F", "ox", "0"}},
      {"an unknown half-line", 3, "F;Z", {}, "Test impossible: Il n'y a pas de demi-droite Z."},
      {"a circle", 4, "F;H;c", {"F", "H", "c"}},
      {"a sphere is no circle", 16, "F;S", {}, "Test impossible: Il n'y a pas de cercle S."},
      {"a circle is no arc", 5, "F;c", {}, "Test impossible: Il n'y a pas d'arc c."},
      {"pairs of points", 8, "A;B;A2;B", {"A", "B", "A2", "B"}},
      {"an odd count of pairs", 8, "A;B;C", {}, "Test impossible: Il faut un nombre pair de points."},
      {"a midpoint of four points", 9, "F;A;B;C", {}, "Test impossible: Il faut exactement trois points."},
      {"the negated midpoint of two", 20, "F;A", {}, "Test impossible: Il faut exactement trois points."},
      {"images by a transformation", 10, "A;C;B;D;t", {"A", "C", "B", "D", "t"}},
      {"one point and its transformation", 10, "A;t", {}, "Test impossible: Il faut un nombre pair de points."},
      {"an odd count of images", 10, "A;C;B;t", {}, "Test impossible: Il faut un nombre pair de points."},
      {"the transformation is read first", 10, "Z;B;c", {},
       "Test impossible: Il n'y a pas de transformation c."},
      {"a plane object", 11, "K;P1", {"K", "P1", "0", "0"}},
      {"a plane of three points", 21, "K;ABC", {"K", "A", "B", "C"}},
      {"a built-in plane", 11, "K;oxy", {"K", "oxy", "0", "0"}},
      {"two points are no plane", 11, "K;AB", {}, "Test impossible: Il n'y a pas de plan AB."},
      {"points on a sphere", 12, "F;S", {"F", "S"}},
      {"a circle is no sphere", 12, "F;c", {}, "Test impossible: Il n'y a pas de sphère c."},
      {"lines", 22, "d;AB;(CD)", {"d", "0", "A", "B", "C", "D"}},
      {"two secant lines", 30, "AB;AC", {"A", "B", "A", "C"}},
      {"three secant lines", 30, "AB;CD;AC", {}, "Test impossible: Il y a plus de deux droites."},
      {"the lines are read before their count", 30, "AB;CD;Z1", {},
       "Test impossible: Il n'y a pas de droite Z1."},
      {"half-lines", 25, "[AB);ox", {"A", "B", "ox", "0"}},
      {"segments", 26, "AB;[BA]", {"A", "B", "B", "A"}},
      {"a segment of one point compared", 26, "AB;AA", {},
       "TestRefusé: Le segment AA n'existe pas ou est réduit à un point"},
      {"lines and a plane", 27, "d;AB;P1", {"d", "0", "A", "B", "P1", "0", "0"}},
      {"a line cannot be the plane", 28, "d", {}, "Test impossible: Il n'y a pas de plan d."},
      {"planes", 36, "P1;ABC", {"P1", "0", "0", "A", "B", "C"}},
      {"circles", 41, "c;c2", {"c", "c2"}},
      {"circles and a plane", 42, "c;P1", {"c", "P1", "0", "0"}},
      {"circles and a sphere", 43, "c;S", {"c", "S"}},
      {"a sphere compared", 51, "S;c", {}, "Test impossible: Il n'y a pas de sphere c."},
      {"truncated cones", 52, "K1;K2", {"K1", "K2"}},
      {"a sphere is no truncated cone", 52, "K1;S", {}, "Test impossible: Il n'y a pas de tronc de cône S."},
      {"two polygons", 55, "T;Q4", {"T", "Q4"}},
      {"one polygon", 56, "T", {}, "Test impossible: Il faut exactement deux polygones convexes."},
      {"a circle is no polygon", 55, "T;c", {}, "Test impossible: Il n'y a pas de polygone c."},
      {"transformations", 59, "t;t2", {"t", "t2"}},
      {"a polygon is no transformation", 59, "t;T", {}, "Test impossible: Il n'y a pas de transformation T."},
      {"frames", 71, "Rxyz;Rp", {"Rxyz", "Rp"}},
      {"a plane is no frame", 71, "Rxyz;P1", {}, "Test impossible: Il n'y a pas de repère P1."},
      {"a number and a number object", 61, "3.5;s", {"-", "s"}},
      {"numbers with blanks", 62, " - 2 ; r", {"-", "r"}},
      {"an unknown number", 63, "1;w", {}, "Test impossible: Il n'y a pas de nombre w."},
      {"a point is no number", 61, "1;A", {}, "Test impossible: Il n'y a pas de nombre A."},
      {"one number", 61, "1", {}, "Test impossible: Il faut exactement deux nombres."},
      {"two numbers in order", 64, "1;2", {}, "Test impossible: Il faut exactement trois nombres."},
      {"a code without predicate reads nothing", 34, "whatever;Z;3x", {}},
  };
  return cas;
}

using ArgumentsDesTests = FigureDeReponses;

TEST_F(ArgumentsDesTests, StoreTheEntriesOrRefuseWithTheirBox) {
  for (const CasArguments& c : Cas()) {
    SCOPED_TRACE(std::string(c.nom) + ": code " + std::to_string(c.code) + " \"" + c.noms + "\"");
    // A new list for each row, so entries stored by the row before cannot make this one pass.
    TListeTest liste;
    const bool possible = VerifieArgumentsTest(*f, c.code, platform::Utf8ToCp1252(c.noms), liste);
    // Read once per row, straight after the check. The comparison below counts on getting just the
    // boxes of this row.
    const std::vector<std::string> boites = Boites();
    if (!c.boite.empty()) {
      EXPECT_FALSE(possible);
      // Comparing whole vectors also fails if a refusal shows a second box. What a refused list
      // holds is not checked.
      EXPECT_EQ(boites, std::vector<std::string>{c.boite});
      continue;
    }
    EXPECT_TRUE(possible);
    EXPECT_TRUE(boites.empty());
    // Stops here on a wrong count, since the loop below would otherwise compare entries that do
    // not match up.
    ASSERT_EQ(liste.nombre, c.entrees.size());
    for (std::size_t i = 0; i < c.entrees.size(); ++i) {
      const std::string& e = c.entrees[i];
      // Turns the table's notation into object numbers: "0" is the filler after an object that
      // stands for a line or plane, "-" is the mark left where a constant was typed, and the rest
      // are looked up by name.
      const TNumeroObjet attendu = e == "0" ? 0 : e == "-" ? kSansObjet : Numero(e);
      // The list counts from 1 while the row counts from 0.
      EXPECT_EQ(liste.objets[i + 1], attendu) << "entry " << i + 1;
    }
    // The entry after the last one must hold kSansObjet. That value can also stand inside the
    // list, as for the constant in "3.5;s", so the length has to be taken from nombre and not from
    // the first kSansObjet. For code 34, which stores nothing, this looks at entry 1.
    EXPECT_EQ(liste.objets[c.entrees.size() + 1], kSansObjet);
  }
}

// Ten names are the limit, and going over it is refused silently, unlike the refusals of the table
// above.
TEST_F(ArgumentsDesTests, ElevenNamesAreRefusedWithoutABox) {
  TListeTest liste;
  EXPECT_FALSE(VerifieArgumentsTest(*f, 7, "A;B;C;D;E;F;G;H;K;M;N", liste));
  // Code 34 accepts a text of unknown names in the table, yet twelve names are refused here: the
  // limit holds even for a code that reads none of them.
  EXPECT_FALSE(VerifieArgumentsTest(*f, 34, "A;B;C;D;E;F;G;H;K;M;N;P", liste));
  EXPECT_TRUE(Boites().empty());
  // The same refusal seen through the whole test: it is reported as not possible, still with no
  // box.
  EXPECT_EQ(Teste(7, "A;B;C;D;E;F;G;H;K;M;N").Possible, 0);
  EXPECT_TRUE(Boites().empty());
  // A trailing separator ends the list: ten names.
  EXPECT_TRUE(VerifieArgumentsTest(*f, 7, "A;B;C;D;E;F;G;H;K;M;", liste));
}

// Constants and objects share the same positions in two parallel arrays. A typed number fills
// constantes and leaves kSansObjet in objets; a number object does the reverse, with
// kSansConstante in constantes.
TEST_F(ArgumentsDesTests, NumberItemsAreConstantsOrNumberObjects) {
  TListeTest liste;
  ASSERT_TRUE(VerifieArgumentsTest(*f, 61, "3.5;s", liste));
  EXPECT_EQ(liste.constantes[1], 3.5);
  EXPECT_EQ(liste.constantes[2], kSansConstante);
  // Blanks are ignored even between the sign and the digits, and a constant may stand in
  // parentheses: " - 2 " reads as -2 and "(1e1)" as 10.
  ASSERT_TRUE(VerifieArgumentsTest(*f, 64, " - 2 ; (1e1) ;r", liste));
  EXPECT_EQ(liste.constantes[1], -2.0);
  EXPECT_EQ(liste.constantes[2], 10.0);
  EXPECT_EQ(liste.objets[3], Numero("r"));
  // Digits may be missing on one side of the point, and a plus sign or a signed exponent is
  // accepted.
  for (const char* texte : {"1.", ".5", "+3", "-0.25e-2"}) {
    Reel6 v = 0;
    EXPECT_TRUE(LitNombreDecimal(texte, v)) << texte;
  }
  // The whole text must be a decimal number, with at least one digit and a complete exponent.
  // "inf", "nan" and "0x10" are listed because the standard strtod would accept them.
  for (const char* texte : {"", ".", "e3", "1e", "1.2.3", "inf", "nan", "3x", "--1", "0x10"}) {
    Reel6 v = 0;
    EXPECT_FALSE(LitNombreDecimal(texte, v)) << texte;
  }
}

// Hidden solutions are objects whose access is forbidden to the user: a test still names them.
TEST_F(ArgumentsDesTests, ObjectsOfForbiddenAccessCanBeNamed) {
  // Both kinds of name are covered, the point B and the line d, since they are looked up as
  // different kinds of object.
  f->EntreesObjets[Numero("B")].EtatObjet |= etat::kAccesInterdit;
  f->EntreesObjets[Numero("d")].EtatObjet |= etat::kAccesInterdit;
  EXPECT_EQ(Teste(1, "F;B;d").Vrai, 1);
  EXPECT_EQ(resultat_->Possible, 1);
}

// The largest lists: nine lines and a plane take 21 entries, ten planes 30.
TEST_F(ArgumentsDesTests, TheLongestListsFitTheList) {
  TListeTest liste;
  ASSERT_TRUE(VerifieArgumentsTest(*f, 27, "AB;AC;AD;AE;BC;BD;BE;CD;CE;P1", liste));
  EXPECT_EQ(liste.nombre, 21);
  // Nine lines of two entries fill 1 to 18, so the plane starts at 19 and its two zeros take 20
  // and 21.
  EXPECT_EQ(liste.objets[19], Numero("P1"));
  EXPECT_EQ(liste.objets[20], 0);
  ASSERT_TRUE(VerifieArgumentsTest(*f, 37, "ABC;ABD;ABE;ACE;BCE;ABK;P1;P2;P3;oxy", liste));
  EXPECT_EQ(liste.nombre, 30);
  // Ten planes of three entries: the last one starts at 9 × 3 + 1 = 28, and entry 30 is its second
  // zero.
  EXPECT_EQ(liste.objets[28], Numero("oxy"));
  EXPECT_EQ(liste.objets[30], 0);
  // They also run through the predicates: AE is not in z = 0; ABE (y = 0) and P3 (x = 0)
  // are not parallel to the others.
  EXPECT_EQ(Teste(27, "AB;AC;AD;AE;BC;BD;BE;CD;CE;P1").Vrai, 0);
  // A true answer on a list of the same length shows that the 0 above comes from the figure and
  // not from the size of the list.
  EXPECT_EQ(Teste(27, "AB;AC;AD;BC;BD;CD;BK;CK;DK;P1").Vrai, 1);
  // Mixes the ways to name a line: an axis with and without parentheses, and the same two points
  // in both orders, as in AE and EA.
  EXPECT_EQ(Teste(29, "AE;oz;EA;VW;VE;AV;EW;WV;(oz);P1").Vrai, 1);
  EXPECT_EQ(Teste(37, "ABC;ABD;ABE;ACE;BCE;ABK;P1;P2;P3;oxy").Vrai, 0);
  EXPECT_EQ(Teste(37, "ABC;ABD;ACD;BCD;ABK;BCK;P1;P2;oxy;BDK").Vrai, 1);
  // A, D and K are aligned: that plane is left out and the others decide.
  EXPECT_EQ(Teste(37, "ABC;ABD;ACD;BCD;ABK;BCK;P1;P2;oxy;ADK").Vrai, 1);
  // Leaving a plane out does not change the answer, but the result is marked as doubtful.
  EXPECT_EQ(resultat_->Douteux, 1);
  EXPECT_EQ(Teste(36, "ABC;ABD;ACD;BCD;ABK;BCK;P1;BDK;oxy;ABD").Vrai, 1);
}

}  // namespace
}  // namespace trigonel::test
