// Style words: normal forms, registration from the string table, lookup and list items.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "common/module_strings.h"
#include "language/style_words.h"
#include "platform/cp1252.h"
#include "platform/string_table.h"

namespace trigonel {
namespace {

using platform::Ansi;

// Works on a copy, since NormaliseMotStyle changes its string in place; the cases can then pass
// literals and table views.
std::string Normal(std::string_view word) {
  std::string w(word);
  NormaliseMotStyle(w);
  return w;
}

TEST(NormaliseMotStyle, DropsBlanksAndAccentedLettersAndUpperCases) {
  // The accented letter is dropped, not turned into a plain one: "foncé" gives FONC, not FONCE.
  // The next cases show that the slash and the hyphen stay.
  EXPECT_EQ(Normal(Ansi<"rouge foncé">()), "ROUGEFONC");
  EXPECT_EQ(Normal(Ansi<"nom à gauche">()), "NOMGAUCHE");
  EXPECT_EQ(Normal(Ansi<"/ repère de la droite">()), "/REPREDELADROITE");
  EXPECT_EQ(Normal("nom au-dessus"), "NOMAU-DESSUS");
  EXPECT_EQ(Normal(""), "");
}

class StyleWords : public ::testing::Test {
 protected:
  // Lookup reads a shared table, so the full word list is registered again before each case of
  // this fixture.
  void SetUp() override { EnregistreMotsStyle(); }
};

TEST_F(StyleWords, EveryWordOfTheTableFindsItsOwnId) {
  // Collecting the forms shows that no two words collapse to the same key: a clash would leave
  // fewer forms than kNombreMotsStyle.
  std::set<std::string> forms;
  for (unsigned id = kPremierMotStyle; id <= kDernierMotStyle; ++id) {
    const std::string_view word = platform::FindString(common::ModuleStrings(), id);
    ASSERT_FALSE(word.empty()) << id;
    const std::string form = Normal(word);
    forms.insert(form);
    EXPECT_EQ(ChercheMotStyle(form), id) << id;
  }
  EXPECT_EQ(forms.size(), kNombreMotsStyle);
}

TEST_F(StyleWords, LookupIgnoresCaseButNotAccents) {
  EXPECT_EQ(ChercheMotStyle(Normal(Ansi<"Rouge Foncé">())), 2315);
  EXPECT_EQ(ChercheMotStyle(Normal("ROUGEFONC")), 2315);
  EXPECT_EQ(ChercheMotStyle("rougefonc"), 2315);
  EXPECT_EQ(ChercheMotStyle(Normal("rouge fonce")), 0);  // plain e stays in the form
  EXPECT_EQ(ChercheMotStyle(""), 0);
  EXPECT_EQ(ChercheMotStyle("INCONNU"), 0);
  // A key of 300 letters must simply not be found.
  EXPECT_EQ(ChercheMotStyle(std::string(300, 'A')), 0);
}

TEST_F(StyleWords, NextWordOfAList) {
  std::string liste(Ansi<" rouge , trait épais,inconnu,, marque fine ">());
  std::string word;
  // Starts at a value that no item expects, so an id left unwritten shows up.
  std::uint16_t id = 99;
  const std::pair<std::string_view, std::uint16_t> expected[] = {
      {"rouge", 2314}, {Ansi<"trait épais">(), 2328}, {"inconnu", 0}, {"", 0}, {"marque fine", 2359}};
  for (const auto& [w, i] : expected) {
    // Each call takes one item off the front of liste. Outer blanks go, but inner blanks and
    // accents stay in the word; an unknown or empty item gives id 0 and the reading goes on.
    MotStyleSuivant(liste, word, id);
    EXPECT_EQ(word, w);
    EXPECT_EQ(id, i) << w;
  }
  EXPECT_TRUE(liste.empty());
}

TEST(StyleWordsFromList, FirstIdKeepsAKeyRegisteredTwice) {
  // "gris" and "GRIS" share one normal form, so 2307, which comes first, keeps it. The entry
  // numbered 1999 is not registered.
  const TexteModele mots[] = {{2307, "gris"}, {2308, "GRIS"}, {2309, "bleu"}, {1999, "rouge"}};
  EnregistreMotsStyle(mots);
  EXPECT_EQ(ChercheMotStyle("GRIS"), 2307);
  EXPECT_EQ(ChercheMotStyle("BLEU"), 2309);
  EXPECT_EQ(ChercheMotStyle("ROUGE"), 0);
  // Puts the full table back, which also shows that a new registration replaces the short list.
  EnregistreMotsStyle();
  EXPECT_EQ(ChercheMotStyle("ROUGE"), 2314);
}

}  // namespace
}  // namespace trigonel
