#include "framework/editors/paged_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using velmaris::TTextePagine;

// Lines of the given lengths (CR LF not counted), each ended by CR LF but the last.
std::string Lignes(std::initializer_list<std::size_t> longueurs) {
  std::string t;
  char c = 'a';
  for (std::size_t n : longueurs) {
    if (!t.empty()) t += "\r\n";
    t += std::string(n, c);
    c = c == 'z' ? 'a' : static_cast<char>(c + 1);
  }
  return t;
}

TEST(PagedText, PagesAreCutAtLineBreaks) {
  TTextePagine t;
  t.Charge(std::string(8192, 'x'));
  EXPECT_FALSE(t.Pagine);
  EXPECT_EQ(t.TextePage.size(), 8192u);
  EXPECT_FALSE(t.FinAvantPage || t.DebutApresPage);

  // 8193 characters: the first page ends just before the last CR within its first 8192.
  const std::string texte = Lignes({5000, 3000, 189});  // 5000+2+3000+2+189 = 8193
  ASSERT_EQ(texte.size(), 8193u);
  t.Charge(texte);
  EXPECT_TRUE(t.Pagine);
  EXPECT_EQ(t.TextePage, texte.substr(0, 8002));
  EXPECT_FALSE(t.FinAvantPage);
  EXPECT_EQ(t.DebutApresPage, 8002u);
  EXPECT_EQ(t.LignesPage, 1 + 1);
  t.ChargePageSuivante();  // starts with the CR LF: an empty first line
  EXPECT_EQ(t.TextePage, texte.substr(8002));
  EXPECT_EQ(t.FinAvantPage, 8001u);
  EXPECT_FALSE(t.DebutApresPage);
  EXPECT_EQ(t.LignesAvantPage, 1);
  t.ChargePagePrecedente();  // back on the first page, which takes whole lines only
  EXPECT_EQ(t.TextePage, texte.substr(0, 8002));
  EXPECT_FALSE(t.FinAvantPage);
}

// Going back from the end gives pages that start at a line.
TEST(PagedText, BackwardPagesStartAtALine) {
  const std::string texte = Lignes({4000, 4000, 4000, 4000, 4000});  // 20008 characters
  TTextePagine t;
  t.Charge(texte);
  t.ChargeDernierePage();
  // The last 8192 characters begin inside line 3 (from 1): the page starts at line 4.
  EXPECT_EQ(t.TextePage, texte.substr(3 * 4002));
  EXPECT_EQ(t.FinAvantPage, 3u * 4002 - 1);
  EXPECT_FALSE(t.DebutApresPage);
  EXPECT_EQ(t.LignesAvantPage, 3);
  t.ChargePagePrecedente();
  EXPECT_EQ(t.TextePage, texte.substr(4002, 2 * 4002));
  t.ChargePagePrecedente();  // the first page: line 1, then as many whole lines as fit
  EXPECT_EQ(t.TextePage, texte.substr(0, 2 * 4002 - 2));
  EXPECT_EQ(t.DebutApresPage, 2u * 4002 - 2);
}

// A page boundary without a line break is joined by CR LF when the page is put back.
TEST(PagedText, BoundaryWithoutLineBreakGetsCrLf) {
  TTextePagine t;
  t.Charge(std::string(8200, 'x'));
  EXPECT_EQ(t.TextePage.size(), 8192u);
  ASSERT_TRUE(t.RemetPage(t.TextePage));
  EXPECT_EQ(t.TexteComplet, std::string(8192, 'x') + "\r\n" + std::string(8, 'x'));
  t.ChargePageSuivante();  // after the added CR LF
  EXPECT_EQ(t.TextePage, std::string(8, 'x'));
  EXPECT_EQ(t.LignesAvantPage, 1);
}

TEST(PagedText, OverlongPageOrTextIsRefused) {
  TTextePagine t;
  std::string texte;  // 60000 characters: 599 lines of 98 and a last one of 100
  for (int i = 0; i < 599; ++i) texte += std::string(98, 'a') + "\r\n";
  texte += std::string(100, 'z');
  t.Charge(texte);
  ASSERT_EQ(t.TexteComplet.size(), 60000u);
  const std::string avant = t.TexteComplet;
  EXPECT_FALSE(t.RemetPage(t.TextePage + "y"));
  EXPECT_FALSE(t.RemetPage(std::string(20000, 'p')));
  EXPECT_EQ(t.TexteComplet, avant);
  EXPECT_TRUE(t.RemetPage(t.TextePage.substr(1) + "y"));
  EXPECT_EQ(t.TexteComplet.size(), 60000u);
}

// The page holding a line's start is shown and the line selected without its CR LF.
TEST(PagedText, MontreLigneAcrossPages) {
  const std::string texte = Lignes({4000, 4000, 4000, 4000, 7, 4000, 9});
  // Starts of lines: 1 at 0, 2 at 4002, 3 at 8004, 4 at 12006, 5 at 16008, 6 at 16017,
  // 7 at 20019 (the last, 9 characters).
  TTextePagine t;
  t.Charge(texte);
  const struct {
    int ligne;
    std::size_t debut, longueur;
  } cases[] = {{7, 20019, 9}, {1, 0, 4000}, {5, 16008, 7}, {3, 8004, 4000}, {99, 20019, 9},
               {6, 16017, 4000}, {2, 4002, 4000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ligne);
    const auto s = t.MontreLigne(c.ligne);
    EXPECT_EQ(t.TextePage, texte.substr(t.DebutPage(), t.FinPage() - t.DebutPage()));
    EXPECT_EQ(t.DebutPage() + s.debut, c.debut);
    EXPECT_EQ(s.fin - s.debut, c.longueur);
  }
}

// Random edits inside pages and random page moves keep the whole text equal to the same
// edits made on a plain string. Edits keep CR LF pairs whole and stay off the page's two ends
// so that no boundary loses its line break.
TEST(PagedText, EditsAndPageMovesKeepTheWholeText) {
  std::mt19937 hasard(12345);
  auto Entier = [&](std::size_t a, std::size_t b) {
    return std::uniform_int_distribution<std::size_t>(a, b)(hasard);
  };
  for (int essai = 0; essai < 20; ++essai) {
    std::string reference;
    const std::size_t cible = Entier(100, 40000);
    while (reference.size() < cible) {
      reference += std::string(Entier(0, 300), static_cast<char>('a' + Entier(0, 25)));
      reference += "\r\n";
    }
    TTextePagine t;
    t.Charge(reference);
    std::string page = t.TextePage;
    for (int pas = 0; pas < 150; ++pas) {
      const std::size_t debut = t.DebutPage();
      const bool coupure = page.size() >= 6;
      auto Position = [&] {  // not inside a CR LF pair
        std::size_t p = Entier(2, page.size() - 2);
        if (page[p - 1] == '\r') --p;
        return p;
      };
      switch (Entier(0, 5)) {
        case 0:
        case 1:
          if (coupure) {
            std::string ajout(Entier(1, 20), static_cast<char>('A' + Entier(0, 25)));
            if (Entier(0, 1)) ajout.insert(Entier(0, ajout.size()), "\r\n");
            const std::size_t p = Position();
            page.insert(p, ajout);
            reference.insert(debut + p, ajout);
          }
          break;
        case 2:
          if (coupure) {
            std::size_t a = Position(), b = Position();
            if (a > b) std::swap(a, b);
            b = std::min(b, a + 200);
            if (b > a && page[b - 1] == '\r') --b;
            page.erase(a, b - a);
            reference.erase(debut + a, b - a);
          }
          break;
        default: {
          ASSERT_TRUE(t.RemetPage(page));
          ASSERT_EQ(t.TexteComplet, reference);
          const std::size_t mouvement = Entier(0, 3);
          switch (mouvement) {
            case 0: t.ChargePageSuivante(); break;
            case 1: t.ChargePagePrecedente(); break;
            case 2: t.ChargePremierePage(); break;
            default: t.ChargeDernierePage(); break;
          }
          page = t.TextePage;
          ASSERT_EQ(page, reference.substr(t.DebutPage(), t.FinPage() - t.DebutPage()));
          // The ends are always laid out afresh (a move with no page to go to keeps the page).
          if (mouvement >= 2) {
            ASSERT_LE(page.size(), velmaris::kTaillePage);
          }
        }
      }
    }
    ASSERT_TRUE(t.RemetPage(page));
    ASSERT_EQ(t.TexteComplet, reference);
    // The pages met going forward from the first make up the whole text.
    t.ChargePremierePage();
    std::string pages = t.TextePage;
    while (t.DebutApresPage) {
      t.ChargePageSuivante();
      pages += t.TextePage;
    }
    EXPECT_EQ(pages, reference);
  }
}

}  // namespace
