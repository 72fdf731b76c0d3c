/*
 * Checks helpers that change, count in and split texts made of single-byte characters. Some return
 * a new text and others change the one they are given, so the tables copy a row's text before such
 * a call. The two extracting functions take a piece off the front and leave the remainder in the
 * argument, ready for the next call.
 */
#include "common/text_editing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextEditing, CaseAndBlanks) {
  EXPECT_EQ(common::MetEnMajuscules("abc \xE9z;"), "ABC \xE9Z;");  // accents unchanged
  EXPECT_EQ(common::OteBlancs(" a b  c "), "abc");
  const std::pair<std::string, std::string> bouts[] = {
      {"  a b  ", "a b"}, {"   ", ""}, {"", ""}, {"x", "x"}};
  // The pair is taken by value because the call edits its text in place and the array is const.
  for (auto [text, expected] : bouts) {
    common::OteBlancsAuxBouts(text);
    EXPECT_EQ(text, expected);
  }
}

TEST(CompteOccurrencesChaine, WithoutOverlap) {
  EXPECT_EQ(common::CompteOccurrencesChaine("aa", "aaaa"), 2);
  // The search resumes after a whole match, so the second 'a' is not used again and one 'a' is
  // left over.
  EXPECT_EQ(common::CompteOccurrencesChaine("aa", "aaa"), 1);
  EXPECT_EQ(common::CompteOccurrencesChaine("#1", "#1 et #1"), 2);
  EXPECT_EQ(common::CompteOccurrencesChaine("", "abc"), 0);
  EXPECT_EQ(common::CompteOccurrencesChaine("abcd", "abc"), 0);
}

TEST(CompteOccurrences, ZeroEndedTexts) {
  EXPECT_EQ(common::CompteOccurrences("aa", "aaaa"), 2);
  EXPECT_EQ(common::CompteOccurrences("ab", "xabyab"), 2);
  EXPECT_EQ(common::CompteOccurrences("", "abc"), 0);
  EXPECT_EQ(common::CompteOccurrences("a", nullptr), 0);

  char texte[] = "abab";
  // The pointer marks the first character left out: the second "ab" ends on it and is not counted,
  // while one step further it is.
  EXPECT_EQ(common::CompteOccurrencesAvant("ab", texte, texte + 3), 1);  // the second b
  EXPECT_STREQ(texte, "abab");
  EXPECT_EQ(common::CompteOccurrencesAvant("ab", texte, texte + 4), 2);  // the closing zero
  EXPECT_EQ(common::CompteOccurrencesAvant("ab", texte, texte + 1), 0);  // "a" alone
  EXPECT_EQ(common::CompteOccurrencesAvant("ab", texte, texte), 0);
}

struct RemplaceCase {
  const char* text;
  const char* motif;
  const char* remplacement;
  const char* expected;
};

// In the second row aabb becomes ab once the inner pair is removed, and the new pair is then
// removed too. The third pattern is cut to 0123456789, which is why it matches a text without AB.
TEST(RemplaceTexte, Table) {
  const RemplaceCase cases[] = {
      {"a;b;c", ";", ",", "a,b,c"},
      // Always the first occurrence of what the text has become.
      {"aabb", "ab", "", ""},
      {"0123456789XYZ", "0123456789AB", "-", "-XYZ"},  // the pattern's first 10 characters
      {"abc", "", "x", "abc"},
      // A replacement holding the pattern replaces each occurrence once instead of looping.
      {"x.y.z", ".", "..", "x..y..z"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    common::RemplaceTexte(text, c.motif, c.remplacement);
    EXPECT_EQ(text, c.expected) << c.text;
  }
  std::string longue(200, 'a');
  common::RemplaceTexte(longue, "a", "bb");
  // Doubling 200 characters would give 400, so the result is cut to 255.
  EXPECT_EQ(longue, std::string(255, 'b'));
}

TEST(TextEditing, SemicolonsAndSets) {
  std::string text = "a;b\xFF;";
  common::MasquePointsVirgules(text);
  EXPECT_EQ(text, "a\xFF" "b\xFF\xFF");
  // Restoring does not exactly undo masking: the \xFF that was in the text from the start becomes
  // a semicolon as well.
  common::RetablitPointsVirgules(text);
  EXPECT_EQ(text, "a;b;;");
  common::ChangePointsVirgulesEnVirgules(text);
  EXPECT_EQ(text, "a,b,,");

  common::EnsembleOctets ensemble;
  // Members are byte values from 0 to 255, so the character \xFF has to be looked up as 255 even
  // where char is signed.
  ensemble.set(',').set(0xFF);
  text = "x,y\xFFz";
  common::OteCaracteresEnsemble(text, ensemble);
  EXPECT_EQ(text, "xyz");
}

TEST(ExtraitElementListe, Table) {
  const struct {
    const char* liste;
    const char* element;
    const char* reste;
  } cases[] = {{"A;B;C", "A", "B;C"}, {"A", "A", ""}, {";B", "", "B"}, {"A;", "A", ""}, {"", "", ""}};
  for (const auto& c : cases) {
    // The old content shows that the element is overwritten even when the piece found is empty, as
    // for ;B.
    std::string element = "old";
    std::string liste = c.liste;
    common::ExtraitElementListe(element, liste);
    EXPECT_EQ(element, c.element) << c.liste;
    EXPECT_EQ(liste, c.reste) << c.liste;
  }
}

// A name is an unaccented letter with up to three digits or quote marks, so M1234 gives M123 and
// leaves 4. Blanks and commas around it are dropped. When no letter comes first, as in 1A, the
// name is empty and the text stays unchanged, so a caller looping over names must stop there.
TEST(ExtraitNomObjet, Table) {
  const struct {
    const char* text;
    const char* nom;
    const char* reste;
  } cases[] = {
      {" A1 , B", "A1", "B"},  {"AB", "A", "B"},        {"A'''1", "A'''", "1"},
      {"P\"2", "P\"2", ""},    {"M1234", "M123", "4"},  {"1A", "", "1A"},
      {"", "", ""},            {"\xE9t\xE9", "", "\xE9t\xE9"}, {", ,z9", "z9", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(common::ExtraitNomObjet(text), c.nom) << c.text;
    EXPECT_EQ(text, c.reste) << c.text;
  }
}

}  // namespace
