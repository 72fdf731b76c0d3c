// Tests combined by TESTVALPLUS: all must hold or one is enough, refusals, and which test
// gives the indications of the verdict.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "answer_test_fixture.h"

namespace trigonel::test {
namespace {

class TestsCombines : public FigureDeReponses {
 protected:
  const TResultat& Combine(bool toutes, const std::vector<std::pair<std::uint8_t, std::string>>& tests,
                           std::uint8_t precision = 0) {
    testPlus_->Toutes = toutes ? 1 : 0;
    testPlus_->Precision = precision;
    testPlus_->Nombre = static_cast<std::uint8_t>(tests.size());
    for (std::size_t i = 0; i < tests.size(); ++i) {
      testPlus_->Codes[i] = tests[i].first;
      testPlus_->Noms[i].affecte(platform::Utf8ToCp1252(tests[i].second));
    }
    TESTVALPLUS(testPlus_, resultatPlus_);
    return *resultatPlus_;
  }
};

TEST_F(TestsCombines, AllMustHoldOrOneIsEnough) {
  // F is on AB, K is not; A and A2 coincide.
  EXPECT_EQ(Combine(true, {{1, "F;d"}, {7, "A;A2"}}).Vrai, 1);
  EXPECT_EQ(Combine(true, {{1, "K;d"}, {7, "A;A2"}}).Vrai, 0);
  EXPECT_EQ(Combine(false, {{1, "K;d"}, {7, "A;A2"}}).Vrai, 1);
  EXPECT_EQ(Combine(false, {{1, "K;d"}, {7, "A;B"}}).Vrai, 0);
  EXPECT_EQ(resultatPlus_->Possible, 1);
  EXPECT_EQ(Combine(false, {{1, "K;d"}}).Vrai, 0);
  EXPECT_EQ(Combine(true, {}).Vrai, 1);
  EXPECT_EQ(Combine(false, {}).Vrai, 1);
}

TEST_F(TestsCombines, AllModeStopsAtTheFirstFailure) {
  // The second test would show "Une seule droite" if it ran.
  EXPECT_EQ(Combine(true, {{1, "K;d"}, {32, "d"}}).Vrai, 0);
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(Combine(false, {{1, "K;d"}, {32, "d"}}).Vrai, 1);
  EXPECT_EQ(Boites(), std::vector<std::string>{"Cas douteux: Une seule droite"});
}

// Coinciding half-lines that are all invalid do not hold but are undetermined: that is no
// failure of the combination.
TEST_F(TestsCombines, AnUndeterminedTestIsNoFailure) {
  EXPECT_EQ(Combine(true, {{25, "[XA);[XB)"}}).Vrai, 1);
  EXPECT_EQ(resultatPlus_->Douteux, 1);
  EXPECT_EQ(Combine(true, {{25, "[XA);[XB)"}, {7, "A;A2"}}).Vrai, 1);
  EXPECT_EQ(resultatPlus_->Douteux, 0);
  // In one-mode only a test that holds counts.
  EXPECT_EQ(Combine(false, {{25, "[XA);[XB)"}, {7, "A;B"}}).Vrai, 0);
}

TEST_F(TestsCombines, TheLastTestRunGivesTheIndications) {
  Combine(false, {{7, "A;X"}, {1, "F;d"}});
  EXPECT_EQ(resultatPlus_->Douteux, 0);
  EXPECT_EQ(resultatPlus_->ObjetInvalide, 1);  // code 1 leaves them as code 7 wrote them
  EXPECT_EQ(resultatPlus_->Place, 2);
  Combine(false, {{1, "F;d"}, {7, "A;X"}});
  EXPECT_EQ(resultatPlus_->Douteux, 1);
  EXPECT_EQ(resultatPlus_->Place, 2);
  Combine(true, {{7, "A;X"}, {1, "K;d"}, {7, "A;A2"}});
  EXPECT_EQ(resultatPlus_->Vrai, 0);
  EXPECT_EQ(resultatPlus_->Place, 2);
}

TEST_F(TestsCombines, ARefusalEndsTheCallWithPossibleZero) {
  const TResultat& r = Combine(true, {{1, "F;d"}, {7, "A;Z"}, {32, "d"}});
  EXPECT_EQ(r.Possible, 0);
  EXPECT_EQ(r.Vrai, 1);  // the host reads Possible first
  EXPECT_EQ(Boites(), std::vector<std::string>{"Test impossible: Il n'y a pas de point Z."});
  // More tests than the record holds, like more names than a test holds: no box.
  testPlus_->Nombre = 11;
  TESTVALPLUS(testPlus_, resultatPlus_);
  EXPECT_EQ(resultatPlus_->Possible, 0);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(TestsCombines, ThePrecisionIsSharedByTheTests) {
  // F and M are 0.01 apart; M is 0.01 from AB.
  EXPECT_EQ(Combine(true, {{7, "F;M"}, {1, "M;d"}}).Vrai, 0);
  EXPECT_EQ(Combine(true, {{7, "F;M"}, {1, "M;d"}}, 1).Vrai, 1);
}

}  // namespace
}  // namespace trigonel::test
