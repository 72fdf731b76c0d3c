// Compiling the phrase templates, the normalisation of templates and lines, and the order check.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/module_strings.h"
#include "common/text_editing.h"
#include "language/phrase_templates.h"
#include "language/style_words.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/string_table.h"

namespace trigonel {
namespace {

using platform::Ansi;

// Compiles the module's own strings in ascending id order, both ends included, so that index i in
// the block stands for id kPremierModele + i; the pairwise check below relies on this.
std::unique_ptr<TPhraseTemplateBlock> EngineBlock() {
  std::vector<TexteModele> textes;
  for (unsigned id = kPremierModele; id <= kDernierModele; ++id)
    textes.push_back({id, platform::FindString(common::ModuleStrings(), id)});
  return CompileBlocModeles(textes);
}

std::string Normalised(std::string_view text) {
  std::string t(text);
  NormalisePhrase(t);
  return t;
}

TEST(NormalisePhrase, BlanksAroundSeparatorsAndRuns) {
  struct Case {
    std::string_view in, out;
  };
  // Runs inside the text shrink to one blank, and blanks on either side of a separator vanish,
  // even between two of them. A tab ends the trim and counts as ordinary text, so the blank after
  // it in "a\t b" stays.
  const Case cases[] = {
      {"  Objet libre A,   paramètres: 1 , 2 ,3  ", "Objet libre A,paramètres:1,2,3"},
      {"a    b", "a b"},
      {"f ( x ) = ( 1 , 2 )", "f(x)=(1,2)"},
      {"#2 point libre sur l'arc #1", "#2 point libre sur l'arc#1"},
      {"a\t b", "a\t b"},  // tabs are not blanks
      {"\ta", "\ta"},
      {"  ", ""},
      {"", ""},
      {"x :  : y", "x::y"},
      {"x  =   ", "x="},
  };
  for (const Case& c : cases) EXPECT_EQ(Normalised(c.in), c.out) << "[" << c.in << "]";
}

// The normalisation is the trim followed by SupprimeBlancsAutour with blank, ':', '(', ')',
// ',', '#', '=' in this order, whatever the text.
TEST(NormalisePhrase, SameAsRemovingBlanksCharacterByCharacter) {
  // The fixed seed makes a failure repeatable. The alphabet holds the blank twice, to make runs
  // more frequent, and lengths go from 0 to 19 so that empty texts occur too.
  std::mt19937 random(7);
  const std::string_view alphabet = "  :(),#=ab\t";
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 20);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    std::string expected = text;
    common::OteBlancsAuxBouts(expected);
    for (char c : std::string_view(" :(),#=")) SupprimeBlancsAutour(expected, c);
    EXPECT_EQ(Normalised(text), expected) << "[" << text << "]";
  }
}

// Given the blank itself, the function keeps one blank of each run instead of removing them all,
// so text with single blanks comes back unchanged.
TEST(SupprimeBlancsAutour, OnlyTheGivenCharacter) {
  std::string t = "a : b ( c";
  SupprimeBlancsAutour(t, ':');
  EXPECT_EQ(t, "a:b ( c");
  SupprimeBlancsAutour(t, ' ');
  EXPECT_EQ(t, "a:b ( c");
  t = "a   b  c";
  SupprimeBlancsAutour(t, ' ');
  EXPECT_EQ(t, "a b c");
}

// In the compiled text each slot becomes one backslash and the letters are upper-cased. The slot
// numbers are kept apart in reading order, here 2 then 1, and the pieces are the fixed texts
// between slots.
TEST(CompileModele, SlotAtBothEnds) {
  const TPhraseTemplate m = CompileModele("#2 point libre sur l'arc #1");
  EXPECT_EQ(m.Texte(), "\\POINT LIBRE SUR L'ARC\\");
  ASSERT_EQ(m.nbCreneaux, 2);
  EXPECT_EQ(m.numerosCreneaux[0], 2);
  EXPECT_EQ(m.numerosCreneaux[1], 1);
  ASSERT_EQ(m.nbMorceaux, 1);
  EXPECT_EQ(m.Morceau(0), "POINT LIBRE SUR L'ARC");
  EXPECT_TRUE(m.CommenceParCreneau());
  EXPECT_TRUE(m.FinitParCreneau());
}

TEST(CompileModele, PiecesBetweenSlotsAndAccentsKeptLowerCase) {
  // Ansi gives the text in the single-byte code page, where only the unaccented letters are
  // raised. The blank after ")" disappears with the normalisation, hence ")DANS". Slots at both
  // ends make five slots around four pieces.
  const TPhraseTemplate m = CompileModele(Ansi<"#5 point de coordonnées (#2,#3,#4) dans le repère #1">());
  EXPECT_EQ(m.Texte(), Ansi<"\\POINT DE COORDONNéES(\\,\\,\\)DANS LE REPèRE\\">());
  ASSERT_EQ(m.nbCreneaux, 5);
  const std::uint8_t numeros[] = {5, 2, 3, 4, 1};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(m.numerosCreneaux[k], numeros[k]);
  ASSERT_EQ(m.nbMorceaux, 4);
  EXPECT_EQ(m.Morceau(0), Ansi<"POINT DE COORDONNéES(">());
  EXPECT_EQ(m.Morceau(1), ",");
  EXPECT_EQ(m.Morceau(2), ",");
  EXPECT_EQ(m.Morceau(3), Ansi<")DANS LE REPèRE">());
  // This is an index, not a length: piece 0 has 21 characters against 15 for piece 3.
  EXPECT_EQ(m.morceauLePlusLong, 0);
}

TEST(CompileModele, FixedTextsAndLongestPiece) {
  const TPhraseTemplate sansCreneau = CompileModele("Figure   Orbivale ");
  EXPECT_EQ(sansCreneau.Texte(), "FIGURE ORBIVALE");
  EXPECT_EQ(sansCreneau.nbCreneaux, 0);
  EXPECT_EQ(sansCreneau.nbMorceaux, 1);
  EXPECT_EQ(sansCreneau.MorceauCle(), "FIGURE ORBIVALE");

  // Equal lengths: the later piece is the key.
  const TPhraseTemplate egaux = CompileModele("ab #1 cd #2");
  EXPECT_EQ(egaux.Texte(), "AB\\CD\\");
  EXPECT_EQ(egaux.morceauLePlusLong, 1);

  // The colon between the two slots is a piece of its own, but "DESSIN DE" with 9 characters is
  // longer and stays the key.
  const TPhraseTemplate fin = CompileModele("Dessin de #1: #2");
  EXPECT_EQ(fin.Texte(), "DESSIN DE\\:\\");
  EXPECT_FALSE(fin.CommenceParCreneau());
  EXPECT_EQ(fin.MorceauCle(), "DESSIN DE");
}

TEST(CompileModele, TextsThatCannotBeTemplatesNeverMatch) {
  // An empty text, a "#" without a digit from 1 to 9 and thirteen slots in a row all compile to
  // one empty piece. PositionDepuis never finds an empty text, so such a key cannot be located in
  // a line.
  for (std::string_view text : {"", "abc #", "abc #0", "abc #x d", "#1#2#3#4#5#6#7#8#9#1#2#3#4"}) {
    const TPhraseTemplate m = CompileModele(text);
    EXPECT_EQ(m.nbCreneaux, 0) << text;
    EXPECT_EQ(m.nbMorceaux, 1) << text;
    EXPECT_TRUE(m.MorceauCle().empty()) << text;
  }
}

TEST(CompileModele, TextCutAt170Characters) {
  const std::string longText(200, 'a');
  EXPECT_EQ(CompileModele(longText).longueurTexte, kLongueurModele);
}

TEST(CompileModele, SkippedSlotNumberIsKept) {
  const TPhraseTemplate m = CompileModele(
      Ansi<"#4 suite définie à partir de #1 par #3 et le premier terme #2 (unité de longueur #6)">());
  EXPECT_EQ(m.nbCreneaux, 5);
  // The slots are 4, 1, 3, 2 and 6: five of them, but the highest number is 6. Anything indexed by
  // slot number must be sized by PlusGrandNumero, not by nbCreneaux.
  EXPECT_EQ(m.PlusGrandNumero(), 6u);
}

TEST(PositionDepuis, FirstOccurrenceAtOrAfterStart) {
  EXPECT_EQ(PositionDepuis(0, "ab", "xabab"), 1u);
  EXPECT_EQ(PositionDepuis(2, "ab", "xabab"), 3u);
  EXPECT_EQ(PositionDepuis(4, "ab", "xabab"), std::string_view::npos);
  EXPECT_EQ(PositionDepuis(9, "ab", "xabab"), std::string_view::npos);
  // Unlike std::string_view::find, which would return 0, an empty text is not found.
  EXPECT_EQ(PositionDepuis(0, "", "xabab"), std::string_view::npos);
}

TEST(OrderCheck, EngineTableHasNoConflict) {
  const auto block = EngineBlock();
  const auto conflits = ConflitsOrdrePhrases(*block);
  for (const ConflitOrdre& c : conflits) ADD_FAILURE() << c.anterieur << " captures " << c.posterieur;
  EXPECT_TRUE(conflits.empty());
}

// The index only speeds up the check: every pair must agree with the plain comparison.
TEST(OrderCheck, AgreesWithComparingEveryPair) {
  const auto block = EngineBlock();
  std::vector<std::pair<unsigned, unsigned>> parPaires;
  // The earlier template goes first in ComparePhrases, since capture depends on the order. The
  // previous test expects no conflict from the indexed check, so this list must be empty too.
  for (std::size_t l = 1; l < kNombreModeles; ++l)
    for (std::size_t e = 0; e < l; ++e)
      if (ComparePhrases(block->modeles[e], block->modeles[l]))
        parPaires.emplace_back(kPremierModele + e, kPremierModele + l);
  EXPECT_TRUE(parPaires.empty());
}

TEST(OrderCheck, ReportsAnEarlierTemplateThatCapturesALaterOne) {
  // "#1 point libre #2" ends with a slot and so takes both following lines. "Mode trace" meets
  // "MODE TRACE\", one character longer, and conflicts; "Annuler Annuler" has a whole word more
  // and does not.
  const TexteModele textes[] = {
      {2000, "#1 point libre #2"},
      {2001, "#1 point libre"},
      {2002, "#1 point libre dans l'espace"},
      {2003, "Mode trace"},
      {2004, "Mode trace #1"},
      {2005, "Annuler"},
      {2006, "Annuler Annuler"},
      {2007, "Plan #1"},
      {2008, "Plan #1 isolé"},
      {2009, "Plan #1 isolé"},
  };
  const auto block = CompileBlocModeles(textes);
  const auto conflits = ConflitsOrdrePhrases(*block);
  // A template ending with a slot takes everything after its last piece; one ending with a
  // fixed piece conflicts when that piece is followed by at most one character (the check
  // looks at compiled texts, where that character is a slot mark). Equal texts and a fixed
  // text followed by more words are no conflict.
  const std::pair<unsigned, unsigned> attendus[] = {
      {2000, 2001}, {2000, 2002}, {2003, 2004}, {2007, 2008}, {2007, 2009}};
  // The sizes must match before the loop, which reads attendus at every index of conflits.
  // Conflicts are expected by earlier id, then by later id.
  ASSERT_EQ(conflits.size(), std::size(attendus));
  for (std::size_t i = 0; i < conflits.size(); ++i) {
    EXPECT_EQ(conflits[i].anterieur, attendus[i].first) << i;
    EXPECT_EQ(conflits[i].posterieur, attendus[i].second) << i;
  }
}

TEST(OrderCheck, ShowsABoxForEachConflict) {
  // Static because the lambda below captures nothing and could not name a local array otherwise.
  static const TexteModele textes[] = {
      {2000, "Plan #1"}, {2001, "Plan #1 isolé"}, {2002, "Mode trace"}, {2003, "Mode trace #1"}};
  const auto block = CompileBlocModeles(textes);
  platform::headless::Reset();
  // The callback supplies the wording by id, so the boxes show "Plan #1" as written and not its
  // compiled form.
  MontreConflitsOrdre(*block, [](unsigned id) {
    for (const TexteModele& t : textes)
      if (t.id == id) return t.texte;
    return std::string_view();
  });
  const auto& boxes = platform::headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, "Ordre des phrases incorrect");
  EXPECT_EQ(boxes[0].text, "Plan #1\r\nPlan #1 isolé");
  EXPECT_EQ(boxes[1].text, "Mode trace\r\nMode trace #1");
}

// The start-up of this unit with the engine's own table: no box, a block, the style words.
TEST(InitialiseUniteLecture, BuildsEverythingWithoutABox) {
  platform::headless::Reset();
  InitialiseUniteLecture();
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
  ASSERT_NE(BlocModeles(), nullptr);
  // Modele takes the string id, not the index in the block.
  EXPECT_EQ(BlocModeles()->Modele(2009).Texte(), "\\POINT LIBRE DANS L'ESPACE");
  EXPECT_EQ(ChercheMotStyle("ROUGEFONC"), 2315);
  InitialiseUniteLecture();  // again: a fresh block, still no box
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
  LibereModelesPhrases();
  EXPECT_EQ(BlocModeles(), nullptr);
  // The block is global to the process: without this, the next test would find a null block when
  // run after this one.
  CompileModelesPhrases();  // as the library left it
}

TEST(InitialiseUniteLecture, LibraryStartHasTheBlock) {
  // The library's start-up ran when the test program loaded.
  ASSERT_NE(BlocModeles(), nullptr);
  EXPECT_EQ(ChercheMotStyle("ROUGE"), 2314);
}

}  // namespace
}  // namespace trigonel
