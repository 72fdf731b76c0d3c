// The engine's string table: menu captions, reasons, messages, phrase templates,
// style words, reminders, prompts and kind names, as the engine reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "common/module_strings.h"
#include "platform/cp1252.h"
#include "platform/string_table.h"

namespace {

std::string_view Text(unsigned id) { return platform::FindString(common::ModuleStrings(), id); }

struct Expected {
  unsigned id;
  std::string_view text;  // Windows-1252
};

TEST(EngineStrings, RepresentativeTexts) {
  using platform::Ansi;
  const Expected cases[] = {
      {1, Ansi<"dans l'&espace">()},
      {105, Ansi<"&Affectations &mémorisées">()},  // two ampersands, kept as written
      {180, Ansi<"Limiter l'image">()},             // a caption without access key
      {201, Ansi<"Ca&lotte sphérique">()},          // a construction outside the menu tree
      {212, Ansi<"&Créer">()},
      {240, Ansi<"Intersection droite-&sphère">()},
      {432, Ansi<"Motif de non validité non précisé.">()},
      {437, Ansi<"Au moins un des antécédents\nest non valide.">()},
      {444, Ansi<"Les coefficients de X, Y et Z ne doivent pas\nêtre tous les trois nuls.">()},
      {490, Ansi<"L'origine et l'extrémité doivent être dans\nle même plan perpendiculaire à l'axe.">()},
      {509, Ansi<"Les sommets #1 et #2 seraient confondus.">()},
      {531, Ansi<"(création interdite par le paramétrage\ndu logiciel)">()},
      {535, Ansi<"Structure saturée">()},
      {590, Ansi<"Il faut utiliser la fonction µ\npour définir une relation.">()},
      {611, Ansi<"#1 serait non valide">()},
      {617, Ansi<"ERREUR">()},
      {651, Ansi<"L'objet #1 ne peut être à la fois\n reproduit et remplacé.">()},
      {2000, Ansi<"#2 affichage du texte: #1">()},
      {2018, Ansi<"#2 milieu du segment #1">()},
      {2168, Ansi<"#3 fonction: #1|->#2">()},
      {2175, Ansi<"#4 suite définie à partir de #1 par #3 et le premier terme #2 (unité de longueur #6)">()},
      {2237, Ansi<"Suite de la sélection pour trace: #1">()},
      {2254, Ansi<"Démarrer en exécutant  #1 fois les commandes #2">()},  // two blanks
      {2307, Ansi<"Espace">()},
      {2315, Ansi<"rouge foncé">()},
      {2346, Ansi<"/ fenêtre">()},
      {2364, Ansi<"couleur">()},
      {2367, Ansi<" : Rappel des objets">()},  // leading blank: appended to a caption
      {2377, Ansi<"#1 unité de longueur liée au repère #2">()},
      {4752, Ansi<"Confirmez-vous la création? (O/N):">()},
      {4754, Ansi<"Oui">()},
      {4762, Ansi<"bouclé">()},
      {4763, Ansi<"non bouclé">()},
      {6000, Ansi<"Objet d'accès interdit">()},
      {6002, Ansi<"Objet protégé">()},
      {6005, Ansi<"point">()},
      {6028, Ansi<"cône">()},
      {6030, Ansi<"calotte sphérique">()},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.id), c.text) << "id " << c.id;
}

// Ids of the engine's ranges that have no text; everything else in the ranges must have one.
const std::set<unsigned> kWithoutText = {
    161, 167,                  // command ids that are neither menu items nor popups
    534,                       // "refused, the user was told": never shown
    540, 542, 547, 548, 550, 552, 553, 556, 560, 567, 578, 585, 598, 607, 610, 613,
    626, 629, 630, 632, 634, 636, 639, 645, 646,  // unused message ids
    2012, 2013, 2241, 2297, 2298, 2299, 2300, 2301, 2302, 2303, 2304, 2305,
    2306,                      // empty templates: never matched, never written
    4765, 4766,                // unused prompt ids
    6001, 6003, 6004,          // unused title ids
    6018, 6020, 6022, 6023,    // ids that no kind maps to
};

struct Range {
  unsigned first, last;
};
constexpr Range kRanges[] = {{1, 240},     {432, 509},   {531, 531},   {533, 669},   {690, 693},
                             {2000, 2306}, {2307, 2364}, {2365, 2377}, {4752, 4766},
                             {6000, 6004}, {6005, 6030}};

TEST(EngineStrings, EveryIdOfTheRangesHasATextUnlessKnownEmpty) {
  for (const auto& r : kRanges)
    for (unsigned id = r.first; id <= r.last; ++id) {
      if (kWithoutText.count(id)) {
        EXPECT_TRUE(Text(id).empty()) << "id " << id << " is listed as without text";
      } else {
        EXPECT_FALSE(Text(id).empty()) << "id " << id << " has no text";
      }
    }
}

TEST(EngineStrings, NoTextOutsideTheRanges) {
  const auto& table = common::ModuleStrings();
  for (std::size_t i = 0; i < table.count; ++i) {
    unsigned id = table.entries[i].id;
    bool inside = std::any_of(std::begin(kRanges), std::end(kRanges),
                              [id](const Range& r) { return id >= r.first && id <= r.last; });
    EXPECT_TRUE(inside) << "id " << id;
  }
}

TEST(EngineStrings, TextsAreWindows1252) {
  const auto& table = common::ModuleStrings();
  ASSERT_GT(table.count, 0u);
  for (std::size_t i = 0; i < table.count; ++i) {
    std::string_view t(table.entries[i].text, table.entries[i].length);
    for (unsigned char c : t) {
      // Control characters other than line breaks, and the five bytes the code page
      // leaves undefined, mean a conversion went wrong.
      bool control = c < 0x20 && c != '\n' && c != '\r';
      bool undefined = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
      EXPECT_FALSE(control || undefined) << "id " << table.entries[i].id << " byte " << int(c);
    }
    EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(t)), t) << "id " << table.entries[i].id;
  }
  // Accented letters are single bytes, not UTF-8 sequences.
  EXPECT_EQ(Text(535).size(), std::string_view("Structure saturee").size());
}

// Messages and reasons take their parameters at "#1" and "#2" only; any other "#x"
// would swallow a character of the text.
TEST(EngineStrings, MessageSlotsAreOneAndTwo) {
  for (unsigned id = 432; id <= 669; ++id) {
    std::string_view t = Text(id);
    for (std::size_t p = t.find('#'); p != std::string_view::npos; p = t.find('#', p + 1)) {
      ASSERT_LT(p + 1, t.size()) << "id " << id;
      EXPECT_TRUE(t[p + 1] == '1' || t[p + 1] == '2') << "id " << id;
    }
  }
}

TEST(EngineStrings, TemplateSlotsAreDigits) {
  for (unsigned id = 2000; id <= 2306; ++id) {
    std::string_view t = Text(id);
    for (std::size_t p = t.find('#'); p != std::string_view::npos; p = t.find('#', p + 1)) {
      ASSERT_LT(p + 1, t.size()) << "id " << id;
      EXPECT_TRUE(t[p + 1] >= '1' && t[p + 1] <= '9') << "id " << id;
    }
  }
}

int HighestSlot(std::string_view t) {
  int high = 0;
  for (std::size_t p = t.find('#'); p != std::string_view::npos; p = t.find('#', p + 1))
    if (p + 1 < t.size()) high = std::max(high, t[p + 1] - '0');
  return high;
}

// A unit variant is its main template (the next id) followed by one more slot for the unit.
TEST(EngineStrings, UnitVariantsExtendTheirMainTemplate) {
  const unsigned variants[] = {2010, 2014, 2016, 2019, 2033, 2038, 2041, 2062, 2064,
                               2066, 2075, 2079, 2083, 2088, 2090, 2098, 2103, 2106,
                               2117, 2136, 2139, 2141, 2144, 2158, 2160, 2162, 2165,
                               2169, 2171, 2173, 2177, 2179, 2181, 2188};
  for (unsigned v : variants) {
    std::string main(Text(v + 1));
    std::string expected = main + platform::Utf8ToCp1252(" (unité de longueur #") +
                           std::to_string(HighestSlot(main) + 1) + ")";
    EXPECT_EQ(Text(v), expected) << "id " << v;
  }
  // The two variants that do not follow the rule.
  EXPECT_EQ(Text(2167), platform::Ansi<"#3 fonction:#1|->#2 (unité de longueur #4)">());
  EXPECT_EQ(HighestSlot(Text(2175)), 6);
}

TEST(EngineStrings, EqualTemplatePairs) {
  EXPECT_EQ(Text(2001), Text(2246));
  EXPECT_EQ(Text(2002), Text(2247));
}

TEST(EngineStrings, MenuCaptionsFitAndPopupsHaveAccessKeys) {
  for (unsigned id = 1; id <= 240; ++id) EXPECT_LE(Text(id).size(), 44u) << "id " << id;
  for (unsigned id = 211; id <= 240; ++id)
    EXPECT_NE(Text(id).find('&'), std::string_view::npos) << "id " << id;
}

}  // namespace
