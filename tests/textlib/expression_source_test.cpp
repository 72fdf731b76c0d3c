/*
 * Checks the stage that turns a formula into the coded bytes the parser reads. PrepareExpression
 * rewrites the string in place, replacing names and functions by one-byte codes and adding the
 * products left out, fills the name tables of the context, and returns false with erreur set when
 * it refuses. A variable's code is its index in the table, so the expected bytes depend on the
 * order in which names were added. Octets and Lisible convert between raw bytes and a readable
 * notation. The helpers that fill the tables and the one that measures displayed length are tested
 * directly.
 */
#include "expression_source.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp1252.h"

namespace scribano {
namespace {

// "{n}" stands for the byte n; everything else for itself.
std::string Octets(std::string_view notation) {
  std::string s;
  for (std::size_t i = 0; i < notation.size(); ++i) {
    if (notation[i] == '{') {
      // Each opening brace needs its closing one, with a decimal number from 0 to 255 between
      // them.
      const std::size_t fin = notation.find('}', i);
      s += static_cast<char>(std::stoi(std::string(notation.substr(i + 1, fin - i - 1))));
      // Leaves i on the closing brace; the loop's own increment then steps past it.
      i = fin;
    } else {
      s += notation[i];
    }
  }
  return s;
}

std::string Lisible(std::string_view octets) {
  std::string s;
  for (char c : octets) {
    // char may be signed: the end marker FF would then be -1 and print as {-1} instead of {255}.
    const auto o = static_cast<unsigned char>(c);
    if (o < 0x20 || o >= 0x7F) s += "{" + std::to_string(o) + "}";
    else s += c;
  }
  return s;
}

// The coded text is kept together with its context because its variable and function codes mean
// nothing without the tables there.
struct Preparation {
  TCalcContext contexte;
  std::string code;
  bool ok = false;
};

Preparation Prepare(std::string_view utf8) {
  Preparation p;
  p.code = platform::Utf8ToCp1252(utf8);
  p.ok = PrepareExpression(p.contexte, p.code);
  return p;
}

struct CasCodage {
  const char* source;   // UTF-8
  const char* attendu;  // coded text without its end marker
};

class CodageTest : public testing::TestWithParam<CasCodage> {};

// For 2x+1 the table holds "~p" at 0 and x at 1, as longer names go first. The missing product is
// added and x becomes byte 1, which gives 2*{1}+1.
TEST_P(CodageTest, GivesTheCodedBytes) {
  const CasCodage& cas = GetParam();
  const Preparation p = Prepare(cas.source);
  ASSERT_TRUE(p.ok) << cas.source << " error " << p.contexte.erreur;
  EXPECT_EQ(p.contexte.erreur, 0);
  // The table leaves out the end marker, so it is added here. Both sides go through Lisible so
  // that a mismatch prints as text and not as control bytes.
  EXPECT_EQ(Lisible(p.code), Lisible(Octets(cas.attendu) + '\xFF')) << cas.source;
}

// Variables go into a table sorted by decreasing length, a new name before older ones of the
// same length: pi ("~p") is 0 while only letters are added, then the letters last seen first.
INSTANTIATE_TEST_SUITE_P(
    Sources, CodageTest,
    testing::Values(
        CasCodage{"2x+1", "2*{1}+1"},
        CasCodage{"x ou y", "{2}{245}{1}"},
        CasCodage{"X ET Y", "{2}{244}{1}"},
        CasCodage{"beta", "{2}{244}{1}"},              // b, et, a
        CasCodage{"«a b»+a", "{0}+{2}"},
        CasCodage{"«pi et»*2", "{0}*2"},               // nothing replaced inside guillemets
        CasCodage{"«alpha»a", "{0}*{2}"},
        CasCodage{"«a»2", "{0}*2"},
        CasCodage{"x+y;s:x", "{1}+y"},                 // y stays a letter
        CasCodage{"x;s:x", "{1}"},
        CasCodage{"f(x);f:f;s:x", "{157}({1})"},
        CasCodage{"f(x)+g(x);f:f,g;s:x", "{158}({1})+{157}({1})"},
        CasCodage{"vecteur(AB)", "{248}(AB)"},
        CasCodage{"vec(AB)", "{248}(AB)"},
        CasCodage{"2vecteur(AB)x", "2*{248}(AB)*{1}"},
        CasCodage{"a*vecteur(ab)", "{1}*{248}(ab)"},  // the name keeps its letters
        CasCodage{"dist(AB)", "{148}(AB)"},
        CasCodage{"pi", "{0}"},
        CasCodage{"pi*r^2", "{0}*{1}^2"},
        CasCodage{"infini", "{0}"},                    // "~¥", placed before the older "~p"
        CasCodage{"~a+1", "{0}+1"},
        CasCodage{")(", ")*("},
        CasCodage{"2(x+1)", "2*({1}+1)"},
        CasCodage{"x y", "{2}*{1}"},
        CasCodage{"(a)(b)", "({2})*({1})"},
        CasCodage{"3cos(x)", "3*{134}({1})"},
        CasCodage{"(a)2", "({1})*2"},
        CasCodage{"x! y", "{2}!*{1}"},
        CasCodage{"2.5x", "2.5*{1}"},
        CasCodage{"x²", "{1}^2"},
        CasCodage{"rac(x)", "{143}({1})"},
        CasCodage{"SIN(X)", "{135}({1})"},
        CasCodage{"x>=0 et sqrt(x)<2", "{1}{242}0{244}{143}({1})<2"},
        CasCodage{"x<>y", "{2}{247}{1}"},
        CasCodage{"x<=y", "{2}{243}{1}"},
        CasCodage{"a§b", "{2}{251}{1}"},
        CasCodage{"sigma(k^2,k=1,n)", "{149}({2}^2,{2}=1,{1})"},
        CasCodage{"prod(k,k=1,n)", "{150}({2},{2}=1,{1})"},
        CasCodage{"integrale(x,x,0,1)", "{138}({1},{1},0,1)"},
        CasCodage{"µ(x>0)", "{144}({1}>0)"},
        CasCodage{"arccos(x)+arc(x)", "{128}({1})+{156}({1})"}));

TEST(PrepareExpressionTest, FillsTheTables) {
  const Preparation p = Prepare("«a b»+a");
  // The literal is split because a hexadecimal escape takes every hex digit that follows, and the
  // a of the name would become part of it. At five bytes the name goes before "~p", and the single
  // letter a after it.
  EXPECT_EQ(p.contexte.nomsVariables[0], "\xF9" "a b\xFA");
  EXPECT_EQ(p.contexte.nomsVariables[1], "~p");
  EXPECT_EQ(p.contexte.nomsVariables[2], "a");
  EXPECT_EQ(p.contexte.nomsVariables[3], "");

  const Preparation f = Prepare("f(x);f:f;s:x");
  // The suffix f:f declares f as a function, so it goes into the function table and leaves x at
  // index 1 of the variables, right after "~p".
  EXPECT_EQ(f.contexte.nomsFonctions[0], "f");
  EXPECT_EQ(f.contexte.nomsFonctions[1], "");
  EXPECT_EQ(f.contexte.nomsVariables[1], "x");
}

TEST(PrepareExpressionTest, ReportsItsErrors) {
  struct Cas {
    // Only a pointer: the long texts are named strings declared before the loop so that they
    // outlive every case that points into them.
    const char* source;
    std::int16_t erreur;
  };
  const std::string tropLong(129, 'x');  // 129 variables and 128 products
  // 128 letters and the 127 products between them make 255 bytes, the longest coded text accepted;
  // one letter more makes 257.
  const std::string longMaisCode(128, 'x');
  const std::string plusDe255(256, '1');
  for (const Cas& cas : {Cas{"(x", kErreurParentheses}, Cas{"x)", kErreurParentheses},
                         Cas{"", kErreurExpressionVide}, Cas{"   ", kErreurExpressionVide},
                         Cas{";s:x", kErreurExpressionVide},
                         Cas{tropLong.c_str(), kErreurTexteTropLong},
                         Cas{plusDe255.c_str(), kErreurTexteTropLong}}) {
    const Preparation p = Prepare(cas.source);
    EXPECT_FALSE(p.ok) << cas.source;
    EXPECT_EQ(p.contexte.erreur, cas.erreur) << cas.source;
  }
  // 255 coded bytes still leave room for the end marker.
  const Preparation p = Prepare(longMaisCode);
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(p.code.size(), 256u);
  EXPECT_EQ(static_cast<unsigned char>(p.code.back()), kCodeFin);
}

TEST(PrepareExpressionTest, A255CharacterTextPasses) {
  std::string s = "1";
  while (s.size() < 255) s += "+1";
  // The first 1 and 127 times "+1" make 255 characters. There is no name to replace and no product
  // to add, so the output is the input plus the end marker.
  ASSERT_EQ(s.size(), 255u);
  const Preparation p = Prepare(s);
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(p.code, s + '\xFF');
}

TEST(AjouteVariableTest, KeepsDecreasingLengthAndDropsTheShortest) {
  TCalcContext c;
  AjouteVariable(c, "ab");
  AjouteVariable(c, "c");
  AjouteVariable(c, "de");
  // Adding a known name neither duplicates it nor moves it: "de" stays in front although "ab" is
  // the one added last.
  AjouteVariable(c, "ab");  // already there
  EXPECT_EQ(c.nomsVariables[0], "de");
  EXPECT_EQ(c.nomsVariables[1], "ab");
  EXPECT_EQ(c.nomsVariables[2], "c");
  EXPECT_EQ(c.nomsVariables[3], "");

  TCalcContext plein;
  // Fills the table with distinct names of equal length. Each goes before the older ones, so the
  // first, "AA", is pushed down to the last entry.
  for (int k = 0; k < kNombreVariables; ++k) AjouteVariable(plein, std::string(2, char('A' + k)));
  AjouteVariable(plein, "x");  // shorter than every entry: not added
  EXPECT_EQ(plein.nomsVariables.back(), "AA");
  AjouteVariable(plein, "xyz");  // goes first, the last entry is lost
  EXPECT_EQ(plein.nomsVariables.front(), "xyz");
  EXPECT_EQ(plein.nomsVariables.back(), "BB");
}

TEST(AjouteFonctionTest, TakesNothingOnceTheLastEntryIsUsed) {
  TCalcContext c;
  for (int k = 0; k < kNombreFonctionsUtilisateur; ++k)
    AjouteFonction(c, std::string(1, char('a' + k)));
  // The newest name comes first and the first one, a, has reached the end. From a to y makes 25
  // names, which is the size of the table.
  EXPECT_EQ(c.nomsFonctions.front(), "y");
  EXPECT_EQ(c.nomsFonctions.back(), "a");
  // Unlike the variable table, a full function table drops nothing to make room, even for a longer
  // name.
  AjouteFonction(c, "longue");
  EXPECT_EQ(c.nomsFonctions.front(), "y");
}

TEST(LongueurAfficheeTest, SkipsMarkUp) {
  EXPECT_EQ(LongueurAffichee("abc"), 3);
  // Only three of these six characters count towards the width; the rest is mark-up.
  EXPECT_EQ(LongueurAffichee("$Rab~c"), 3);
  EXPECT_EQ(LongueurAffichee("$$x"), 1);
  // A $ with nothing after it adds no width, and the character before it still counts.
  EXPECT_EQ(LongueurAffichee("x$"), 1);
}

}  // namespace
}  // namespace scribano
