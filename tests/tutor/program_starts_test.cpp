// Two starts of a program are two draws of the engine's generator from the real clock: they
// move the free objects to different configurations.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// The probe's output, the configuration its test failed in; empty when it did not run.
std::string Demarre() {
  std::FILE* p = popen(RANDOM_DRAWS_AT_START, "r");
  if (p == nullptr) return {};
  std::string sortie;
  char tampon[256];
  while (std::fgets(tampon, sizeof tampon, p) != nullptr) sortie += tampon;
  return pclose(p) == 0 ? sortie : std::string();
}

TEST(ProgramStarts, TwoStartsDrawDifferentConfigurations) {
  const std::string premier = Demarre();
  // The clock is read in hundredths of a second.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const std::string second = Demarre();
  ASSERT_FALSE(premier.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(premier, second);
}

}  // namespace
