/*
 * Checks texts looked up by number and the filling of their numbered slots with values separated
 * by semicolons. An unknown number gives an empty text rather than an error, and results are cut
 * to a fixed length. The last function builds on the slot filling and adds a line break and an
 * indent.
 */
#include "common/resource_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ChaineRessource, TextsOfTheTestTable) {
  EXPECT_EQ(common::ChaineRessource(3), "Structure satur\xE9" "e");
  EXPECT_EQ(common::ChaineRessource(999), "");
  EXPECT_EQ(common::ChaineRessource(9), std::string(255, 'a'));
  EXPECT_EQ(common::ChaineRessourceMultiligne(6), "Ligne\r\ndeux\r\n\r\nfin");
  // The same entry gives 255 characters above, so the multi-line form has a shorter limit of its
  // own.
  EXPECT_EQ(common::ChaineRessourceMultiligne(9), std::string(250, 'a'));
}

struct MessageCase {
  unsigned id;
  std::string parametres;
  std::string expected;
};

// A slot without a value stays visible: with AB alone, #1 is filled and #2 is left as it is. Extra
// separators stay in the last slot's value, so x;1;2 fills two slots with x and 1;2.
TEST(MessageParametre, Table) {
  const MessageCase cases[] = {
      {2, "AB;I", "I milieu du segment AB"},
      // Values are never scanned for slots again.
      {2, "#2;X", "X milieu du segment #2"},
      {2, "#1;Y", "Y milieu du segment #1"},
      {5, "#2;#1", "#2 et #1 et #2"},
      {5, "A;B", "A et B et A"},
      // A single '#' takes the whole parameter text, as does the last open slot.
      {4, "a;b", "Point a;b"},
      {8, "x;1;2", "x vaut 1;2"},
      {10, "P;K;Cm1", "Cm1 (touche K) affectation al\xE9" "atoire de P"},
      // Character 255 is a ';' inside one value.
      {2, "A\xFF" "B;I", "I milieu du segment A;B"},
      {4, "a\xFF" "b", "Point a;b"},
      {2, "AB", "#2 milieu du segment AB"},
      {2, "", "#2 milieu du segment #1"},
      {7, "x;y", "Texte sans cr\xE9" "neau"},
      {999, "a", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::MessageParametre(c.id, c.parametres), c.expected) << c.id << " " << c.parametres;
  // The limit applies to the finished text: 6 characters of "Point " and 249 of the value make
  // 255.
  EXPECT_EQ(common::MessageParametre(4, std::string(300, 'b')), "Point " + std::string(249, 'b'));
}

TEST(LigneMessageParametre, BreakThenIndent) {
  EXPECT_EQ(common::LigneMessageParametre(2, "AB;I", 3), "\r\n   I milieu du segment AB");
  EXPECT_EQ(common::LigneMessageParametre(1, "", 0), "\r\nUn");
}

}  // namespace
