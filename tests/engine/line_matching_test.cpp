// Matching lines of figure text to phrase templates, and joining their slots.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/module_strings.h"
#include "common/text_editing.h"
#include "language/line_matching.h"
#include "language/phrase_templates.h"
#include "platform/cp1252.h"
#include "platform/string_table.h"

namespace trigonel {
namespace {

using platform::Ansi;

// Looks the text up in the module's string table by id. Some ids have no text; callers test for
// the empty view it then returns.
std::string_view TemplateText(unsigned id) { return platform::FindString(common::ModuleStrings(), id); }

// Compiles the whole table once, on first use, and keeps it for the run. The block is separate
// from the one behind `CompileModelesPhrases`, so tests that free the library's block leave this
// one alone.
const TPhraseTemplateBlock& EngineBlock() {
  static const std::unique_ptr<TPhraseTemplateBlock> block = [] {
    std::vector<TexteModele> textes;
    // Ids without text are passed too, so a template's place in the block stays its id minus
    // `kPremierModele`. The test that tries every template in order counts on that.
    for (unsigned id = kPremierModele; id <= kDernierModele; ++id) textes.push_back({id, TemplateText(id)});
    return CompileBlocModeles(textes);
  }();
  return *block;
}

// Only `ligne` is set here; `AnalysePhrase` fills in the result, the template id, the slots and
// the normalised forms of the line. The copy returned can be handed on to `EssaieModele` or
// `JointCreneaux`.
TParsedLine Analyse(std::string_view text, const TPhraseTemplateBlock& block = EngineBlock()) {
  TParsedLine line;
  line.ligne = std::string(text);
  AnalysePhrase(block, line);
  return line;
}

// Gives the text a slot is expected to hold once matched: normalised as the line is, then trimmed.
// The blank after a comma goes, so "A, B, C" is read back as "A,B,C".
std::string Normalised(std::string_view text) {
  std::string t(text);
  NormalisePhrase(t);
  common::OteBlancsAuxBouts(t);
  return t;
}

// The template with every "#n" replaced by the sample of slot n.
std::string Fill(std::string_view text, const std::map<unsigned, std::string>& samples) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only '#' followed by a digit from 1 to 9 is a slot; any other '#' is copied as text. The
    // length test comes first so that a '#' at the very end is not read past.
    if (text[i] == '#' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      line += samples.at(static_cast<unsigned>(text[i + 1] - '0'));
      ++i;
    } else {
      line += text[i];
    }
  }
  return line;
}

// Numbers come in the order of the text, not sorted: "#3 (#1, #2) x #4" gives 3, 1, 2, 4.
std::vector<unsigned> SlotNumbers(std::string_view text) {
  std::vector<unsigned> numbers;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '#' && text[i + 1] >= '1' && text[i + 1] <= '9') numbers.push_back(text[i + 1] - '0');
  return numbers;
}

// Templates whose sentences read as an earlier template with the same text.
const std::map<unsigned, unsigned> kReadAsEarlier = {{2246, 2001}, {2247, 2002}};

// One sample text for each slot number; `Fill` uses `at`, so a number missing from the map throws
// instead of leaving a hole in the line.
struct SampleSet {
  const char* name;
  std::map<unsigned, std::string> samples;  // by slot number, Windows-1252
};

// Every template of the table, filled with names and with expressions holding brackets,
// commas and blanks, matches back to its own id with its slot texts in place.
TEST(AnalysePhrase, EveryTemplateFilledMatchesItself) {
  std::vector<SampleSet> sets = {
      {"names", {}},
      {"expressions", {}},
      {"accented", {}},
  };
  // Each sample carries its slot number, so two swapped slots cannot pass unseen. Slot 3 gets
  // "Ab3", "f(x3 , [1,n])" and "élan3"; the commas of the second sit inside brackets and must not
  // be taken for separators of the template.
  for (unsigned n = 1; n <= 9; ++n) {
    sets[0].samples[n] = std::string("Ab") + static_cast<char>('0' + n);
    sets[1].samples[n] = "f(x" + std::to_string(n) + " , [1,n])";
    sets[2].samples[n] = std::string(Ansi<"élan">()) + static_cast<char>('0' + n);
  }
  int checked = 0;
  for (unsigned id = kPremierModele; id <= kDernierModele; ++id) {
    const std::string_view text = TemplateText(id);
    // An empty template would give an empty line, which matches nothing; a separate test covers
    // these ids.
    if (text.empty()) continue;
    const unsigned expected = kReadAsEarlier.contains(id) ? kReadAsEarlier.at(id) : id;
    for (const SampleSet& set : sets) {
      const std::string filled = Fill(text, set.samples);
      // A line over the limit is refused whatever its words, so a sample that is too long must
      // fail here and not look like a matching error.
      ASSERT_LE(filled.size(), kLongueurLigne) << filled;
      const TParsedLine line = Analyse(filled);
      ASSERT_EQ(line.resultat, kLigneExecutee) << id << " (" << set.name << "): " << filled;
      EXPECT_EQ(line.modele, expected) << id << " (" << set.name << "): " << filled;
      // The mismatch is already reported, and the slots of another template would only add
      // misleading failures.
      if (line.modele != expected) continue;
      const auto numbers = SlotNumbers(text);
      EXPECT_EQ(line.nbCreneaux, numbers.size()) << id;
      for (unsigned n : numbers)
        EXPECT_EQ(line.Creneau(n), Normalised(set.samples.at(n))) << id << " slot " << n << " (" << set.name << ")";
      // A later template with the same text accepts the line too, it just comes second.
      if (expected != id) {
        // The trial works on a copy because it writes slots, and `line` holds those of the earlier
        // template.
        TParsedLine again = line;
        EXPECT_TRUE(EssaieModele(EngineBlock(), id, again)) << id;
      }
      ++checked;
    }
  }
  // Guards against a table that could not be read: every text would be empty and the loop would
  // pass without testing anything.
  EXPECT_GT(checked, 0);
}

// The first template in id order wins, so 2235 is tried before 2237 and has to refuse the longer
// sentence even though it contains nearly the same words.
TEST(AnalysePhrase, ContinuationOfTheTraceSelection) {
  const TParsedLine line = Analyse(Ansi<"Suite de la sélection pour trace: A, B, C">());
  EXPECT_EQ(line.modele, 2237);
  EXPECT_EQ(line.Creneau(1), "A,B,C");
  EXPECT_EQ(Analyse(Ansi<"Sélection pour trace: A, B">()).modele, 2235);
}

// Only the slots listed are compared, so an example may leave some out. The texts are in
// Windows-1252, like the table.
struct Example {
  std::string_view line;
  unsigned modele;                              // 0: no template
  std::map<unsigned, std::string_view> slots;   // by slot number
};

// The cases fix several rules. Brackets written in the template stay out of the slot: "D droite
// (f(1), B)" gives "f(1),B". A template without slots must equal the whole line, so "Commentaire
// suite" fails. A trailing "% note" is not stripped by the matcher.
TEST(AnalysePhrase, Examples) {
  const Example examples[] = {
      {"A point libre dans l'espace", 2009, {{1, "A"}}},
      {Ansi<"M point de coordonnées (1,2,3) dans le repère Rxyz">(),
       2011,
       {{5, "M"}, {2, "1"}, {3, "2"}, {4, "3"}, {1, "Rxyz"}}},
      {Ansi<"  Objet libre A, paramètres: 1 , 2 ,3">(), 2191, {{1, "A"}, {2, "1"}, {3, "2"}, {4, "3"}}},
      {Ansi<"Dessin de A: rouge, trait épais">(), 2192, {{1, "A"}, {2, Ansi<"rouge,trait épais">()}}},
      {"D droite (f(1), B)", 2097, {{2, "D"}, {1, "f(1),B"}}},
      {Ansi<"OBJET LIBRE A, PARAMÈTRE: 1">(), 0, {}},
      {"Commentaire", 2211, {}},
      {"  commentaire  ", 2211, {}},
      {"Commentaire suite", 0, {}},
      {"A la place de A, afficher: x", 2001, {{1, "A"}, {2, "x"}}},
      {"A la place de A, afficher en grand: x", 2002, {{1, "A"}, {2, "x"}}},
      {"A point libre dans l'espace % note", 0, {}},
      {"a   POINT libre    DANS l'espace", 2009, {{1, "a"}}},
      {Ansi<"Démarrer en exécutant 3 fois les commandes C1">(), 2254, {{1, "3"}, {2, "C1"}}},
      {"S sphère de centre A et de rayon 2 (unité U)", 0, {}},  // plain e: not the template
      {Ansi<"S sphère de centre A et de rayon 2 (unité U)">(), 2296, {{4, "S"}, {2, "A"}, {3, "2"}, {1, "U"}}},
      {Ansi<"S sphère de centre A et de rayon 2 (unité de longueur U)">(),
       2114,
       {{4, "S"}, {2, "A"}, {3, "2"}, {1, "U"}}},
      // The slot keeps the user's case; a-z only are upper-cased for matching.
      {Ansi<"Ré milieu du segment AB">(), 2018, {{2, Ansi<"Ré">()}, {1, "AB"}}},
      {"Fin de la figure", 2233, {}},
      {"Fin de bloc1", 2240, {{1, "bloc1"}}},
  };
  for (const Example& e : examples) {
    const TParsedLine line = Analyse(e.line);
    if (e.modele == 0) {
      EXPECT_EQ(line.resultat, kPhraseIncorrecte) << e.line << " matched " << line.modele;
      continue;
    }
    // Stops the test here, since the slots of a line that did not match mean nothing.
    ASSERT_EQ(line.resultat, kLigneExecutee) << e.line;
    EXPECT_EQ(line.modele, e.modele) << e.line;
    for (const auto& [n, text] : e.slots) EXPECT_EQ(line.Creneau(n), text) << e.line << " slot " << n;
  }
}

// A template without slots matches by equality, so an empty text would equal an empty line if it
// were not ruled out first. That is why "" is among the lines tried, and why each id is also tried
// directly.
TEST(AnalysePhrase, TemplatesWithEmptyTextsNeverMatch) {
  for (unsigned id : {2012u, 2013u, 2241u, 2297u, 2306u}) {
    ASSERT_TRUE(TemplateText(id).empty()) << id;
    for (std::string_view text : {"", "x", "A point libre dans l'espace"}) {
      TParsedLine line;
      line.ligne = text;
      AnalysePhrase(EngineBlock(), line);
      EXPECT_FALSE(EssaieModele(EngineBlock(), id, line)) << id << " [" << text << "]";
    }
  }
  EXPECT_EQ(Analyse("").resultat, kPhraseIncorrecte);
  EXPECT_EQ(Analyse("   ").resultat, kPhraseIncorrecte);
}

TEST(AnalysePhrase, BadLines) {
  // Brackets are counted within each slot. In "D droite (f(1, B)" the last bracket belongs to the
  // template, which leaves "f(1, B" open; in "D droite (f(1)), B)" the slot "f(1)), B" closes one
  // bracket too many.
  const std::string_view bad[] = {
      "Ceci n'est pas une phrase",
      "A point libre sur le segment (AB",    // unbalanced last slot
      "A point libre sur le segment AB)",
      "(A point libre dans l'espace",        // unbalanced first slot
      "point libre dans l'espace",           // empty first slot
      "   point libre dans l'espace",
      "Dessin de : rouge",                   // empty slot between pieces
      "Dessin de A:",                        // empty last slot
      "Dessin de A",
      "I milieu du segment",                 // missing last slot
      "milieu du segment AB",
      "D droite (f(1, B)",
      "D droite (f(1)), B)",
  };
  for (std::string_view text : bad) {
    const TParsedLine line = Analyse(text);
    EXPECT_EQ(line.resultat, kPhraseIncorrecte) << text << " matched " << line.modele;
  }
}

TEST(AnalysePhrase, LineLongerThanTheRecordMatchesNothing) {
  const std::string head = "A point libre sur le segment ";
  // Pads the last slot so that the line is exactly `kLongueurLigne` characters long, the longest
  // that may still match.
  const std::string fits = head + std::string(kLongueurLigne - head.size(), 'B');
  const TParsedLine ok = Analyse(fits);
  EXPECT_EQ(ok.modele, 2004);
  EXPECT_EQ(ok.Creneau(1).size(), kLongueurLigne - head.size());
  // One more character is not cut off to make a match.
  EXPECT_EQ(Analyse(fits + "B").resultat, kPhraseIncorrecte);
  EXPECT_EQ(Analyse(std::string(100000, ',')).resultat, kPhraseIncorrecte);
}

// Lines made to send a backtracking matcher through every split of their commas and brackets.
TEST(AnalysePhrase, PathologicalLinesEndWithTheRightAnswer) {
  const std::string head(Ansi<"Objet libre A, paramètres: ">());
  struct Case {
    std::string line;
    unsigned modele;
  };
  // A slot may hold a comma but may not be empty. In 200 commas the first can therefore be slot 2
  // and the second its separator, and so on, with the rest left to the last slot. A single bracket
  // added at the end unbalances that last slot however the commas are shared out.
  const Case cases[] = {
      {head + std::string(200, ',') + "(", 0},
      {head + std::string(200, ',') + ")", 0},
      {head + std::string(200, ','), 2191},
      {std::string(255, '('), 0},
      {std::string(255, ')'), 0},
      {std::string(255, ','), 0},
      {[] {
         std::string s;
         while (s.size() < 250) s += ",(";
         return s;
       }(),
       0},
      {[] {
         std::string s = "X (";
         while (s.size() < 240) s += "(,),";
         // The escape \xe8 is "è" in Windows-1252; it ends at the "r", which is not a hexadecimal
         // digit. The closing part leaves one bracket open in the line as a whole.
         return s + ") (rep\xe8re R";
       }(),
       0},
      {[] {
         std::string s(Ansi<"C courbe paramétrée par X=">());
         while (s.size() < 200) s += ",Y=,Z=,";
         return s + std::string(Ansi<" décrivant [(] (, points, repère R)">());
       }(),
       0},
      {[] {
         // Some 200 commas can separate the coordinates in a great many ways, and only the last
         // slot, "(R", is wrong. A matcher that retries every split would meet the same failure
         // each time.
         std::string s(Ansi<"M point de coordonnées (">());
         while (s.size() < 230) s += ",";
         return s + std::string(Ansi<") dans le repère (R">());
       }(),
       0},
  };
  for (const Case& c : cases) {
    const TParsedLine line = Analyse(c.line);
    if (c.modele == 0)
      EXPECT_EQ(line.resultat, kPhraseIncorrecte) << c.line << " matched " << line.modele;
    else
      EXPECT_EQ(line.modele, c.modele) << c.line;
  }
}

// The matcher written as plainly as possible, 1-based, trying every occurrence of every piece
// without remembering anything: slow on long lines, but the reference for short ones.
class PlainMatcher {
 public:
  // Keeps references, so the line must outlive the matcher and stay unchanged. Pieces are searched
  // in the upper-case form and slots cut from the normalised one at the same positions, which
  // requires both to have the same length.
  PlainMatcher(const TPhraseTemplate& t, const TParsedLine& line)
      : t_(t), maj_(line.ligneMajuscules), norm_(line.ligneNormalisee) {}

  // Rejects quickly when the key piece is absent, then compares whole texts if there are no slots.
  // A template that starts with a slot searches from position 2, which leaves that slot at least
  // one character.
  bool Try() {
    if (t_.MorceauCle().empty() || maj_.find(t_.MorceauCle()) == std::string::npos) return false;
    if (t_.nbCreneaux == 0) return maj_ == t_.Texte();
    return Match(1, 1, t_.CommenceParCreneau() ? 2 : 1);
  }
  // Meaningful only after `Try` returned true: a failed attempt can leave texts from abandoned
  // splits.
  const std::string& Slot(unsigned n) const { return slots_[n]; }

 private:
  // Places piece `k` and everything after it. `slotStart` is where the slot before the piece
  // begins, `searchFrom` the first position where the piece may start. Each occurrence is tried
  // from left to right, so earlier slots are kept as short as the rest of the line allows.
  bool Match(int k, int slotStart, int searchFrom) {
    const int n = static_cast<int>(maj_.size());
    const int pieces = t_.nbMorceaux;
    const std::string_view piece = t_.Morceau(k - 1);
    while (true) {
      if (searchFrom > n) return false;
      const std::size_t f = piece.empty() ? std::string::npos : maj_.find(piece, searchFrom - 1);
      if (f == std::string::npos) return false;
      const int pos = static_cast<int>(f) + 1;
      // A template that starts with text must start the line as well; later occurrences would only
      // be further right.
      if (k == 1 && !t_.CommenceParCreneau() && pos > 1) return false;
      if (t_.CommenceParCreneau() || k > 1) {
        std::string candidate = norm_.substr(slotStart - 1, pos - slotStart);
        const bool balanced = ParenthesesEquilibrees(candidate);
        common::OteBlancsAuxBouts(candidate);
        // An unbalanced or blank slot is not final: the next occurrence of the piece gives a
        // longer slot. With "f(1, 2), B" the first comma leaves "f(1" open, and the second gives
        // "f(1, 2)".
        if (!balanced || candidate.empty()) {
          searchFrom = pos + 1;
          continue;
        }
        // Slot k-1 (from 0) precedes piece k if the template starts with a slot, otherwise slot
        // k-2. In "#3 (#1, #2) x #4" the second piece, the comma, follows index 1, which is slot
        // number 1.
        slots_[t_.numerosCreneaux[t_.CommenceParCreneau() ? k - 1 : k - 2]] = candidate;
      }
      const int end = pos + static_cast<int>(piece.size());
      // The piece reaches the end of the line. No later occurrence could fit, so the answer is
      // final: success only for the last piece of a template that ends with text.
      if (end > n) return k == pieces && !t_.FinitParCreneau();
      if (k == pieces && t_.FinitParCreneau()) {
        std::string rest = norm_.substr(end - 1);
        if (ParenthesesEquilibrees(rest)) {
          common::OteBlancsAuxBouts(rest);
          slots_[t_.numerosCreneaux[t_.nbCreneaux - 1]] = rest;
          return true;
        }
        searchFrom = pos + 1;
        continue;
      }
      // The template ends with this piece but the line goes on, so a later occurrence has to be
      // the one that ends it.
      if (k == pieces) {
        searchFrom = pos + 1;
        continue;
      }
      // The search starts one character after the next slot does, so that slot cannot be empty. If
      // the rest fails, the loop moves this piece on; slots already written are overwritten by the
      // split that succeeds.
      if (Match(k + 1, end, end + 1)) return true;
      searchFrom = pos + 1;
    }
  }

  const TPhraseTemplate& t_;
  const std::string& maj_;
  const std::string& norm_;
  // Indexed by slot number from 1 to 9; entry 0 is unused.
  std::array<std::string, 10> slots_;
};

// Random short lines built from template pieces, brackets, commas and blanks: the matcher
// agrees with the plain one on every template, in success and in slot texts.
TEST(EssaieModele, AgreesWithPlainBacktracking) {
  // Chosen to be ambiguous: separators repeated, one piece contained in another ("aa" and "a"),
  // slots numbered out of order, and a template made of brackets only.
  const TexteModele textes[] = {
      {2000, "#3 (#1, #2) x #4"},
      {2001, "#1 , #2 , #3"},
      {2002, "Obj #1, p: #2, #3, #4"},
      {2003, "#2 (#1)"},
      {2004, "#5 (#2,#3,#4) (r #1)"},
      {2005, "#1 = #2"},
      {2006, "a #1 a #2 a"},
      {2007, "#1 aa #2 a #3"},
      {2008, "[#1] [#2]"},
  };
  const auto block = CompileBlocModeles(textes);
  const std::vector<std::string> tokens = {"(", ")", "[", "]", ",", " ", "a", "aa", "x", "=", "Obj", "p:",
                                           "r", "b", "  ", "(r", ") ("};
  // `std::mt19937` with a fixed seed gives the same sequence on every platform. Taking remainders
  // instead of using a standard distribution keeps the lines the same too, so a failure can be
  // reproduced.
  std::mt19937 random(12345);
  int successes = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int count = 1 + static_cast<int>(random() % 14);
    for (int i = 0; i < count; ++i) text += tokens[random() % tokens.size()];
    TParsedLine line;
    line.ligne = text;
    AnalysePhrase(*block, line);
    for (unsigned id = 2000; id <= 2008; ++id) {
      const TPhraseTemplate& t = block->Modele(id);
      PlainMatcher plain(t, line);
      const bool expected = plain.Try();
      // `EssaieModele` writes to its line, while `plain` still refers to `line`; the copy keeps
      // both matchers on the same input.
      TParsedLine mine = line;
      ASSERT_EQ(EssaieModele(*block, id, mine), expected) << id << " [" << text << "]";
      if (!expected) continue;
      ++successes;
      for (std::size_t s = 0; s < t.nbCreneaux; ++s) {
        const unsigned n = t.numerosCreneaux[s];
        ASSERT_EQ(mine.Creneau(n), plain.Slot(n)) << id << " [" << text << "] slot " << n;
      }
    }
  }
  // Agreement on refusals alone would prove little, so enough of the 180000 trials must succeed
  // for slot texts to be compared.
  EXPECT_GT(successes, 200);
}

// Lines of the engine's own table with random slot texts (brackets, commas, blanks, words of
// other templates): the first template in id order that the plain matcher accepts is the one
// found, with the same slot texts.
TEST(AnalysePhrase, AgreesWithTryingEveryTemplateInOrder) {
  const TPhraseTemplateBlock& block = EngineBlock();
  std::vector<unsigned> ids;
  for (unsigned id = kPremierModele; id <= kDernierModele; ++id)
    if (!TemplateText(id).empty()) ids.push_back(id);
  const std::vector<std::string> fragments = {"(", ")", "[", "]", ",", " ", "A", "f(1,2)", ":", "=",
                                              "de", "(1", "2)", "plan", "droite"};
  std::mt19937 random(2024);
  int matched = 0;
  for (int round = 0; round < 3000; ++round) {
    std::map<unsigned, std::string> samples;
    for (unsigned n = 1; n <= 9; ++n) {
      std::string slot;
      // From 0 to 3 fragments, so some slots are empty or unbalanced and the line may miss the
      // template it was built from, or fit another one.
      const int count = static_cast<int>(random() % 4);
      for (int i = 0; i < count; ++i) slot += fragments[random() % fragments.size()];
      samples[n] = slot;
    }
    std::string text = Fill(TemplateText(ids[random() % ids.size()]), samples);
    // One line in four is cut at a random length from 0 to its full size; the remainder never
    // exceeds the size, so nothing is added.
    if (random() % 4 == 0) text.resize(random() % (text.size() + 1));
    const TParsedLine line = Analyse(text);
    unsigned expected = 0;
    // Walks the block in id order and stops at the first template the plain matcher accepts; 0
    // still means none was found.
    for (std::size_t i = 0; i < kNombreModeles && expected == 0; ++i) {
      PlainMatcher plain(block.modeles[i], line);
      if (!plain.Try()) continue;
      expected = static_cast<unsigned>(kPremierModele + i);
      ASSERT_EQ(line.modele, expected) << "[" << text << "]";
      for (std::size_t k = 0; k < block.modeles[i].nbCreneaux; ++k) {
        const unsigned n = block.modeles[i].numerosCreneaux[k];
        ASSERT_EQ(line.Creneau(n), plain.Slot(n)) << "[" << text << "] slot " << n;
      }
    }
    if (expected == 0) {
      ASSERT_EQ(line.resultat, kPhraseIncorrecte) << "[" << text << "] matched " << line.modele;
    } else {
      ++matched;
    }
  }
  // Both outcomes are well represented.
  EXPECT_GT(matched, 300);
  // Of 3000 lines, at least about a tenth must fall on each side.
  EXPECT_LT(matched, 2700);
}

// Any bytes at all, up to past the record's length: a result, never a fault.
TEST(AnalysePhrase, ArbitraryBytes) {
  std::mt19937 random(99);
  const std::string_view accents = Ansi<"éèàçÈ">();
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 300);
    for (int i = 0; i < length; ++i) {
      const unsigned r = random() % 10;
      // About four characters in ten are arbitrary bytes, three are punctuation and three accented
      // letters. The literal has 11 characters, so index 11 picks its terminating zero and puts a
      // null byte in the line.
      text += r < 4   ? static_cast<char>(random() % 256)
              : r < 7 ? "(),[]#: =\\;"[random() % 12]
                      : accents[random() % accents.size()];
    }
    TParsedLine line = Analyse(text);
    EXPECT_TRUE(line.resultat == kLigneExecutee || line.resultat == kPhraseIncorrecte);
    if (line.resultat == kLigneExecutee) {
      EXPECT_GE(line.modele, kPremierModele);
      // Joining adds separators to the slots, so the length of the result is checked as well as
      // the match.
      JointCreneaux(line);
      EXPECT_LE(line.donnees.size(), kLongueurLigne);
    }
  }
}

// One depth is kept for both kinds, hence "[1;2)" is accepted. Equal counts are not enough: ")("
// fails because the depth falls below zero at the first character.
TEST(ParenthesesEquilibrees, RoundAndSquareAreOneKind) {
  EXPECT_TRUE(ParenthesesEquilibrees(""));
  EXPECT_TRUE(ParenthesesEquilibrees("f(1)"));
  EXPECT_TRUE(ParenthesesEquilibrees("[1;2)"));
  EXPECT_TRUE(ParenthesesEquilibrees("((a)[b])"));
  EXPECT_FALSE(ParenthesesEquilibrees(")("));
  EXPECT_FALSE(ParenthesesEquilibrees("f(1"));
  EXPECT_FALSE(ParenthesesEquilibrees("a)"));
  EXPECT_FALSE(ParenthesesEquilibrees("(()"));
}

// The data follow the slot numbers and not the sentence: in the first case M is read first but is
// slot 5, so it comes last.
TEST(JointCreneaux, SlotsInOrderOfSlotNumbers) {
  struct Case {
    std::string_view line;
    unsigned modele;
    std::string_view donnees;
  };
  const Case cases[] = {
      {Ansi<"M point de coordonnées (1,2,3) dans le repère Rxyz">(), 2011, "Rxyz;1;2;3;M"},
      {"I milieu du segment AB", 2018, "AB;I"},
      // Slot 5 is skipped by the template: the length unit stays the fifth datum.
      {Ansi<"u suite définie à partir de n par u(n-1)+1 et le premier terme 2 (unité de longueur U)">(),
       2175, "n;2;u(n-1)+1;u;U"},
      {Ansi<"u suite définie à partir de n par u(n-1)+1 et le premier terme 2">(), 2176, "n;2;u(n-1)+1;u"},
      // A ';' inside a datum would split it: it travels as ','.
      {"E entier libre de [1;5]", 2170, "1,5;E"},
      {"Fin de la figure", 2233, ""},
  };
  for (const Case& c : cases) {
    TParsedLine line = Analyse(c.line);
    ASSERT_EQ(line.modele, c.modele) << c.line;
    JointCreneaux(line);
    EXPECT_EQ(line.donnees, c.donnees) << c.line;
  }
}

// The overload without a block argument uses the library's shared block. Once that is freed, a
// sentence that would otherwise match is simply refused.
TEST(AnalysePhrase, WithoutTheLibraryBlock) {
  LibereModelesPhrases();
  TParsedLine line;
  line.ligne = "A point libre dans l'espace";
  AnalysePhrase(line);
  EXPECT_EQ(line.resultat, kPhraseIncorrecte);
  CompileModelesPhrases();  // as the library left it
}

// Comparing pointers shows that a second compilation keeps the existing block. The last call
// restores the shared block, since other tests in the same process may use it.
TEST(AnalysePhrase, LibraryBlockFromTheStringTable) {
  CompileModelesPhrases();
  ASSERT_NE(BlocModeles(), nullptr);
  const TPhraseTemplateBlock* first = BlocModeles();
  CompileModelesPhrases();  // already there: kept
  EXPECT_EQ(BlocModeles(), first);
  TParsedLine line;
  line.ligne = "A point libre dans l'espace";
  AnalysePhrase(line);
  EXPECT_EQ(line.modele, 2009);
  LibereModelesPhrases();
  EXPECT_EQ(BlocModeles(), nullptr);
  CompileModelesPhrases();
}

}  // namespace
}  // namespace trigonel
