/*
 * Checks the construction catalogue against a hand-written table of signatures, and the lookup
 * functions that read it. The table is turned into a map by code, and a walk over the catalogue
 * then compares each entry with its row, first through the entry's own fields and then through the
 * accessors, including the way back from a template number to a code. The other tests take what
 * that walk cannot reach: codes that have no construction, totals and samples of the property
 * flags, template numbers that break the general pattern, and the names of kinds. The tests share
 * nothing but constant data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "record/construction_catalogue.h"

namespace trigonel {
namespace {

// Rows are filled by position, so the order of these fields is the order of the numbers in each
// row. For example {3, 1, 1, 6, 3, 2011, 2010} is code 3, genre 1, one parent, six values, three
// parameters, template 2011 and unit variant 2010.
struct Signature {
  unsigned code, genre, parents, valeurs, parametres, phrase, variante;  // variante: 0 none
};

// The published catalogue, row by row: code, genre, parents, values, parameters, template,
// unit variant.
constexpr Signature kAttendu[] = {
    {1, 1, 0, 4, 1, 2009, 0}, {2, 1, 1, 7, 1, 2007, 0}, {3, 1, 1, 6, 3, 2011, 2010}, {4, 1, 2, 5, 1, 2004, 0},
    {5, 1, 2, 5, 1, 2008, 0}, {6, 1, 2, 5, 1, 2005, 0}, {7, 1, 1, 5, 1, 2006, 0}, {8, 1, 1, 5, 1, 2003, 0},
    {9, 1, 3, 5, 2, 2017, 2016}, {10, 1, 2, 4, 1, 2015, 2014}, {11, 1, 2, 4, 1, 2021, 0},
    {12, 16, 3, 5, 4, 2080, 2079}, {13, 1, 4, 3, 0, 2022, 0}, {14, 1, 3, 3, 0, 2025, 0},
    {15, 1, 4, 3, 0, 2023, 0}, {16, 1, 2, 3, 0, 2026, 0}, {17, 1, 3, 3, 0, 2024, 0},
    {18, 1, 2, 3, 0, 2018, 0}, {19, 1, 3, 3, 0, 2027, 0}, {20, 1, 3, 3, 0, 2029, 0},
    {21, 1, 3, 3, 0, 2028, 0}, {22, 1, 3, 3, 0, 2030, 0}, {23, 1, 1, 3, 0, 2031, 0},
    {24, 1, 0, 0, 0, 2020, 2019}, {25, 20, 0, 3, 2, 2137, 2136}, {26, 16, 1, 7, 6, 2067, 2066},
    {27, 1, 1, 6, 1, 2034, 2033}, {28, 1, 3, 3, 0, 2036, 0}, {29, 1, 2, 3, 0, 2035, 0},
    {30, 1, 2, 4, 1, 2039, 2038}, {31, 1, 4, 3, 0, 2040, 0}, {32, 1, 3, 3, 0, 2037, 0},
    {33, 1, 3, 4, 1, 2042, 2041}, {34, 12, 4, 0, 0, 2113, 0}, {35, 1, 2, 3, 0, 2032, 0},
    {36, 1, 4, 3, 0, 2043, 0}, {37, 1, 4, 3, 0, 2044, 0}, {38, 3, 2, 6, 0, 2059, 0},
    {39, 3, 3, 6, 0, 2060, 0}, {40, 3, 3, 6, 0, 2061, 0}, {41, 21, 2, 4, 0, 2092, 0},
    {42, 3, 3, 6, 0, 2056, 0}, {43, 3, 3, 6, 0, 2054, 0}, {44, 3, 1, 6, 1, 2063, 2062},
    {45, 20, 0, 8, 4, 2142, 2141}, {46, 4, 2, 6, 0, 2057, 0}, {47, 2, 2, 0, 0, 2058, 0},
    {48, 5, 4, 11, 1, 2071, 0}, {49, 5, 5, 10, 0, 2070, 0}, {50, 5, 3, 10, 0, 2072, 0},
    {51, 5, 3, 10, 0, 2073, 0}, {52, 1, 3, 6, 1, 2048, 0}, {53, 20, 0, 3, 0, 2133, 0},
    {54, 11, 2, 0, 0, 2055, 0}, {55, 5, 3, 10, 0, 2068, 0}, {57, 6, 4, 11, 0, 2069, 0},
    {58, 16, 2, 2, 1, 2065, 2064}, {59, 20, 3, 4, 1, 2143, 0}, {60, 12, 0, 0, 0, 2111, 0},
    {61, 21, 1, 8, 5, 2089, 2088}, {62, 21, 4, 4, 0, 2086, 0}, {63, 21, 3, 4, 0, 2087, 0},
    {64, 15, 0, 12, 1, 2099, 2098}, {65, 15, 2, 12, 0, 2102, 0}, {66, 15, 1, 12, 0, 2101, 0},
    {67, 15, 2, 13, 1, 2107, 2106}, {68, 15, 4, 12, 0, 2108, 0}, {69, 15, 1, 12, 1, 2104, 2103},
    {70, 15, 3, 12, 0, 2105, 0}, {71, 15, 2, 12, 0, 2100, 0}, {72, 1, 5, 3, 0, 2045, 0},
    {73, 3, 4, 6, 0, 2078, 0}, {74, 8, 0, 5, 3, 2170, 2169}, {75, 8, 0, 5, 3, 2172, 2171},
    {76, 17, 2, 4, 1, 2147, 0}, {77, 8, 1, 1, 0, 2148, 0}, {78, 8, 3, 1, 0, 2153, 0},
    {79, 8, 4, 1, 0, 2146, 0}, {80, 8, 3, 1, 0, 2149, 0}, {81, 8, 1, 1, 0, 2152, 0},
    {82, 8, 3, 1, 0, 2154, 0}, {83, 8, 3, 1, 0, 2151, 0}, {84, 8, 1, 1, 0, 2150, 0},
    {85, 8, 2, 1, 0, 2155, 0}, {86, 8, 2, 1, 0, 2156, 0}, {87, 8, 1, 4, 1, 2159, 2158},
    {88, 8, 1, 4, 1, 2161, 2160}, {89, 8, 0, 1, 1, 2189, 2188}, {90, 9, 0, 1, 1, 2168, 2167},
    {91, 21, 1, 13, 2, 2091, 2090}, {92, 7, 1, 12, 3, 2166, 2165}, {93, 10, 0, 4, 1, 2180, 2179},
    {94, 14, 0, 3, 1, 2189, 2188}, {95, 14, 1, 6, 3, 2182, 2181}, {96, 17, 1, 3, 1, 2183, 0},
    {97, 17, 2, 6, 1, 2184, 0}, {98, 17, 4, 7, 1, 2185, 0}, {99, 20, 0, 5, 2, 2140, 2139},
    {100, 20, 0, 0, 0, 2126, 0}, {101, 20, 0, 0, 0, 2127, 0}, {102, 20, 0, 0, 0, 2128, 0},
    {103, 20, 0, 0, 0, 2131, 0}, {104, 20, 0, 0, 0, 2132, 0}, {105, 20, 0, 0, 0, 2130, 0},
    {106, 20, 0, 0, 0, 2129, 0}, {111, 3, 1, 12, 4, 2076, 2075}, {112, 1, 2, 5, 1, 2046, 0},
    {113, 20, 0, 0, 0, 2134, 0}, {114, 20, 1, 0, 0, 2135, 0}, {115, 8, 0, 2, 1, 2187, 0},
    {116, 8, 0, 2, 1, 2186, 0}, {117, 19, 1, 5, 1, 2114, 0}, {118, 5, 4, 10, 0, 2074, 0},
    {119, 20, 0, 0, 0, 2138, 0}, {120, 11, 5, 0, 0, 2115, 0}, {121, 25, 1, 1, 1, 2118, 2117},
    {122, 11, 2, 0, 0, 2116, 0}, {149, 22, 0, 2, 2, 2178, 2177}, {150, 22, 0, 6, 3, 2176, 2175},
    {151, 22, 0, 8, 4, 2174, 2173}, {152, 15, 2, 12, 0, 2109, 0}, {153, 1, 3, 3, 0, 2047, 0},
    {173, 11, 0, 0, 0, 2112, 0}, {176, 3, 6, 6, 0, 2077, 0}, {177, 8, 2, 1, 0, 2157, 0},
    {178, 8, 1, 4, 1, 2163, 0}, {179, 15, 3, 12, 0, 2110, 0}, {181, 23, 2, 1, 1, 2119, 0},
    {182, 1, 1, 6, 1, 2049, 0}, {183, 21, 5, 4, 0, 2093, 0}, {184, 21, 3, 4, 0, 2096, 0},
    {185, 3, 2, 6, 0, 2097, 0}, {186, 1, 6, 3, 0, 2050, 0}, {190, 20, 0, 2, 2, 2145, 2144},
    {191, 24, 2, 1, 1, 2120, 0}, {195, 26, 2, 2, 2, 2121, 0}, {196, 1, 3, 3, 0, 2052, 0},
    {197, 1, 4, 3, 0, 2051, 0}, {198, 21, 3, 4, 0, 2094, 0}, {199, 21, 4, 4, 0, 2095, 0},
    {200, 1, 1, 6, 1, 2053, 0}, {201, 27, 5, 0, 0, 2122, 0}, {202, 8, 1, 1, 0, 2164, 0},
    {203, 12, 2, 0, 0, 2081, 0}, {204, 5, 2, 10, 0, 2082, 0}, {205, 11, 3, 3, 2, 2123, 0},
    {206, 11, 3, 3, 2, 2124, 0}, {207, 11, 0, 0, 0, 2125, 0}, {208, 12, 3, 1, 1, 2084, 2083},
    {209, 12, 0, 0, 0, 2085, 0}, {210, 17, 0, 2, 0, 2000, 0},
};

// A code written twice in the table would overwrite its first row here and leave the map one entry
// short, which the size check in the test below then reports.
std::map<unsigned, Signature> AttenduParCode() {
  std::map<unsigned, Signature> m;
  for (const Signature& s : kAttendu) m[s.code] = s;
  return m;
}

// Every code of the catalogue has its expected row, and every expected row is in it.
TEST(Catalogue, EveryConstructionMatchesItsRow) {
  const auto attendu = AttenduParCode();
  // Equal sizes, together with no code seen twice and each code found in the map, make the match
  // one to one. Without this check an expected row that the catalogue lacks would go unnoticed,
  // since the loop walks the catalogue and not the table.
  ASSERT_EQ(attendu.size(), kNombreConstructions);
  std::set<unsigned> vus;
  for (const TConstruction& c : kCatalogue) {
    SCOPED_TRACE(testing::Message() << "code " << int(c.code));
    EXPECT_TRUE(vus.insert(c.code).second) << "listed twice";
    EXPECT_GE(c.code, 1);
    EXPECT_LT(c.code, kCodeConstructionLimite);
    // The lookup is asserted, not just expected, because the iterator is dereferenced on the next
    // line.
    const auto it = attendu.find(c.code);
    ASSERT_NE(it, attendu.end()) << "a code without an expected row";
    const Signature& s = it->second;
    EXPECT_EQ(c.genre, s.genre);
    EXPECT_EQ(c.nbParents, s.parents);
    EXPECT_EQ(c.nbReels, s.valeurs);
    EXPECT_EQ(c.nbParametres, s.parametres);
    EXPECT_EQ(c.phrase, s.phrase);
    // The flag and the table must agree both ways: a row with a variant needs the bit, and a row
    // with 0 must not have it.
    EXPECT_EQ((c.proprietes & kVarianteUnite) != 0, s.variante != 0);
    // This compares addresses, so the lookup has to return the catalogue's own element. The loop
    // variable must stay a reference for that to hold.
    EXPECT_EQ(TrouveConstruction(c.code), &c);

    // The starting values occur in no row: the counts and genres stay below 99 and the templates
    // below 9999. An output that the reader forgets to write therefore fails its comparison.
    std::uint8_t parents = 99, valeurs = 99, parametres = 99, genre = 99;
    std::uint16_t phrase = 9999;
    LitSignatureConstruction(c.code, parents, valeurs, parametres, genre, phrase);
    EXPECT_EQ(phrase, s.phrase);
    EXPECT_EQ(parents, s.parents);
    EXPECT_EQ(valeurs, s.valeurs);
    EXPECT_EQ(parametres, s.parametres);
    EXPECT_EQ(genre, s.genre);
    EXPECT_EQ(LitNombreParents(c.code), s.parents);
    EXPECT_EQ(LitNombreParametres(c.code), s.parametres);
    EXPECT_EQ(LitGenreConstruction(c.code), s.genre);
    EXPECT_EQ(LitPhraseConstruction(c.code, false), s.phrase);
    // Asking for the unit variant where there is none falls back to the plain template: code 3
    // gives 2010, while code 13 gives 2022 for either flag.
    EXPECT_EQ(LitPhraseConstruction(c.code, true), s.variante != 0 ? s.variante : s.phrase);

    // The reader goes back from either template to the code; 94 shares 89's templates.
    const unsigned code = c.code == constructions::kExpressionVectorielle ? constructions::kCalculAlgebrique : c.code;
    // For code 94 the expected answer is 89, because 2189 and 2188 stand in both rows and a
    // template number can lead back to one code only.
    EXPECT_EQ(LitCodeDePhrase(s.phrase), code);
    if (s.variante != 0) {
      EXPECT_EQ(LitCodeDePhrase(s.variante), code);
    }
    // Every kind a construction makes has a name, except segments, half-lines and sequences.
    const bool sansNom = c.genre == genres::kSegment || c.genre == genres::kDemiDroite || c.genre == genres::kSuite;
    // The comparison runs in both directions: a kind in the exception list must give 0, and a kind
    // outside it must give something other than 0.
    EXPECT_EQ(LitNomDeGenre(c.genre) == 0, sansNom);
  }
}

// Runs over the codes 0 to 255 and keeps those the catalogue does not know. The signature reader
// must then write none of its outputs, while the single-value readers return 0.
TEST(Catalogue, CodesWithoutConstructionLeaveTheSignatureAlone) {
  for (unsigned code = 0; code < 256; ++code) {
    if (TrouveConstruction(code) != nullptr) continue;
    std::uint8_t parents = 1, valeurs = 2, parametres = 3, genre = 4;
    std::uint16_t phrase = 5;
    LitSignatureConstruction(code, parents, valeurs, parametres, genre, phrase);
    // The outputs start as 1, 2, 3, 4 and 5, which add up to 15. The sum is computed in int, so
    // the narrow types cannot wrap.
    EXPECT_EQ(parents + valeurs + parametres + genre + phrase, 15) << code;
    EXPECT_EQ(LitGenreConstruction(code), 0) << code;
    EXPECT_EQ(LitPhraseConstruction(code, true), 0) << code;
  }
}

// The totals guard the property sets as a whole, so adding or removing a construction, or changing
// one of its flags, means updating them here.
TEST(Catalogue, PropertySetsAndTemplateExceptions) {
  unsigned variantes = 0, dessinables = 0, libres = 0;
  for (const TConstruction& c : kCatalogue) {
    // Each comparison yields a bool that adds 0 or 1 to its total.
    variantes += (c.proprietes & kVarianteUnite) != 0;
    dessinables += (c.proprietes & kDessinable) != 0;
    libres += (c.proprietes & kLibre) != 0;
  }
  // This agrees with the table above, where 36 rows have a variant other than 0.
  EXPECT_EQ(variantes, 36u);
  EXPECT_EQ(dessinables, 87u);
  // The list that follows names 15 distinct codes, so this total and that list together fix the
  // set exactly: one more free construction would break the count.
  EXPECT_EQ(libres, 15u);
  for (unsigned code : {1, 2, 4, 5, 6, 7, 8, 52, 74, 75, 112, 115, 116, 182, 200})
    EXPECT_TRUE(AProprieteConstruction(code, kLibre)) << code;
  // Code 56 has no row in the table, so this list also checks that asking for a property of an
  // unknown code gives false.
  for (unsigned code : {25, 41, 45, 53, 56, 59, 61, 201, 202}) EXPECT_FALSE(AProprieteConstruction(code, kDessinable)) << code;

  EXPECT_EQ(LitPhraseConstruction(3, false), 2011);
  EXPECT_EQ(LitPhraseConstruction(3, true), 2010);
  EXPECT_EQ(LitPhraseConstruction(13, true), 2022);
  EXPECT_EQ(LitCodeDePhrase(2189), 89);
  EXPECT_EQ(LitCodeDePhrase(2188), 89);
  // Template 2162 appears in no row, yet it reads back as code 178. The opposite direction never
  // produces it, since 178 has no variant and gives 2163 even when the unit form is asked for.
  EXPECT_EQ(LitCodeDePhrase(2162), 178);
  EXPECT_EQ(LitPhraseConstruction(178, true), 2163);
  // These numbers lie just outside the templates in use or in a gap between them: the table uses
  // 2000, then nothing until 2003, and ends at 2189.
  for (unsigned phrase : {1999, 2001, 2002, 2190, 2377, 0}) EXPECT_EQ(LitCodeDePhrase(phrase), 0) << phrase;
  EXPECT_EQ(LitGenreConstruction(constructions::kRepetitionCommandes), genres::kCommande);
  EXPECT_EQ(LitNombreParents(constructions::kRepetitionCommandes), 0);
  EXPECT_EQ(LitNombreParametres(constructions::kRepetitionCommandes), 2);
}

// Pairs a kind with the number of its name, where 0 means no name. Kinds 2, 4 and 22 are made by
// constructions but have none; 0, 13 and 28 are made by no row of the table, 28 being one past the
// highest kind.
TEST(Catalogue, KindNames) {
  const std::pair<unsigned, unsigned> noms[] = {
      {1, 6005},  {3, 6021},  {5, 6006},  {6, 6007},  {7, 6008},  {8, 6009},  {9, 6010},  {10, 6011},
      {11, 6024}, {12, 6013}, {14, 6014}, {15, 6015}, {16, 6016}, {17, 6017}, {19, 6025}, {20, 6019},
      {21, 6012}, {23, 6027}, {24, 6028}, {25, 6026}, {26, 6029}, {27, 6030}, {2, 0},     {4, 0},
      {22, 0},    {13, 0},    {0, 0},     {28, 0},
  };
  for (const auto& [genre, chaine] : noms) EXPECT_EQ(LitNomDeGenre(genre), chaine) << genre;
}

}  // namespace
}  // namespace trigonel
