#include "framework/pupil_work/report_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../textlib/recorded_calls.h"
#include "common/colours.h"
#include "platform/device.h"
#include "platform/headless.h"
#include "scribano/scribano.h"
#include "recording_printer.h"
#include "stand_in_module.h"

namespace {

using namespace velmaris;
using tutor_test::ImprimanteEnregistreuse;
using tutor_test::Trace;
using tutor_test::EcritEntree;
using tutor_test::EcritTroisEntrees;

// The texts a picture draws, characters put together by line: (y, x of the first one) -> text.
std::map<std::pair<int, int>, std::string> Lignes(const scribano::testing::Recording& r) {
  std::map<int, std::vector<scribano::testing::DrawnChar>> parLigne;
  for (const auto& c : r.chars) parLigne[c.y].push_back(c);
  std::map<std::pair<int, int>, std::string> lignes;
  for (auto& [y, cars] : parLigne) {
    std::sort(cars.begin(), cars.end(), [](auto& a, auto& b) { return a.x < b.x; });
    std::string t;
    for (const auto& c : cars) t += c.c;
    lignes[{y, cars.front().x}] = t;
  }
  return lignes;
}

std::vector<std::string> LignesCoupees(std::string_view texte, int largeur, int* n = nullptr) {
  const auto r = scribano::testing::Record([&](platform::Hdc dc) {
    const int lignes = ImprimeLignesCoupees(dc, texte, 6, 10.4, largeur);
    if (n) *n = lignes;
  });
  std::vector<std::string> textes;
  int y = 10;
  for (const auto& [place, t] : Lignes(r)) {
    EXPECT_EQ(place, std::make_pair(y, 6)) << t;
    y += scribano::HAUT();
    textes.push_back(t);
  }
  return textes;
}

TEST(ReportPrintoutLines, LongLinesBreakAfterTheLastBlankOrDashThatFits) {
  struct Cas {
    std::string texte;
    int largeur;
    std::vector<std::string> lignes;
  };
  const std::string sansBlanc(130, 'x');
  const std::vector<Cas> cas = {
      {std::string(platform::Ansi<"Une droite peut être sécante">()), 12,
       {"Une droite", std::string(platform::Ansi<"peut être">()),
        std::string(platform::Ansi<"sécante">())}},
      {sansBlanc, 60, {std::string(60, 'x'), std::string(60, 'x'), std::string(10, 'x')}},
      // A dash stays at the end of its line.
      {"porte-manteau xyz", 8, {"porte-", "manteau", "xyz"}},
      // A blank right after the width cuts there.
      {"abcdefgh ijk", 8, {"abcdefgh", "ijk"}},
      {"court", 60, {"court"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    int n = 0;
    EXPECT_EQ(LignesCoupees(c.texte, c.largeur, &n), c.lignes);
    EXPECT_EQ(n, static_cast<int>(c.lignes.size()));
  }
  EXPECT_EQ(CoupureMot("abc"), 0);
  EXPECT_EQ(CoupureMot("ab cd-ef"), 6);
  EXPECT_EQ(CoupureMot("ab-cd ef"), 5);
}

class ReportPrintout : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    CreeCompteRendu(rapport);
  }
  void TearDown() override { LibereCompteRendu(rapport); }

  // Prints the report; where each picture's mark and each text's first line landed, by page.
  std::vector<Trace> Imprime() {
    auto pilote = std::make_unique<ImprimanteEnregistreuse>();
    ImprimanteEnregistreuse* p = pilote.get();
    TImprimante imprimante(std::move(pilote));
    TReportPrintout impression("Compte-rendu", *rapport);
    EXPECT_EQ(imprimante.Imprime(nullptr, impression), TImprimante::Resultat::Imprime);
    EXPECT_EQ(p->titre, "Compte-rendu");
    EXPECT_TRUE(p->fini);
    pages = p->page;
    std::vector<Trace> reperes;
    for (const Trace& t : p->traces)
      if (t.texte.rfind("image ", 0) == 0) reperes.push_back(t);
    // The first character of each text line: "t" of "texte n" at x = 400 + 6.
    for (const Trace& t : p->traces)
      if (t.p.x == 406 && t.texte == "t") reperes.push_back({t.page, t.p, "texte"});
    std::sort(reperes.begin(), reperes.end(), [](const Trace& a, const Trace& b) {
      return std::tie(a.page, a.p.y) < std::tie(b.page, b.p.y);
    });
    return reperes;
  }

  std::unique_ptr<TReport> rapport;
  int pages = 0;
};

TEST_F(ReportPrintout, EachEntryGivesAPictureBlockThenATextBlock) {
  EcritTroisEntrees(*rapport);
  // An entry whose text is empty gives no text block, title or not.
  FixeTexteEntree(*rapport, 2, "Titre", 4, "");
  TReportPrintout impression("Compte-rendu", *rapport);
  ASSERT_EQ(impression.NbBlocs, 5);
  const int L = scribano::HAUT();
  // Pictures: their height and a line. Texts: the title's 1.5 lines rounded (23), one line
  // of text and a line.
  const int texte = 23 + L + L;
  const std::vector<int> hauteurs = {180 + L, texte, 200 + L, 220 + L, texte};
  for (int b = 0; b < 5; ++b) EXPECT_EQ(impression.Blocs[static_cast<std::size_t>(b)].Hauteur, hauteurs[b]);

  // The text block: title at (8, 0) in type 2 and colour 10, text at (6, 23) in colour 0.
  const auto r = scribano::testing::detail::Decode(impression.Blocs[1].Image);
  const auto lignes = Lignes(r);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes.begin()->first, std::make_pair(0, 8));
  EXPECT_EQ(lignes.rbegin()->first, std::make_pair(23, 6));
  EXPECT_EQ(lignes.rbegin()->second, "texte 1");
  EXPECT_EQ(r.chars.front().colour, common::CouleurRVB(10));
  EXPECT_EQ(r.chars.back().colour, platform::Rgb(0, 0, 0));
}

TEST_F(ReportPrintout, PagesTakeWholeBlocksFromTheTop) {
  EcritTroisEntrees(*rapport);
  // Page 680 x 800: usable height 800 - 6 x 15 = 710. Blocks 195, 53, 215, 53 fill 516; the
  // picture block of 235 does not fit and starts page 2. Each page starts 45 pixels down (3
  // lines) and 400 across (50 characters).
  const std::vector<Trace> r = Imprime();
  EXPECT_EQ(pages, 2);
  const std::vector<std::tuple<int, int, std::string>> attendu = {
      {1, 45, "image 1"}, {1, 45 + 195 + 23, "texte"}, {1, 45 + 248, "image 2"},
      {1, 45 + 463 + 23, "texte"}, {2, 45, "image 3"}, {2, 45 + 235 + 23, "texte"}};
  ASSERT_EQ(r.size(), attendu.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].page, std::get<0>(attendu[i]));
    EXPECT_EQ(r[i].p.y, std::get<1>(attendu[i]));
    EXPECT_EQ(r[i].texte, std::get<2>(attendu[i]));
    if (r[i].texte != "texte") {
      EXPECT_EQ(r[i].p.x, 400);
    }
  }
}

TEST_F(ReportPrintout, ABlockTallerThanThePageIsPrintedAloneOnItsPage) {
  EcritTroisEntrees(*rapport);
  EcritEntree(*rapport, {4, 900, "Titre", 4, "texte 4"});
  // Blocks 7 (915) and 8 follow page 2's two blocks: 7 alone on page 3, 8 on page 4.
  const std::vector<Trace> r = Imprime();
  EXPECT_EQ(pages, 4);
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[6].page, 3);
  EXPECT_EQ(r[6].texte, "image 4");
  EXPECT_EQ(r[6].p.y, 45);
  EXPECT_EQ(r[7].page, 4);
  EXPECT_EQ(r[7].texte, "texte");
  EXPECT_EQ(r[7].p.y, 45 + 23);
}

TEST_F(ReportPrintout, TextLinesAreReadUpToTheirCarriageReturnAndNothingIsLost) {
  // A blank line prints nothing; a line of more than 255 characters is wrapped like any other,
  // at its blanks: no word is cut at the 255th character.
  const std::string longue(300, 'y');
  std::string mots;
  for (int m = 0; m < 40; ++m) mots += "mot" + std::to_string(m) + " ";
  FixeTexteEntree(*rapport, 1, "", 4, "un\r\n\r\ndeux\r" + longue + "\r" + mots);
  TReportPrintout impression("Compte-rendu", *rapport);
  ASSERT_EQ(impression.NbBlocs, 1);
  const auto lignes = Lignes(scribano::testing::detail::Decode(impression.Blocs[0].Image));
  std::vector<std::string> textes;
  for (const auto& [place, t] : lignes) textes.push_back(t);
  std::vector<std::string> attendu = {"un", "deux"};
  for (int k = 0; k < 5; ++k) attendu.push_back(std::string(60, 'y'));
  // Each line after them starts a word (the cut is at a blank) and the words come in order.
  std::string suite, suiteAttendue;
  for (std::size_t k = attendu.size(); k < textes.size(); ++k) {
    EXPECT_LE(textes[k].size(), 60u);
    EXPECT_EQ(textes[k].rfind("mot", 0), 0u) << textes[k];
    suite += textes[k];
  }
  for (int m = 0; m < 40; ++m) suiteAttendue += "mot" + std::to_string(m);
  std::erase(suite, ' ');
  EXPECT_EQ(suite, suiteAttendue);
  textes.resize(std::min(textes.size(), attendu.size()));
  EXPECT_EQ(textes, attendu);
}

// A text taller than the page goes on over the following pages, the title on the first, every
// line printed once, in order; the blocks before and after keep their places.
TEST_F(ReportPrintout, ATextTallerThanThePageGoesOnOverTheFollowingPages) {
  std::string texte;
  for (int n = 1; n <= 120; ++n) texte += "texte " + std::to_string(n) + "\r\n";
  EcritEntree(*rapport, {1, 100, "Titre", 4, texte});
  EcritEntree(*rapport, {2, 100, "Fin", 4, "texte fin"});
  auto pilote = std::make_unique<ImprimanteEnregistreuse>();
  ImprimanteEnregistreuse* p = pilote.get();
  TImprimante imprimante(std::move(pilote));
  TReportPrintout impression("Compte-rendu", *rapport);
  ASSERT_EQ(imprimante.Imprime(nullptr, impression), TImprimante::Resultat::Imprime);
  // Usable height 710, lines of 15: 120 lines are 1800 units, three pages at least.
  std::map<std::pair<int, int>, std::string> parLigne;  // (page, y) -> characters from x 406
  for (const Trace& t : p->traces)
    if (t.p.x >= 406 && t.texte != " ") parLigne[{t.page, t.p.y}] += t.texte;
  std::vector<std::string> lus;
  int derniere = 0;
  std::map<int, int> lignesParPage;
  for (const auto& [place, t] : parLigne) {
    if (t.rfind("texte", 0) != 0) continue;
    lus.push_back(t);
    ++lignesParPage[place.first];
    EXPECT_LE(place.second, 45 + 710) << t << " runs past the page's usable height";
    derniere = std::max(derniere, place.first);
  }
  std::vector<std::string> attendu;
  for (int n = 1; n <= 120; ++n) attendu.push_back("texte" + std::to_string(n));
  attendu.push_back("textefin");
  EXPECT_EQ(lus, attendu);
  EXPECT_GE(derniere, 3);
  EXPECT_EQ(p->page, derniere);
  // The text starts under the picture, on the rest of page 1 (710 - 115: 37 lines under its
  // title), then takes whole pages (710: 44 lines).
  EXPECT_EQ(lignesParPage[1], 37);
  EXPECT_EQ(lignesParPage[2], 44);
}

}  // namespace
