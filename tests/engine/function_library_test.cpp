/*
 * Checks the engine's numbered unary and binary functions, its integer powers, its factorial and
 * its arc cosine at ordinary values and on both sides of their limits. Table rows for the numbered
 * functions go through Verifie, which makes the call and then compares the failure flag before the
 * result. The other tests call the functions directly, to control what the flag and the result
 * hold beforehand.
 */
#include "compute/function_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace trigonel {
namespace {

// Rows with zero tolerance, such as code 15 at -1, pass only if the engine returns this rounded
// pi; the value of std::acos(-1) would not match.
constexpr Reel6 kPiMoteur = 3.14159265359;
// Every ordered comparison with NaN is false, so a range test written as "below 0 or above the
// limit" would let it through; Factorielle has to refuse it all the same.
constexpr Reel6 kNan = std::numeric_limits<Reel6>::quiet_NaN();

struct Cas {
  std::uint8_t code;
  Reel6 x;
  // Read for binary codes only; unary rows put 0 here.
  Reel6 y;
  bool echec;
  Reel6 attendu;  // ignored on failure
  // Zero asks for exact equality. Otherwise the margin is absolute and has to grow with the
  // expected value: 1e22 on 1e36 is a relative 1e-14.
  Reel6 tolerance;
};

// Results on failure must be left unwritten: the result starts as a sentinel.
constexpr Reel6 kSentinelle = -12345.678;

void Verifie(const Cas& c, bool unaire) {
  Reel6 r = kSentinelle;
  // Starts lowered because functions that cannot fail leave the flag alone: a raised one would
  // make the rows of code 12 report a failure.
  bool echec = false;
  if (unaire)
    AppliqueFonctionUnaire(c.code, c.x, r, echec);
  else
    AppliqueFonctionBinaire(c.code, c.x, c.y, r, echec);
  EXPECT_EQ(echec, c.echec);
  if (c.echec) {
    EXPECT_EQ(r, kSentinelle);
  } else if (c.tolerance == 0) {
    EXPECT_EQ(r, c.attendu);
  } else {
    EXPECT_NEAR(r, c.attendu, c.tolerance);
  }
}

// Limits come in pairs: code 3 accepts 1e18, whose square is 1e36, and refuses 1.0000001e18. Code
// 18 must give exactly 0 at -20, although e^-20 is about 2e-9. Code 20 rounds down with a small
// margin: 2.9999995 counts as 3, while 2.999998 gives 2.
TEST(FonctionsUnaires, ValeursEtDomaines) {
  const Cas cas[] = {
      {1, 3, 0, false, -3, 0},
      {3, 1e18, 0, false, 1e36, 1e22},
      {3, 1.0000001e18, 0, true, 0, 0},
      {3, -3, 0, false, 9, 0},
      {4, 1e12, 0, false, 1e36, 1e22},
      {4, -1.0000001e12, 0, true, 0, 0},
      {4, -2, 0, false, -8, 0},
      {5, 4, 0, false, 24, 0},
      {5, 2.5, 0, true, 0, 0},
      {6, 0.25, 0, false, 0.75, 0},
      {11, 16, 0, false, 4, 0},
      {11, -1e-300, 0, true, 0, 0},
      {12, 0, 0, false, 1, 0},
      {13, kPiMoteur / 2, 0, false, 1, 1e-15},
      {14, kPiMoteur / 4, 0, false, 1, 1e-11},
      {14, kPiMoteur / 2, 0, true, 0, 0},  // cos(pi/2) is about 2e-13 with this pi
      {15, 1, 0, false, 0, 0},
      {15, -1, 0, false, kPiMoteur, 0},
      {15, 0.5, 0, false, std::acos(0.5), 1e-11},
      {15, 1.0000001, 0, true, 0, 0},
      {16, 1, 0, false, kPiMoteur / 2, 0},
      {16, 0.5, 0, false, std::asin(0.5), 1e-11},
      {16, -1.5, 0, true, 0, 0},
      {17, 1, 0, false, std::atan(1.0), 0},
      {18, 20, 0, false, std::exp(20.0), 0},
      {18, 20.01, 0, true, 0, 0},
      {18, -20, 0, false, 0, 0},
      {18, -25, 0, false, 0, 0},
      {18, 1, 0, false, 2.718281828459045, 1e-15},
      {19, 1, 0, false, 0, 0},
      {19, 1e-10, 0, false, std::log(1e-10), 1e-12},
      {19, 0.99e-10, 0, true, 0, 0},
      {19, -5, 0, true, 0, 0},
      {20, -2.5, 0, false, -3, 0},
      {20, 2.9999995, 0, false, 3, 0},
      {20, 2.999998, 0, false, 2, 0},
      {20, -3, 0, false, -3, 0},
      {20, -3.0000005, 0, false, -3, 0},
      {20, 7.2, 0, false, 7, 0},
      {21, -7.5, 0, false, 7.5, 0},
  };
  for (const Cas& c : cas) {
    // The cast prints a number; a std::uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << "code " << int(c.code) << " x " << c.x);
    Verifie(c, true);
  }
}

TEST(FonctionsUnaires, OppositeOfZeroIsPositiveZeroAndUnknownCodesWriteNothing) {
  Reel6 r = 5;
  bool echec = false;
  AppliqueFonctionUnaire(1, 0.0, r, echec);
  // Negating 0.0 yields -0.0, which compares equal to 0, so only the sign bit can tell them apart.
  EXPECT_FALSE(std::signbit(r));
  for (std::uint8_t code : {0, 2, 7, 10, 22, 31}) {
    r = kSentinelle;
    // Raised first, so that an unknown code clearing the flag would show.
    echec = true;
    AppliqueFonctionUnaire(code, 2, r, echec);
    EXPECT_EQ(r, kSentinelle);
    EXPECT_TRUE(echec);
  }
  // A function that can fail assigns the flag either way; one that cannot leaves it as it was.
  echec = true;
  AppliqueFonctionUnaire(11, 4, r, echec);
  EXPECT_FALSE(echec);
  echec = true;
  AppliqueFonctionBinaire(34, 1, 2, r, echec);
  EXPECT_FALSE(echec);
  echec = true;
  // The result is written while the flag stays up, so a caller has to lower the flag beforehand to
  // read it as the outcome of this call.
  AppliqueFonctionUnaire(12, 0, r, echec);
  EXPECT_TRUE(echec);
  EXPECT_EQ(r, 1);
}

// Code 41 rounds its exponent, so 9.6 acts as 10 and gives 1024; code 42 takes it as a real. For
// code 42, 2^40 fails (40 ln 2 is about 27.7, over 20) and 0.5^40, at -27.7, gives exactly 0. Code
// 45 takes 5.0000005 as 5 but refuses 5.1.
TEST(FonctionsBinaires, ValeursEtDomaines) {
  const Cas cas[] = {
      {31, 1e36, 1e36, false, 2e36, 1e21},
      {31, 1.1e36, 0, true, 0, 0},
      {32, 5, 7, false, -2, 0},
      {32, 0, -1.1e36, true, 0, 0},
      {33, 1e18, 1e18, false, 1e36, 1e21},
      {33, 3, 1.1e18, true, 0, 0},
      {34, 7, 0, true, 0, 0},
      {34, 7, 1e-13, true, 0, 0},
      {34, 7, 1e-12, false, 7e12, 1e-2},
      {34, 1.1e18, 1, true, 0, 0},
      {34, 1, 4, false, 0.25, 0},
      {35, 2, 2, false, 1, 0},
      {35, 2, 2.0000000001, false, 0, 0},
      {36, 2, 3, false, 1, 0},
      {37, 3, 2, false, 1, 0},
      {38, 3, 2, false, 0, 0},
      {39, 2, 2, false, 1, 0},
      {40, 3, 2, false, 0, 0},
      {41, 2, 10, false, 1024, 0},
      {41, 2, 9.6, false, 1024, 0},
      {41, 2, 2.5, false, 8, 0},  // Round(2.5) = 3
      {41, 2, 40, true, 0, 0},
      {41, 2, 1e9, true, 0, 0},
      {42, 2, 10, false, 1024, 0},
      {42, 2, 40, true, 0, 0},
      {42, 0.5, 40, false, 0, 0},
      {42, -2, 3, false, -8, 0},
      {42, -2, 0.5, true, 0, 0},
      {42, 0, 0, true, 0, 0},
      {42, 1e7, -2, true, 0, 0},
      {42, 4, 0.5, false, 2, 1e-15},
      {42, 4, -0.5, false, 0.5, 1e-15},
      {42, std::exp(1.0), 20.5, true, 0, 0},
      {42, 1e-11, 0.5, true, 0, 0},
      {42, 10, -3, false, 1e-3, 1e-18},
      {43, 2, -1, false, -1, 0},
      {44, 2, -1, false, 2, 0},
      {45, 5, 2, false, 20, 0},
      {45, 2, 5, true, 0, 0},
      {45, 5, 0, false, 1, 0},
      {45, 5.0000005, 2, false, 20, 0},
      {45, 5.1, 2, true, 0, 0},
      {45, 30001, 1, true, 0, 0},
      {45, 30000, 30000, true, 0, 0},  // 30000! far beyond 7e37
      {46, 5, 2, false, 10, 0},
      {46, 5, 5, false, 1, 0},
      {46, 128, 64, false, 2.3951146041928082e37, 1e24},
      {46, 129, 1, true, 0, 0},
      {46, 5, -1, true, 0, 0},
      {46, 52, 5, false, 2598960, 1e-6},
      {47, 1, 1, false, 1, 0},
      {47, 1, 2, false, 0, 0},
      {48, 0, 1, false, 1, 0},
      {48, 0, 0.5, false, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "code " << int(c.code) << " x " << c.x << " y " << c.y);
    Verifie(c, false);
  }
}

TEST(Puissances, CasLimites) {
  struct P {
    Reel6 x;
    std::int16_t n;
    bool echec;
    Reel6 attendu;
  };
  // The size of the result alone does not decide: 10^10 passes, yet 2^30, about 1.07e9, fails.
  // There n ln x is about 20.8, against 16.2 for the accepted 1.5^40.
  const P cas[] = {
      {2, 10, false, 1024},   {-2, 3, false, -8},        {-2, 4, false, 16},
      {0, 0, true, 0},        {5, 0, false, 1},          {1e7, -2, true, 0},
      {1e6, 1, false, 1e6},   {1.0000001e6, 1, true, 0}, {2, -2, false, 0.25},
      {10, 10, false, 1e10},  {10, 11, true, 0},         {1, 30000, false, 1},
      {3, 9, false, 19683},   {1.5, 40, false, std::exp(std::log(1.5) * 40)},
      {0, 35, false, 0},      {2, 30, true, 0},          {-1, 31, false, -1},
      {1e-11, -3, true, 0},   {0, -1, true, 0},
  };
  for (const P& c : cas) {
    SCOPED_TRACE(testing::Message() << c.x << "^" << c.n);
    Reel6 r = kSentinelle;
    // Starts at the opposite of the expected flag, so the function must assign it on success and
    // on failure.
    bool echec = !c.echec;
    PuissanceEntiere(c.x, c.n, r, echec);
    EXPECT_EQ(echec, c.echec);
    if (!c.echec) {
      // Allows four units in the last place, since 1.5^40 is expected through exp and log and need
      // not match bit for bit.
      EXPECT_DOUBLE_EQ(r, c.attendu);
    }
  }
}

TEST(Factorielles, BornesEtValeurs) {
  Reel6 r = 0;
  bool echec = true;
  Factorielle(12, r, echec);
  EXPECT_FALSE(echec);
  EXPECT_EQ(r, 479001600);
  // 33 is the largest argument accepted here; 34 is refused below.
  Factorielle(33, r, echec);
  EXPECT_FALSE(echec);
  EXPECT_NEAR(r, 8.68331761881189e36, 1e23);
  Factorielle(0, r, echec);
  EXPECT_EQ(r, 1);
  Factorielle(1, r, echec);
  EXPECT_EQ(r, 1);
  for (Reel6 x : {34.0, 2.5, -1.0, 35.0, kNan}) {
    r = kSentinelle;
    echec = false;
    Factorielle(x, r, echec);
    EXPECT_TRUE(echec) << x;
    EXPECT_EQ(r, kSentinelle);
  }
}

TEST(ArcCosinus, NeverFailsAndAgreesAcrossItsFormulas) {
  EXPECT_EQ(CalculeArcCos(1), 0);
  EXPECT_EQ(CalculeArcCos(-1), kPiMoteur);
  // Beyond 1 or -1 the nearer end's value is returned, whereas code 15 refuses 1.0000001.
  EXPECT_EQ(CalculeArcCos(1.0000001), 0);
  EXPECT_EQ(CalculeArcCos(-1.5), kPiMoteur);
  // The true arc cosine here is about 1e-5, so exactly 0 shows that arguments this close to 1 are
  // taken as 1.
  EXPECT_EQ(CalculeArcCos(1 - 5e-11), 0);
  EXPECT_EQ(CalculeArcCos(0), kPiMoteur / 2);
  // Both sides of the switch at 0.7 agree with the true arc cosine (pi differs by ~2e-13).
  for (Reel6 x : {0.7, 0.6999, 0.69999999, 0.3, 0.95, -0.7, -0.6999}) {
    EXPECT_NEAR(CalculeArcCos(x), std::acos(x), 5e-13) << x;
  }
}

}  // namespace
}  // namespace trigonel
