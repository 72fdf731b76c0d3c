/*
 * Creates one object for each construction in the catalogue from its data text and checks the
 * entry that results. The test loops over the catalogue, finds the row for the code, sends the
 * text to PrepareDemandeCreation on a fresh figure, then compares the entry's counts, state bits
 * and values. Random starts are recomputed from the draws in Tirages, so the indexes used in the
 * rows must follow the order in which a request draws. Message boxes and the stack of saves live
 * outside the figure, which is why they are reset or emptied separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "record/message_parameters.h"
#include "creation_fixture.h"
#include "figure_fingerprint.h"
#include "record/construction_catalogue.h"
#include "language/construction_schemas.h"
#include "language/engine_startup.h"
#include "record/object_accessors.h"
#include "language/object_creation.h"
#include "record/object_entries.h"
#include "language/rollback_stack.h"
#include "platform/headless.h"

namespace trigonel::test {
namespace {

// A fixed seed keeps the expected random starts the same from one run to the next.
constexpr std::uint64_t kGraine = 20260427;
// Eleven decimals are enough here: the error is about 2e-13, far below the 1e-9 tolerance of the
// value checks.
constexpr Reel6 kPi = 3.14159265359;

using Valeurs = std::vector<std::pair<unsigned, Reel6>>;
// Values drawn by the request: t[0] and t[1] are the pair every request draws first.
using Aleatoires = std::function<Valeurs(const Tirages& t)>;

// A row states what differs from the catalogue. The counts left at -1 are taken from the catalogue
// entry, and etat left at 0 means that neither of the two checked state bits may be set.
struct CasCreation {
  unsigned code;
  // Semicolons separate the fields, and a comma separates two bounds within one: "1,5;X" of code
  // 74 gives value 2 = 1 and value 3 = 5. In many rows the last field, X, is the name of the new
  // object.
  const char* donnees;
  // Values missing from this list are not compared, so an empty list still checks the entry but
  // none of its values.
  Valeurs valeurs = {};  // value index, value
  Aleatoires aleatoires = nullptr;  // the random start
  std::uint16_t etat = 0;    // state bits the reading sets
  int nbParents = -1;        // for the constructions whose parents are a list
  // Code 24 shows why these can differ from the catalogue: "(A,1) (B,3)" has two parents, five
  // values and two parameters, with the weights 1 and 3 in values 4 and 5.
  int nbReels = -1;
  int nbParametres = -1;
};

// Nine of the values 2 to 12 form a 3 by 3 matrix with d at 2, 7 and 12 and zeros elsewhere.
// Values 5 and 9 fall between its groups of three and are not checked.
Valeurs Diagonale(Reel6 d) { return {{2, d}, {3, 0}, {4, 0}, {6, 0}, {7, d}, {8, 0}, {10, 0}, {11, 0}, {12, d}}; }
// Puts values 1 and 2 ahead of the others. autres is a copy, so it can be extended and returned:
// Place(2, 1, {{3, 2}}) expects value 1 = 2, value 2 = 1 and value 3 = 2.
Valeurs Place(Reel6 x, Reel6 y, Valeurs autres = {}) {
  autres.insert(autres.begin(), {{1, x}, {2, y}});
  return autres;
}

// One object of every construction from a figure-text data text, on the fixture.
const std::vector<CasCreation> kCas = {
    {1, "X", {{4, 0.1}}, [](const Tirages& t) {
       // Spreads a draw between 0 and 1 over -4 to 4; a draw of 0.75 gives (1.5 - 1) * 4 = 2. The
       // first index is 2 because t[0] and t[1] are already taken.
       return Valeurs{{1, (2 * t[2] - 1) * 4}, {2, (2 * t[3] - 1) * 4}, {3, (2 * t[4] - 1) * 4}};
     }},
    {2, "R;X", {{7, 1}}, [](const Tirages& t) {
       // Here the start is rounded to a whole number from -3 to 3: a draw of 0.9 gives 5.4 - 3 =
       // 2.4, hence 2.
       return Valeurs{{4, std::round(6 * t[2] - 3)}, {5, std::round(6 * t[3] - 3)}, {6, std::round(6 * t[4] - 3)}};
     }},
    {3, "R;1;2;3;X", {{4, 1}, {5, 2}, {6, 3}}},
    {4, "AB;X", {{5, 0.01}}, [](const Tirages& t) { return Valeurs{{4, t[2]}}; }},
    {5, "[AB);X", {{5, 0.1}}, [](const Tirages& t) { return Valeurs{{4, t[2]}}; }},
    {6, "AB;X", {{5, 0.1}}, [](const Tirages& t) { return Valeurs{{4, t[2]}}; }},
    {7, "K;X", {{5, 0.01}}, [](const Tirages& t) { return Valeurs{{4, (2 * t[2] - 1) * kPi}}; }, etat::kEnDegres},
    {8, "Arc;X", {{5, 0.01}}, [](const Tirages& t) { return Valeurs{{4, t[2]}}; }, etat::kEnDegres},
    {9, "PF;1;2;X", {{4, 1}, {5, 2}}},
    {10, "ox;2;X", {{4, 2}}},
    {11, "U;AF;1.5;X", {{4, 1.5}}},
    {12, "PF;X^2;-1,1;50;Cb", {{1, 50}, {3, -1}, {4, 1}}},
    {13, "AB;DG;X", {}},
    {14, "1;AF;K;X", {}, nullptr, etat::kVariante},
    {15, "AF;K;F;X", {}},
    {16, "2;K;K2;X", {}},
    {17, "K;K2;M1;X", {}},
    {18, "AB;X", {}},
    {19, "ABC;X", {}},
    {20, "ABC;X", {}},
    {21, "ABC;X", {}},
    {22, "ABC;X", {}},
    {23, "K;X", {}},
    {24, "(A,1) (B,3);X", {{4, 1}, {5, 3}}, nullptr, 0, 2, 5, 2},
    {25, "c1;3;100;Z;X", {{1, 3}, {2, 100}}, nullptr, 0, 1},
    {26, "R;t;cos(t);sin(t);t;0,3;50;Cp", {{1, 50}, {3, 0}, {4, 3}}},
    {27, "vec(i);A;X", {}},
    {28, "AB;C;X", {}},
    {29, "A;B;X", {}},
    {30, "A;2;B;X", {{4, 2}}},
    {31, "A;F;G;D;X", {}},
    {32, "AB;C;X", {}},
    {33, "radian;ox;1;A;X", {{4, 1}}},
    {34, "W;P;X", {}},
    {35, "T;A;X", {}},
    {36, "P;A;X", {}},
    {37, "P;A;X", {}},
    {38, "AC", {}},
    {39, "A;BC;X", {}},
    {40, "A;BC;X", {}},
    {41, "AB;X", {}},
    {42, "ABC;X", {}},
    {43, "AB;T;X", {}},
    {44, "A;vec(i);X", {}},
    {45, "radian;1;1;0;0;Z;X", {{5, 1}, {6, 1}, {7, 0}, {8, 0}}},
    {46, "AC", {}},
    {47, "AC", {}},
    {48, "U;oxy;A;2;X", {{11, 2}}},
    {49, "oxy;A;B;X", {}},
    {50, "ABC;X", {}},
    {51, "ABC;X", {}},
    {52, "P;X", {{6, 0.1}}, [](const Tirages& t) { return Valeurs{{4, t[2]}, {5, t[3]}}; }},
    {53, "Z;X", {{1, -20 * kPi / 180}, {2, 25 * kPi / 180}, {3, 0}}},
    {54, "W;T;X", {}},
    {55, "AB;C;X", {}},
    {57, "ox;Y1;Z1;X", {}},
    {58, "M;N2;50;X", {{1, 50}}},
    {59, "P;5;Z;X", {{4, 5}}},
    {60, "ABC;X", {}, nullptr, 0, 3},
    {61, "R;X+Y+Z=1;Pe", {}},
    {62, "A;P;X", {}},
    {63, "A;BC;X", {}},
    {64, "vec(i);X", Diagonale(1)},
    {65, "AB;X", {}},
    {66, "A;X", Diagonale(-1)},
    {67, "radian;ox;1;X", {{13, 1}}},
    {68, "ox;B;C;X", {}},
    {69, "A;2;X", Diagonale(2)},
    {70, "A;F;G;X", {{3, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}, {11, 0}}},
    {71, "T;T;X", {}},
    {72, "AC;P;X", {}},
    {73, "A;P;X", {}},
    // The computation puts the integer nearest to the random start and the start on it.
    {74, "1,5;X", {{2, 1}, {3, 5}, {5, 1}}, [](const Tirages& t) {
       // A draw of 0.6 gives 1 + 2.4 = 3.4, so m is 3 and value 4 becomes (3 - 1) / 4 = 0.5 rather
       // than the raw 0.6.
       const Reel6 m = std::round(1 + 4 * t[2]);
       return Valeurs{{1, m}, {4, (m - 1) / 4}};
     }},
    {75, "0,1;X", {{2, 0}, {3, 1}, {5, 0.1}}, [](const Tirages& t) { return Valeurs{{4, t[2]}}; }},
    {76, "U;AB;2;X", Place(2, 1, {{3, 2}})},
    {77, "U;K;X", {}},
    {78, "U;ABC;X", {}},
    {79, "U;A;P;X", {}},
    {80, "U;A;BC;X", {}},
    {81, "U;Q;X", {}},
    {82, "A;ox;X", {}},
    {83, "radian;ABC;X", {}},
    {84, "U;W;X", {}},
    {85, "R;A;X", {}},
    {86, "R;A;X", {}},
    {87, "R;vec(i);X", {}},
    {88, "R;vec(i);X", {}},
    {89, "2.5;X", {{1, 2.5}}},
    {90, "t;t^2;f", {}},
    {91, "A;vec(i);vec(j);X", {}},
    {92, "A;vec(i);vec(j);vec(k);X", {}},
    {93, "vec(i);X", {}},
    {94, "vec(A,B);vec(w)", {}},
    {95, "R;1;2;3;vec(w)", {{4, 1}, {5, 2}, {6, 3}}},
    {96, "x;2;X", Place(2, 1, {{3, 2}})},
    {97, "R;A;2;X", Place(2, 1, {{3, 2}})},
    {98, "R;P;2;X", Place(2, 1, {{3, 2}})},
    {99, "radian;vec(i);1;Z;X", {{5, 1}}},
    {100, "N2;A;N2;Z;X", {}, nullptr, 0, 3},
    {101, "A B;Z;X", {}, nullptr, 0, 2},
    {102, "A B;Z;X", {}, nullptr, 0, 2},
    {103, "A;Z;X", {}, nullptr, 0, 1},
    {104, "x;3;Z;X", {{1, 3}}, nullptr, 0, 1, 1, 1},
    {105, "M x;Z;X", {{1, 2}, {2, 0.5}}, nullptr, 0, 2, 2},
    {106, "M;Z;X", {}, nullptr, 0, 1},
    {111, "A;vec(i);1;-5,5;X", {{10, 1}, {11, -5}, {12, 5}}},
    {112, "ox;X", {{5, 1}}, [](const Tirages& t) { return Valeurs{{4, std::round(3 * t[2] - 3)}}; }},
    {113, "A;Z;X", {}, nullptr, 0, 1},
    {114, "M;Z;X", {}},
    {115, "X", {{2, 0.1}}, [](const Tirages& t) { return Valeurs{{1, 5 * t[2] - 5}}; }},
    {116, "X", {{2, 1}}, [](const Tirages& t) { return Valeurs{{1, std::round(10 * t[2] - 5)}}; }},
    {117, "U;A;2;X", {{5, 2}}},
    {118, "S;P;X", {}},
    {119, "Z;X", {}},
    {120, "P;A;W;X", {}},
    {121, "W;0.5;X", {{1, 0.5}}},
    {122, "W;W;X", {}},
    {149, "0;u(n)=2*n;u", {{1, 0}}},
    {150, "0;1;u(n)=u(n-1)+1;u", {{1, 0}, {6, 1}}},
    {151, "0;1;1;u(n)=u(n-1)+u(n-2);u", {{1, 0}, {6, 1}, {7, 1}}},
    {152, "A;B;X", Diagonale(1)},
    {153, "A;B;C;X", {}},
    {173, "ABCE;X", {}, nullptr, 0, 4},
    {176, "P;oyz;X", {}},
    {177, "R;A;X", {}},
    {178, "R;vec(i);X", {}},
    {179, "P;X", {}},
    {181, "U;AB;1;X", {{1, 1}}},
    {182, "Q;X", {{6, 0.01}}, [](const Tirages& t) { return Valeurs{{4, 0.5 * t[2]}, {5, 0.5 * t[3]}}; }},
    {183, "A;BC;DE;X", {}},
    {184, "ABC;X", {}},
    {185, "AC;X", {}},
    {186, "P;AC;B;X", {}},
    {190, "0.5;-0.5;Z;X", {{1, 0.5}, {2, -0.5}}},
    {191, "U;A;B;1;X", {{1, 1}}},
    {195, "U;A;1;B;2;X", {{1, 1}, {2, 2}}},
    {196, "1;AC;S;X", {}, nullptr, etat::kVariante},
    {197, "AC;S;C;X", {}},
    {198, "A;BC;X", {}},
    {199, "AB;AC;X", {}},
    {200, "S;X", {{6, 1}}, [](const Tirages& t) {
       // The first angle covers -180 to 180 and the second -90 to 90, in degrees: draws of 0.25
       // give -90 and -45.
       return Valeurs{{4, (2 * t[2] - 1) * 180}, {5, (2 * t[3] - 1) * 90}};
     }, etat::kEnDegres},
    {201, "P;A;S;X", {}},
    {202, "U;Q;X", {}},
    {203, "Q;T;X", {}},
    {204, "S;S;X", {}},
    {205, "U;ox;2;B;4;X", {{1, 2}, {2, 4}}},
    {206, "U;ox;2;B;4;X", {{1, 2}, {2, 4}}},
    {207, "ABCE;X", {}, nullptr, 0, 4},
    {208, "ox;B;5;X", {{1, 5}}},
    {209, "ABC;X", {}, nullptr, 0, 3},
    {210, "bonjour;X", Place(2, 1)},
};

// Codes whose computation needs what the engine has not built yet: the solid and polygon
// records (solids, polygons, measures of convex objects, points in polygons) and the view
// that curves and loci are sampled in. Their objects are created and stored; what their
// computation gives is left to those units.
const std::set<unsigned> kCalculAVenir = {12, 26, 34, 54, 58, 60, 81, 84, 202, 118, 120, 121, 122, 173, 181, 182,
                                          191, 195, 201, 203, 204, 205, 206, 207, 208, 209};

class Creation : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
  }
  // The stack of saves does not belong to a figure, so whatever a failed test leaves on it would
  // otherwise reach the next test.
  void TearDown() override { VidePileSauvegardes(); }
};

TEST_F(Creation, EveryConstructionCodeIsCreatedFromItsDataText) {
  std::map<unsigned, const CasCreation*> parCode;
  // The map points into kCas, which outlives the test. If two rows had the same code, the later
  // one would replace the earlier.
  for (const CasCreation& c : kCas) parCode[c.code] = &c;
  // Looping over the catalogue rather than over kCas makes a construction added without a row fail
  // at the ASSERT_NE below.
  for (const TConstruction& construction : kCatalogue) {
    SCOPED_TRACE(::testing::Message() << "code " << unsigned{construction.code});
    const auto cas = parCode.find(construction.code);
    ASSERT_NE(cas, parCode.end()) << "no case for this construction";
    const CasCreation& c = *cas->second;

    // Many rows name their object X. A figure kept from one code to the next would already hold an
    // X, and the name would no longer be new.
    FigureDeCreation f;
    const Tirages t(kGraine);
    platform::headless::ClearMessageBoxes();
    const unsigned avant = f->nbObjets;
    std::string nom;
    // nom receives the name of the created object and serves the lookup further down. A failure
    // here ends the whole test, as the entry read next would not be the new one.
    ASSERT_EQ(PrepareDemandeCreation(*f, c.donnees, 1, static_cast<std::uint16_t>(c.code), nom), 0)
        << c.donnees << " " << ParametreMessage1.texte();
    EXPECT_TRUE(platform::headless::MessageBoxes().empty());
    // This has to hold before nbObjets is used as the number of the new object.
    ASSERT_EQ(f->nbObjets, avant + 1);
    // A creation that succeeds must leave no save behind on the rollback stack.
    EXPECT_EQ(NombreSauvegardes(), 0u);

    const TNumeroObjet n = f->nbObjets;
    const TObjectEntry& e = f->EntreesObjets[n];
    // 89 given a vector becomes 94; here both are given their own data.
    EXPECT_EQ(e.construction, construction.code);
    EXPECT_EQ(e.genre, construction.genre);
    EXPECT_EQ(e.nbParents, c.nbParents >= 0 ? c.nbParents : construction.nbParents);
    EXPECT_EQ(e.nbReels, c.nbReels >= 0 ? c.nbReels : construction.nbReels);
    EXPECT_EQ(e.nbParametres, c.nbParametres >= 0 ? c.nbParametres : construction.nbParametres);
    // The mask limits the comparison to two bits, so other state bits may be set without failing
    // the row.
    EXPECT_EQ(e.EtatObjet & (etat::kEnDegres | etat::kVariante), c.etat);
    // Lines, half-lines and segments of these three constructions take their name from their two
    // points, so there is no name of their own to look up.
    if (construction.code != constructions::kDroiteDeuxPoints && construction.code != constructions::kDemiDroite &&
        construction.code != constructions::kSegment) {
      EXPECT_EQ(TrouveObjetDeGenre(nom, e.genre, *f), n) << nom;
    }
    // Codes in the set skip this validity check and nothing else; their stored values are still
    // compared below.
    if (!kCalculAVenir.contains(construction.code)) {
      EXPECT_EQ(e.nonvalide, 0) << "reason " << e.motif;
    }

    Valeurs attendues = c.valeurs;
    // An empty std::function tests false, so rows without a random start add nothing to the fixed
    // values.
    if (c.aleatoires) {
      const Valeurs tirees = c.aleatoires(t);
      attendues.insert(attendues.end(), tirees.begin(), tirees.end());
    }
    for (const auto& [k, v] : attendues) EXPECT_NEAR(LitReelObjet(k, n, *f), v, 1e-9) << "value " << k;
  }
}

}  // namespace
}  // namespace trigonel::test
