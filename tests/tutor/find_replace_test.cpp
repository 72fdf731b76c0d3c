/*
 * Drives ExecuteRecherche over a scripted edit zone and over a paged text, then checks the text,
 * the selection and the boxes it leaves. A plain search starts at the end of the current selection
 * and selects its match, so calling again with the same settings on the same zone is find next. A
 * replacement leaves the caret after the inserted text, and a replace-all goes on from there. Each
 * table row gets a fresh zone, so no caret, answer or box carries over to the next row.
 */
#include "framework/editors/find_replace.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "framework/editors/paged_text.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"

namespace {

using platform::Ansi;
using velmaris::TSearchSettings;

// An edit control's text and selection, with scripted answers to the question.
class Zone : public velmaris::TZoneRecherche {
 public:
  explicit Zone(std::string texte, std::size_t caret = 0) : texte_(std::move(texte)) {
    // Both ends take the caret: the selection starts empty and the first search begins there.
    debut_ = fin_ = caret;
  }
  const std::string& Texte() override { return texte_; }
  std::size_t FinSelection() override { return fin_; }
  void Selectionne(std::size_t debut, std::size_t fin) override {
    debut_ = debut;
    fin_ = fin;
  }
  void RemplaceSelection(std::string_view texte) override {
    texte_.replace(debut_, fin_ - debut_, texte);
    // The end is computed from the old start before the start moves up to it. The selection is
    // then empty just after the new text, so replacing "a" by "aa" does not find its own output
    // again.
    fin_ = debut_ + texte.size();
    debut_ = fin_;
  }
  int DemandeRemplacement() override {
    ++questions;
    // Once the script runs out the answer is Annuler, which stops a replace-all; front() on an
    // empty deque would be undefined.
    if (reponses.empty()) return platform::IDCANCEL;
    const int r = reponses.front();
    reponses.pop_front();
    return r;
  }
  void SignalePasTrouve(const std::string& texte) override { boites.push_back(texte); }

  // Needs debut_ no greater than fin_: the unsigned difference would otherwise wrap and take the
  // rest of the text.
  std::string Selection() const { return texte_.substr(debut_, fin_ - debut_); }
  std::size_t debut_ = 0, fin_ = 0;
  std::deque<int> reponses;
  std::vector<std::string> boites;
  int questions = 0;

 protected:
  std::string texte_;
};

TSearchSettings Chercher(std::string motif, bool casse = false) {
  TSearchSettings r;
  r.TexteCherche = std::move(motif);
  r.RespecteCasse = casse;
  return r;
}

TSearchSettings Remplacer(std::string motif, std::string par, bool tout, bool question) {
  // Case is ignored by default here; a row that needs it respected sets RespecteCasse afterwards.
  TSearchSettings r = Chercher(std::move(motif));
  r.TexteRemplace = std::move(par);
  r.RemplaceTout = tout;
  r.AvecAcquiescement = question;
  r.EstRemplacement = true;
  return r;
}

// Find and find next: where each successive search lands, then the box at the end.
TEST(FindReplace, FindMatrix) {
  const std::string texte = std::string(Ansi<"Point A\r\nÉcart a\r\nécart A">());
  // Offsets: "Point A" 0-6, CR LF 7-8, "Écart a" 9-15, CR LF 16-17, "écart A" 18-24.
  const struct {
    TSearchSettings reglages;
    std::size_t caret;
    std::vector<std::size_t> trouves;
  } cases[] = {
      {Chercher("a"), 0, {6, 11, 15, 20, 24}},
      {Chercher("A", true), 0, {6, 24}},
      {Chercher(std::string(Ansi<"écart">())), 0, {9, 18}},  // accented capital folded
      {Chercher(std::string(Ansi<"écart">()), true), 0, {18}},
      {Chercher(std::string(Ansi<"écart">())), 10, {18}},
      {Chercher("t a"), 0, {4, 13, 22}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reglages.TexteCherche);
    Zone zone(texte, c.caret);
    for (std::size_t attendu : c.trouves) {
      velmaris::ExecuteRecherche(c.reglages, zone);
      EXPECT_EQ(zone.debut_, attendu);
      EXPECT_EQ(zone.fin_, attendu + c.reglages.TexteCherche.size());
      EXPECT_TRUE(zone.boites.empty());
    }
    // One search past the last match must give the box and not wrap to the top: from caret 10,
    // "écart" is found at 18, and the one at 9 is not taken up.
    velmaris::ExecuteRecherche(c.reglages, zone);
    ASSERT_EQ(zone.boites.size(), 1u);
    EXPECT_EQ(zone.boites[0], "\"" + c.reglages.TexteCherche + std::string(Ansi<"\" pas trouvé.">()));
  }
}

// An empty motif counts as not found, and 70 letters cannot match a text of three. The box quotes
// at most 60 characters of the motif, so the long row loses its last ten.
TEST(FindReplace, NotFoundBoxText) {
  const struct {
    std::string motif, texte;
  } cases[] = {
      {"", std::string(Ansi<"\"\" pas trouvé.">())},
      {std::string(70, 'q'), "\"" + std::string(60, 'q') + std::string(Ansi<"\" pas trouvé.">())},
  };
  for (const auto& c : cases) {
    Zone zone("qqq");
    velmaris::ExecuteRecherche(Chercher(c.motif), zone);
    ASSERT_EQ(zone.boites.size(), 1u);
    EXPECT_EQ(zone.boites[0], c.texte);
  }
}

// Replace: the text after the loop, what stays selected, the questions asked and the boxes.
TEST(FindReplace, ReplaceMatrix) {
  using platform::IDCANCEL;
  using platform::IDNO;
  using platform::IDYES;
  const struct {
    const char* nom;
    TSearchSettings reglages;
    std::size_t caret;
    std::deque<int> reponses;
    std::string texte, selection;
    int questions, boites;
  } cases[] = {
      {"one", Remplacer("ab", "X", false, false), 0, {}, "X ab AB", "", 0, 0},
      {"all after the caret", Remplacer("ab", "X", true, false), 1, {}, "ab X X", "", 0, 0},
      {"all, replacement holds the motif", Remplacer("a", "aa", true, false), 0, {}, "aab aab aaB",
       "", 0, 0},
      {"all, Non skips", Remplacer("ab", "X", true, true), 0, {IDYES, IDNO, IDYES}, "X ab X", "",
       3, 0},
      {"all, Annuler stops", Remplacer("ab", "X", true, true), 0, {IDYES, IDCANCEL}, "X ab AB",
       "ab", 2, 0},
      {"one with question, Non", Remplacer("ab", "X", false, true), 0, {IDNO}, "ab ab AB", "ab",
       1, 0},
      {"none found", Remplacer("zz", "X", false, false), 0, {}, "ab ab AB", "", 0, 1},
      {"none found, all", Remplacer("zz", "X", true, false), 0, {}, "ab ab AB", "", 0, 0},
      {"all, case respected",
       [] {
         auto r = Remplacer("AB", "x", true, false);
         r.RespecteCasse = true;
         return r;
       }(),
       0, {}, "ab ab x", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nom);
    // "ab" matches at 0 and 3, and at 6 when case is ignored. From caret 1 the first match is
    // already passed, which gives "ab X X".
    Zone zone("ab ab AB", c.caret);
    zone.reponses = c.reponses;
    velmaris::ExecuteRecherche(c.reglages, zone);
    EXPECT_EQ(zone.Texte(), c.texte);
    // A match refused by the last answer stays selected; after a replacement the selection is
    // empty.
    EXPECT_EQ(zone.Selection(), c.selection);
    EXPECT_EQ(zone.questions, c.questions);
    // A single replacement that finds nothing shows the box, a replace-all does not.
    EXPECT_EQ(zone.boites.size(), static_cast<std::size_t>(c.boites));
  }
}

// A paged text: a search that finds nothing on the page moves on to the page that holds the
// motif, and a replace-all runs through every later page.
TEST(FindReplace, SearchMovesOnThroughPages) {
  std::string texte;
  for (int i = 0; i < 3000; ++i) texte += i == 2500 ? "cible\r\n" : "ligne\r\n";
  velmaris::TTextePagine t;
  t.Charge(texte);  // 21000 characters: three pages
  velmaris::TZonePages zone(t);
  velmaris::ExecuteRecherche(Chercher("CIBLE"), zone);
  // The selection counts from the start of the loaded page, so the page's own offset is added:
  // 2500 lines of 7 characters put the motif at 17500.
  EXPECT_EQ(t.DebutPage() + zone.DebutSelection(), 2500u * 7);
  EXPECT_EQ(zone.FinSelection() - zone.DebutSelection(), 5u);

  // The search left a later page loaded; the replace-all must start from the first one to reach
  // every line.
  t.ChargePremierePage();
  velmaris::TZonePages tout(t);
  velmaris::ExecuteRecherche(Remplacer("ligne", "L", true, false), tout);
  // Remet has to succeed before TexteComplet is compared with the expected text.
  ASSERT_TRUE(tout.Remet());
  std::string attendu;
  for (int i = 0; i < 3000; ++i) attendu += i == 2500 ? "cible\r\n" : "L\r\n";
  EXPECT_EQ(t.TexteComplet, attendu);
}

}  // namespace
