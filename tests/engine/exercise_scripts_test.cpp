// The situation scripts of the exercise modules, run line by line as the tutor runs them:
// at level 1 in a new figure, every line must succeed without any box.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "exercise_scripts.h"
#include "language/engine_startup.h"
#include "record/figure_record.h"
#include "language/line_matching.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace trigonel {
namespace {

using test::LignesScript;

// Each name serves twice, as the stem of the script file to open and as the test's name, so it
// keeps to letters, digits and underscores and may not repeat. With i = 7 the first loop gives
// "intersection_07".
std::vector<std::string> NomsScripts() {
  std::vector<std::string> noms;
  for (int i = 1; i <= 36; ++i) {
    char nom[32];
    std::snprintf(nom, sizeof nom, "intersection_%02d", i);
    noms.push_back(nom);
  }
  for (int i = 1; i <= 18; ++i) {
    char nom[32];
    std::snprintf(nom, sizeof nom, "construction_%02d", i);
    noms.push_back(nom);
  }
  noms.push_back("guided_example");
  return noms;
}

class ScriptsExercices : public ::testing::TestWithParam<std::string> {
 protected:
  // The recorded boxes belong to the process, not to a figure, so the platform is reset before the
  // engine starts and again after the test.
  void SetUp() override {
    platform::headless::Reset();
    InitialiseMoteur();
  }
  void TearDown() override { platform::headless::Reset(); }
};

TEST_P(ScriptsExercices, EveryLineIsASentenceOfTheFigureLanguage) {
  const std::vector<std::string> lignes = LignesScript(GetParam());
  // A file that can't be opened reads as an empty text and gives no lines, and the loop below
  // would then pass without checking anything.
  ASSERT_GE(lignes.size(), 8u);
  for (const std::string& l : lignes) {
    EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
    // A new record for each line keeps one sentence's result from reaching the next. No figure is
    // involved here: this checks the form of the sentences, not what they build.
    TParsedLine line;
    line.ligne = l;
    AnalysePhrase(line);
    EXPECT_EQ(line.resultat, 0) << GetParam() << ": " << l;
  }
}

TEST_P(ScriptsExercices, BuildsItsFigureWithoutAnyError) {
  std::string nom;
  TFigure* figure = CREEFIGUREVUSANSFENETRE(nom);
  ASSERT_NE(figure, nullptr);
  figure->fondBlanc = 1;
  unsigned numero = 0;
  // The lines share one figure and run in file order, since a line may name objects that earlier
  // ones created. A refused line is reported without stopping the run, so the figure is still
  // destroyed at the end.
  for (const std::string& l : LignesScript(GetParam())) {
    ++numero;
    EXPECT_EQ(EXECUTELIGNEFIGURE(figure, l, 1), 0) << GetParam() << " line " << numero << ": " << l;
  }
  // The text after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(platform::headless::MessageBoxes().empty())
      << platform::headless::MessageBoxes().front().text;
  DETRUITFIGUREVU(figure);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ScriptsExercices, ::testing::ValuesIn(NomsScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The guided example's script: its view head gives the figure its view, its tail the options.
TEST(ScriptsExercicesListe, ViewHeadOfTheGuidedExampleRuns) {
  platform::headless::Reset();
  InitialiseMoteur();
  std::string nom;
  TFigure* figure = CREEFIGUREVUSANSFENETRE(nom);
  const std::vector<std::string> lignes = LignesScript("guided_example");
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(EXECUTELIGNEFIGURE(figure, lignes[i], 1), 0) << lignes[i];
  EXPECT_DOUBLE_EQ(figure->vue.uxyzFenetre, 0.1);
  // The view holds radians: the angle of about -9.895 degrees becomes about -0.1727.
  EXPECT_NEAR(figure->vue.rotationVerticale, -9.89493665507 * 3.14159265359 / 180, 1e-12);
  EXPECT_DOUBLE_EQ(figure->vue.positionOrigineX, 0.4949);
  // The last six lines run straight after the first three, without the objects that the lines
  // between would create.
  for (std::size_t i = lignes.size() - 6; i < lignes.size(); ++i)
    EXPECT_EQ(EXECUTELIGNEFIGURE(figure, lignes[i], 1), 0) << lignes[i];
  EXPECT_EQ(figure->cacheEnPointille, 1);
  EXPECT_EQ(figure->nonValidesAutorises, 0);
  EXPECT_TRUE(platform::headless::MessageBoxes().empty());
  DETRUITFIGUREVU(figure);
}

}  // namespace
}  // namespace trigonel
