#include <gtest/gtest.h>

#include <string>

#include "platform/cp1252.h"
#include "scribano/scribano.h"
#include "text_state.h"

namespace scribano {
namespace {

class MesureExportsTest : public testing::Test {
 protected:
  void SetUp() override { InitialisePoliceEtCouleur(); }  // size 0: 8 by 15
  void TearDown() override { InitialisePoliceEtCouleur(); }
};

struct Etendue {
  std::int16_t haut;
  std::int16_t bas;
  std::int16_t largeur;
  bool ok;
  friend bool operator==(const Etendue&, const Etendue&) = default;
};

void PrintTo(const Etendue& e, std::ostream* os) {
  *os << "{" << e.haut << ", " << e.bas << ", " << e.largeur << ", " << e.ok << "}";
}

Etendue Formule(std::string_view utf8) {
  Etendue e{};
  std::uint8_t ok = 0;
  ENCOMBREMENTG(platform::Utf8ToCp1252(utf8), e.haut, e.bas, e.largeur, ok);
  e.ok = ok != 0;
  return e;
}

Etendue Mixte(std::string_view utf8) {
  Etendue e{};
  std::uint8_t ok = 0;
  ENCOMBREMENTEXPG(platform::Utf8ToCp1252(utf8), e.haut, e.bas, e.largeur, ok);
  e.ok = ok != 0;
  return e;
}

TEST_F(MesureExportsTest, OneFormulaInPixels) {
  struct Cas {
    const char* source;
    Etendue attendu;
  };
  for (const Cas& cas : {
           // Sizes times 8 by 15, rounded halves away from zero.
           Cas{"a/b", {-9, 25, 16, true}},
           Cas{"x^2", {-8, 15, 16, true}},
           Cas{"2*3", {0, 15, 26, true}},
           Cas{"(a+b)*c", {-1, 16, 50, true}},
           Cas{"integrale(,,,)", {-15, 23, 8, true}},
           // Not parsed: its stored characters on one line.
           Cas{"(a", {0, 15, 16, false}},
           Cas{"a+", {0, 15, 16, false}},
           Cas{"cos(x", {0, 15, 40, false}},
           Cas{"", {0, 15, 0, false}},
       }) {
    EXPECT_EQ(Formule(cas.source), cas.attendu) << cas.source;
  }
}

TEST_F(MesureExportsTest, CellExportsDivideTheRoundedPixels) {
  double haut = 0, bas = 0, largeur = 0;
  std::uint8_t ok = 0;
  ENCOMBREMENT("a/b", haut, bas, largeur, ok);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(haut, -9.0 / 15);
  EXPECT_DOUBLE_EQ(bas, 25.0 / 15);
  EXPECT_DOUBLE_EQ(largeur, 2);
  ENCOMBREMENTEXP("Aire : \\x^2\\ cm", haut, bas, largeur, ok);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(haut, -8.0 / 15);
  EXPECT_DOUBLE_EQ(bas, 1);
  EXPECT_DOUBLE_EQ(largeur, 12);
}

TEST_F(MesureExportsTest, MixedTexts) {
  struct Cas {
    const char* source;
    Etendue attendu;
  };
  for (const Cas& cas : {
           Cas{"", {0, 0, 0, true}},
           Cas{"Aire", {0, 15, 32, true}},
           // "~p" shows one character; "$" codes none.
           Cas{"~p r", {0, 15, 24, true}},
           Cas{"$4rouge", {0, 15, 40, true}},
           Cas{"a\rb\rc", {0, 45, 8, true}},
           Cas{"long\rb\r", {0, 30, 32, true}},
           Cas{"Aire : \\x^2\\ cm", {-8, 15, 96, true}},
           // The numerator rises above the line, the denominator goes below it.
           Cas{"x = \\a/b\\", {-9, 25, 48, true}},
           // A code before a formula counts as stored, after the last one as shown.
           Cas{"$4\\x\\", {0, 15, 24, true}},
           Cas{"\\x\\$4", {0, 15, 8, true}},
           // Every further line starts below the box of the one above.
           Cas{"\\a/b\\\r\\a/b\\", {-9, 59, 16, true}},
           Cas{"t\r\\a/b\\", {0, 49, 16, true}},
           // A bad span counts as stored; ok follows the last span measured.
           Cas{"\\(a\\", {0, 15, 16, false}},
           Cas{"\\(a\\ et \\b\\", {0, 15, 56, true}},
           Cas{"\\b\\ et \\(a\\", {0, 15, 56, false}},
           Cas{"\\(a\\\rplain", {0, 30, 40, false}},
           // An unclosed backslash leaves the rest plain.
           Cas{"a\\b", {0, 15, 16, true}},
           Cas{"\\a\\b\\c", {0, 15, 24, true}},
       }) {
    EXPECT_EQ(Mixte(cas.source), cas.attendu) << cas.source;
  }
}

TEST_F(MesureExportsTest, PixelsFollowTheCurrentSize) {
  SETFONTTAILLE(4);  // 26 by 45
  EXPECT_EQ(Formule("a/b"), (Etendue{-27, 74, 52, true}));
  EXPECT_EQ(Mixte("ab\\x^2\\"), (Etendue{-23, 45, 104, true}));
}

TEST_F(MesureExportsTest, LongAndDeepTextsDoNotBreakTheMeasure) {
  // Texts are cut to 255 characters; a formula of 300 characters is measured as its cut text.
  const std::string longue(300, 'x');
  Etendue e = Mixte(longue);
  EXPECT_EQ(e, (Etendue{0, 15, 255 * 8, true}));
  std::string profonde;
  for (int k = 0; k < 60; ++k) profonde += "(1+";
  profonde += "1";
  for (int k = 0; k < 60; ++k) profonde += ")";
  e = Formule(profonde);
  EXPECT_FALSE(e.ok);
  std::string fractions = "1";
  for (int k = 0; k < 20; ++k) fractions = "1/(" + fractions + ")";
  e = Formule(fractions);
  EXPECT_TRUE(e.ok);
  EXPECT_LT(e.haut, 0);
  EXPECT_GT(e.bas, 15);
}

}  // namespace
}  // namespace scribano
