/*
 * Checks how real numbers are written as text and read back, how a real is matched to a small
 * fraction, and two small helpers for byte sets and maxima. Most tests run a table of inputs and
 * expected results through one function. Writing and reading are also tested as a round trip and
 * under a foreign locale, since the texts must use a decimal point wherever the program runs.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>

namespace {

struct ReelCase {
  double x;
  const char* text;
};

TEST(ChaineDeReel, Table) {
  const ReelCase cases[] = {
      {2.5, "2.5"},
      {3, "3"},
      {0, "0"},
      {-0.0, "0"},
      {-0.125, "-0.125"},
      {100, "100"},
      {-7, "-7"},
      {0.1, "0.1"},
      {1.0 / 3, "0.33333333333"},
      {2.0 / 3, "0.66666666667"},
      {-2.0 / 3, "-0.66666666667"},
      {0.1 + 0.2, "0.3"},
      {123456789.125, "123456789.125"},
      {1.000000000004, "1"},
      {1e-12, "0"},
      {-1e-12, "0"},
      {1e20, "100000000000000000000"},
      // The fixed form would not fit a text: the shortest exact form instead.
      {1e300, "1e+300"},
  };
  for (const auto& c : cases) EXPECT_EQ(common::ChaineDeReel(c.x), c.text) << c.x;
}

struct ExposantCase {
  double x;
  int decimales;
  const char* text;
};

// Halves round away from zero, so 2.5 with 0 decimals gives 3. From 1e11 up the power form takes
// over and ignores the requested decimals: 123456789012345 with 2 keeps ten in its mantissa. With
// 11 decimals, 1e-11 and 1e-12 take the power form too, while 2e-11 stays plain; with 10, 5e-12
// just rounds to 0.
TEST(ChaineDeReelExposant, Table) {
  const ExposantCase cases[] = {
      {1.5e12, 3, "1.5 x 10^(12)"},
      {-1.5e12, 3, "-1.5 x 10^(12)"},
      {2.345, 2, "2.35"},
      {-0.004, 2, "0"},
      {1e-12, 11, "1 x 10^(-12)"},
      {1e-11, 11, "1 x 10^(-11)"},
      {2e-11, 11, "0.00000000002"},
      {5e-12, 10, "0"},
      {0, 11, "0"},
      {0, 0, "0"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {2.5, 4, "2.5"},
      {3, 4, "3"},
      {0.00012345, 11, "0.00012345"},
      {1.23456789e-5, 4, "0"},
      {99999999999.0, 2, "99999999999"},
      {1e11, 2, "1 x 10^(11)"},
      {123456789012345.0, 2, "1.2345678901 x 10^(14)"},
      {1e100, 0, "1 x 10^(100)"},
      {2.345, 20, "2.345"},  // decimals held within 0..11
      {2.345, -3, "2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::ChaineDeReelExposant(c.x, c.decimales), c.text) << c.x << " " << c.decimales;
}

struct LectureCase {
  const char* text;
  double x;
};

// The number at the start is read and the rest ignored, so 12abc gives 12. Without a number the
// result is 0, which a caller cannot tell from a real zero. Forms that strtod would accept are
// not: nan and inf give 0, and 0x10 stops at the x.
TEST(ReelDeChaine, Table) {
  const LectureCase cases[] = {
      {"2.5", 2.5},     {" 3", 3},         {"-0.125", -0.125}, {"+4", 4},     {"1E3", 1000},
      {"1.5e-3", 1.5e-3}, {".5", 0.5},     {"12abc", 12},      {"", 0},       {"abc", 0},
      {"-", 0},         {"nan", 0},        {"inf", 0},         {"0x10", 0},   {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(common::ReelDeChaine(c.text), c.x) << c.text;
  EXPECT_TRUE(std::isinf(common::ReelDeChaine("1e400")));
}

TEST(ReelDeChaine, ReadsBackWhatChaineDeReelWrites) {
  const double values[] = {0.1, -2.75, 1.0 / 7, 123456.654321, -1e9, 3.14159265359, 1e-5};
  // The first term is half a unit of the eleventh decimal, the most that rounding can lose: 1/7 is
  // written 0.14285714286, about 2.9e-12 off. The second allows for double precision on large
  // values such as -1e9.
  for (double x : values)
    EXPECT_NEAR(common::ReelDeChaine(common::ChaineDeReel(x)), x, 5e-12 + 1e-15 * std::fabs(x)) << x;  // 11 decimals
}

// A program-wide locale with a decimal comma must not leak into figure texts.
struct VirguleDecimale : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(ChaineDeReel, IgnoresTheLocale) {
  // The new locale owns the facet and deletes it, so no delete is needed here. The old locale is
  // put back before the comparisons, which keeps the comma out of failure messages and later
  // tests.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new VirguleDecimale));
  const std::string text = common::ChaineDeReel(2.5);
  const std::string exposant = common::ChaineDeReelExposant(2.5, 2);
  const double value = common::ReelDeChaine("2.5");
  std::locale::global(before);
  EXPECT_EQ(text, "2.5");
  EXPECT_EQ(exposant, "2.5");
  EXPECT_EQ(value, 2.5);
}

struct FractionCase {
  double x;
  bool trouve;
  int numerateur;
  int denominateur;
};

// Size is limited as well as precision: 25 is refused although 25/1 would be exact. A near match
// is enough, as 0.142857 passes for 1/7, and the sign goes to the numerator.
TEST(ApprocheFraction, Table) {
  const FractionCase cases[] = {
      {0.3333333333, true, 1, 3}, {0.123456, false, 0, 0}, {25, false, 0, 0},
      {-2.5, true, -5, 2},        {20, true, 20, 1},       {-20, true, -20, 1},
      {0.05, true, 1, 20},        {0, true, 0, 1},         {0.142857, true, 1, 7},
      {20.01, false, 0, 0},       {NAN, false, 0, 0},
  };
  for (const auto& c : cases) {
    // Starting from the opposite of the expected answer makes a call that leaves the flag
    // untouched fail.
    bool trouve = !c.trouve;
    int numerateur = -99;
    int denominateur = -99;
    common::ApprocheFraction(c.x, trouve, numerateur, denominateur);
    EXPECT_EQ(trouve, c.trouve) << c.x;
    // The zeros in the rows without a fraction are not compared, so they say nothing about what
    // the call leaves there.
    if (c.trouve) {
      EXPECT_EQ(numerateur, c.numerateur) << c.x;
      EXPECT_EQ(denominateur, c.denominateur) << c.x;
    }
  }
}

TEST(TrouvePremierElement, SmallestMemberOrZero) {
  common::EnsembleOctets ensemble;
  // 0 can also be a member, so this result does not tell an empty set from one holding 0.
  EXPECT_EQ(common::TrouvePremierElement(ensemble), 0);
  ensemble.set(255);
  EXPECT_EQ(common::TrouvePremierElement(ensemble), 255);
  ensemble.set(200).set(14);
  EXPECT_EQ(common::TrouvePremierElement(ensemble), 14);
}

TEST(MaxReel, FirstWhenEqualOrGreater) {
  EXPECT_EQ(common::MaxReel(2, 1), 2);
  EXPECT_EQ(common::MaxReel(-3, 1), 1);
  // The two zeros compare equal, so the sign bit is what shows that the first argument came back.
  EXPECT_EQ(std::signbit(common::MaxReel(-0.0, 0.0)), true);
}

}  // namespace
