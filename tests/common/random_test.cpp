#include "common/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/headless.h"

namespace {

std::vector<double> Suite(int n) {
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(common::ReelAleatoire());
  return values;
}

TEST(RandomGenerator, SeedFixesTheSequence) {
  common::FixeGraineAleatoire(42);
  const auto first = Suite(20);
  common::FixeGraineAleatoire(42);
  EXPECT_EQ(Suite(20), first);
  common::FixeGraineAleatoire(43);
  EXPECT_NE(Suite(20), first);
}

TEST(RandomGenerator, SeededFromTheClockAtStart) {
  platform::headless::Reset();
  platform::headless::SetTimeOfDay(123456);
  common::InitialiseUniteUtilitaires();
  const auto at_start = Suite(5);
  common::FixeGraineAleatoire(123456);
  EXPECT_EQ(Suite(5), at_start);
  platform::headless::SetTimeOfDay(123457);
  common::InitialiseUniteUtilitaires();
  EXPECT_NE(Suite(5), at_start);
}

TEST(RandomGenerator, RangesAndEveryValueDrawn) {
  common::FixeGraineAleatoire(7);
  std::array<int, 6> seen{};
  for (int i = 0; i < 6000; ++i) {
    const double r = common::ReelAleatoire();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    const int k = common::EntierAleatoire(6);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 6);
    ++seen[static_cast<std::size_t>(k)];
  }
  for (int count : seen) EXPECT_GT(count, 800);  // about 1000 each
  EXPECT_EQ(common::EntierAleatoire(1), 0);
  EXPECT_EQ(common::EntierAleatoire(0), 0);
  EXPECT_EQ(common::EntierAleatoire(-3), 0);
}

}  // namespace
