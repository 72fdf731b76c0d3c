// TESTVAR with its 50 trials on the heaviest situation scripts: construction_01 (seven free
// points in space, two polygons, a line of two planes), the dearest in schedule mode, and
// intersection_33 (three points on lines of a pyramid, kept in the window one by one), the
// dearest under random agitation. Each answer is the construction the situation asks for,
// so that every trial runs. The engine runs headless: the pause after each random trial
// advances the manual clock at once, so the times leave the waits out (50 of at least a
// hundredth of a second each on a real clock).

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "common/random.h"
#include "language/engine_startup.h"
#include "motion/test_records.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

struct Situation {
  const char* script;
  const char* reponse;  // UTF-8
  std::uint8_t code;
  const char* noms;
};

const Situation kDroiteParallele = {"construction_01", "X droite parallèle à D126 passant par M", 24, "X;D127"};
const Situation kPointPyramide = {"intersection_33", "X point d'intersection de la droite (SD) et du plan PQR", 7,
                                  "X;M127"};

void TestSurConfigurationsAgitees(benchmark::State& state, const Situation& s, std::uint8_t mode) {
  platform::headless::Reset();
  InitialiseMoteur();
  common::FixeGraineAleatoire(1);
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  std::ifstream in(std::string(BENCH_SOURCE_DIR) + "/tutor/resources/scripts/" + s.script + ".txt", std::ios::binary);
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (EXECUTELIGNEFIGURE(f, ligne, 1) != 0) state.SkipWithError(("script line refused: " + ligne).c_str());
  }
  if (EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(s.reponse), 1) != 0) state.SkipWithError("answer refused");
  TATester* test = nullptr;
  TParametres* parametres = nullptr;
  TResultat* resultat = nullptr;
  NEWTEST(f, test, parametres, resultat);
  test->Code = s.code;
  test->Precision = 4;
  test->Noms.affecte(s.noms);
  parametres->Mode = mode;
  // The tutor's random situation: every free object at level 20, kept in the window.
  if (mode == 1) parametres->Niveau[0] = 20;
  for (auto _ : state) {
    TESTVAR(test, parametres, resultat);
    if (resultat->Vrai != 1) state.SkipWithError("the constructed answer does not hold");
  }
  DISPOSETEST(test, parametres, resultat);
  DETRUITFIGUREVU(f);
  platform::headless::Reset();
}

BENCHMARK_CAPTURE(TestSurConfigurationsAgitees, schedule_construction_01, kDroiteParallele, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TestSurConfigurationsAgitees, random_construction_01, kDroiteParallele, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TestSurConfigurationsAgitees, schedule_intersection_33, kPointPyramide, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TestSurConfigurationsAgitees, random_intersection_33, kPointPyramide, 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
