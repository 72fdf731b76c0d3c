/*
 * Checks that a seed fixes the random sequence, that the clock supplies the seed at start and
 * again when a backend is installed, and that draws stay in range. The generator is shared state
 * that every draw moves on, so sequences are compared by seeding, drawing, seeding again and
 * drawing as many values. The clock or backend must be in place before the call that reads it.
 */
#include "common/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"

namespace {

// Takes n draws from the shared generator, so a second call continues the sequence unless a seed
// is set in between.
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

// A backend whose clock reads a fixed time of day, as the program's does at its start.
class HorlogeDuProgramme : public platform::Backend {
 public:
  static constexpr std::uint32_t kHeure = 654321;
  std::uint32_t TickCount() override { return 0; }
  std::uint32_t TimeOfDayHundredths() override { return kHeure; }
  void Wait(std::uint32_t) override {}
  bool WaitForMessage() override { return false; }
  int ShowMessageBox(platform::Hwnd, std::string_view, std::string_view, unsigned) override { return 0; }
  unsigned ShowPopupMenu(platform::Hmenu, unsigned, platform::Point, platform::Hwnd) override { return 0; }
  int ScreenWidth() override { return 640; }
  int ScreenHeight() override { return 480; }
};

// The module starts on the headless clock; the program's backend, once installed, seeds it
// again from its own clock. Going back to the headless backend leaves the sequence alone.
TEST(RandomGenerator, SeededAgainFromTheClockOfTheBackendInstalled) {
  platform::headless::Reset();
  platform::headless::SetTimeOfDay(123456);
  common::InitialiseUniteUtilitaires();
  HorlogeDuProgramme horloge;
  // Installing is what reseeds here, with no further call to the initialiser. The five values are
  // drawn before the backend is taken out again, which also happens before the local object it
  // points to goes away.
  platform::InstallBackend(&horloge);
  const auto installe = Suite(5);
  platform::InstallBackend(nullptr);
  common::FixeGraineAleatoire(HorlogeDuProgramme::kHeure);
  EXPECT_EQ(Suite(5), installe);
  common::FixeGraineAleatoire(9);
  const auto suite = Suite(5);
  common::FixeGraineAleatoire(9);
  // The same seed must still give the same values after this call; a reseeding from the headless
  // clock would change them.
  platform::InstallBackend(nullptr);
  EXPECT_EQ(Suite(5), suite);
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
  // The spread around 1000 is about 29, so 800 is far outside chance, and the fixed seed makes the
  // counts repeat from run to run.
  for (int count : seen) EXPECT_GT(count, 800);  // about 1000 each
  EXPECT_EQ(common::EntierAleatoire(1), 0);
  // An empty or negative range gives 0 like a range of one, so the result is not below the bound
  // in these cases.
  EXPECT_EQ(common::EntierAleatoire(0), 0);
  EXPECT_EQ(common::EntierAleatoire(-3), 0);
}

}  // namespace
