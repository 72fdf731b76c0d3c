// The text printout on a recording printer of 680 x 800 pixels with the fixed glyph widths of a
// device that has no glyph data: Times New Roman of height 15 measures a 15-pixel cell, 6 pixels
// a glyph and 9 a capital. So a line is 15 high, CarParLigne = 612 * 3 / (2 * 6 + 9) = 87, the
// usable height round((800 / 680 - 0.1) * 680) = 732 gives 48 lines, and the margin is
// round(680 * 0.05) = 34 pixels: page point (x, y) prints at (34 + x, 34 + y).
#include "framework/editors/text_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "recording_printer.h"

namespace {

using tutor_test::ImprimanteEnregistreuse;
using tutor_test::Trace;
using velmaris::TImprimante;
using velmaris::TTextPrintout;

struct Ligne {
  int page, x, y;
  std::string texte;
  friend bool operator==(const Ligne&, const Ligne&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Ligne& l) {
    return o << "{" << l.page << ", " << l.x << ", " << l.y << ", \"" << l.texte << "\"}";
  }
};

// The printer's lines, in device pixels.
std::vector<Ligne> Imprime(TTextPrintout& impression, unsigned options = 0) {
  auto pilote = std::make_unique<ImprimanteEnregistreuse>();
  ImprimanteEnregistreuse* p = pilote.get();
  TImprimante imprimante(std::move(pilote));
  EXPECT_EQ(imprimante.Imprime(nullptr, impression, options), TImprimante::Resultat::Imprime);
  std::vector<Ligne> lignes;
  for (const Trace& t : p->traces) lignes.push_back({t.page, t.p.x, t.p.y, t.texte});
  return lignes;
}

class TextPrintout : public ::testing::Test {
 protected:
  // Headless, whatever ran before: the boxes are recorded.
  void SetUp() override {
    platform::InstallBackend(nullptr);
    platform::headless::Reset();
  }
  void TearDown() override { platform::headless::Reset(); }
};

TEST_F(TextPrintout, TheMeasuresComeFromTheFontOnThePrinter) {
  TTextPrintout impression("Essai", "a", "");
  Imprime(impression);
  EXPECT_EQ(impression.Marge, 34);
  EXPECT_EQ(impression.HauteurLigne, 15);
  EXPECT_EQ(impression.CarParLigne, 87);
  EXPECT_EQ(impression.LignesParPage, 48);
  EXPECT_EQ(impression.LargeurUtile, 612);
}

TEST_F(TextPrintout, LinesAndWrapsAreLaidOutFromTheThirdLine) {
  const std::string mots = [] {
    std::string m;
    for (int i = 0; i < 30; ++i) m += i ? " mot" : "mot";
    return m;
  }();
  struct Cas {
    const char* quoi;
    std::string texte;
    std::vector<Ligne> lignes;
  };
  // The title at (30, 15), the text from line 3 (y = 45).
  const Ligne titre{1, 64, 49, "Essai"};
  const std::vector<Cas> cas = {
      {"empty: the title alone", "", {titre}},
      {"two lines", "ligne un\r\nligne deux", {titre, {1, 34, 79, "ligne un"}, {1, 34, 94, "ligne deux"}}},
      // 119 characters, 714 wide: the last blank that leaves a piece of at most 612 ends the
      // 25th word (100 characters, 600 wide); the rest, 114 wide, goes whole, indented.
      {"cut after a blank", mots,
       {titre, {1, 34, 79, mots.substr(0, 100)}, {1, 64, 94, mots.substr(100)}}},
      // No blank: pieces of 87 - 4 = 83 characters (498 wide) while the rest is wider than
      // 612 - 30, then the rest of 84 (504).
      {"no blank", std::string(250, 'x'),
       {titre, {1, 34, 79, std::string(83, 'x')}, {1, 64, 94, std::string(83, 'x')},
        {1, 64, 109, std::string(84, 'x')}}},
      // Capitals, 9 wide: a piece of 83 is too wide and shrinks to 68 (612); the rest of 32
      // (288) goes indented.
      {"wide capitals", std::string(100, 'W'),
       {titre, {1, 34, 79, std::string(68, 'W')}, {1, 64, 94, std::string(32, 'W')}}},
      // A line longer than 255 characters goes on as the next line: 255 are 83 + 83 + 89
      // (534 wide, within 612 - 30), then "a".
      {"over 255", std::string(256, 'a') + "\r\nz",
       {titre, {1, 34, 79, std::string(83, 'a')}, {1, 64, 94, std::string(83, 'a')},
        {1, 64, 109, std::string(89, 'a')}, {1, 34, 124, "a"}, {1, 34, 139, "z"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    TTextPrintout impression("Essai", c.texte, "");
    EXPECT_EQ(Imprime(impression), c.lignes);
    EXPECT_EQ(impression.NbPagesTexte, 1);
    EXPECT_FALSE(impression.Tronque);
  }
}

std::string Lignes(int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += i ? "\r\nl" : "l";
  return t;
}

TEST_F(TextPrintout, PagesHoldFortyFiveThenFortySevenLinesUpToThirtyPagesAndMoreIsTold) {
  // Lines j = 3..47 on the first page, 1..47 on the others: 30 pages hold 45 + 29 * 47 = 1408.
  {
    TTextPrintout impression("Essai", Lignes(1408), "");
    const std::vector<Ligne> lignes = Imprime(impression);
    EXPECT_EQ(impression.NbPagesTexte, 30);
    EXPECT_FALSE(impression.Tronque);
    EXPECT_TRUE(platform::headless::MessageBoxes().empty());
    ASSERT_EQ(lignes.size(), 1409u);
    EXPECT_EQ(lignes[45], (Ligne{1, 34, 34 + 47 * 15, "l"}));
    EXPECT_EQ(lignes[46], (Ligne{2, 34, 49, "l"}));
    EXPECT_EQ(lignes.back().page, 30);
  }
  TTextPrintout impression("Essai", Lignes(1409), "");
  const std::vector<Ligne> lignes = Imprime(impression);
  EXPECT_EQ(impression.NbPagesTexte, 30);
  EXPECT_TRUE(impression.Tronque);
  EXPECT_EQ(lignes.size(), 1409u);
  ASSERT_EQ(platform::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless::MessageBoxes()[0].title, "Essai");
  EXPECT_NE(platform::headless::MessageBoxes()[0].text.find("30"), std::string::npos);
}

TEST_F(TextPrintout, ALineTheWrapEstimateMovesIsPrintedOnTheNextPage) {
  // After 44 lines the next one is line 47: one line left, a 250-character line is estimated
  // at 250 / 87 = 2.
  TTextPrintout impression("Essai", Lignes(44) + "\r\n" + std::string(250, 'x'), "");
  const std::vector<Ligne> lignes = Imprime(impression);
  EXPECT_EQ(impression.NbPagesTexte, 2);
  ASSERT_EQ(lignes.size(), 1u + 44u + 3u);
  EXPECT_EQ(lignes[45], (Ligne{2, 34, 49, std::string(83, 'x')}));
  EXPECT_EQ(lignes[47], (Ligne{2, 64, 79, std::string(84, 'x')}));
}

TEST_F(TextPrintout, TheSelectionChosenIsPrintedAloneUnderTheTitle) {
  int premiere = 0, derniere = 0;
  EXPECT_FALSE(TTextPrintout("Essai", "tout\r\nle texte", "").GetSelection(premiere, derniere));
  TTextPrintout impression("Essai", "tout\r\nle texte", "le texte");
  ASSERT_TRUE(impression.GetSelection(premiere, derniere));
  EXPECT_EQ(premiere, 1);
  EXPECT_EQ(derniere, 30);
  EXPECT_EQ(Imprime(impression, TTextPrintout::kImprimeSelection),
            (std::vector<Ligne>{{1, 64, 49, "Essai"}, {1, 34, 79, "le texte"}}));
  int pages = 0;
  EXPECT_TRUE(impression.GetDialogInfo(pages));
  EXPECT_EQ(pages, 1);
}

}  // namespace
