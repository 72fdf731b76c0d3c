// One SUITE check of the intersections module on its heaviest figures: the cube cut by the
// plane of situation 14 (a line) and the pyramid of situation 36 (a section), each with a
// right construction (a search, the coincidence now and on 50 moved configurations) and a
// wrong one (the coincidence now, then every diagnostic on moved configurations).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "modules/intersection_check.h"
#include "modules/situation_scripts.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace {

struct Situation {
  Situation(int numero, const std::vector<std::string>& eleve) : numero(numero) {
    platform::headless::Reset();
    std::string nom;
    figure = trigonel::CREEFIGUREVUSANSFENETRE(nom);
    figure->fondBlanc = 1;
    for (const std::string& l : velmaris::ScriptSituation(velmaris::TModuleExercices::Intersections, numero))
      trigonel::EXECUTELIGNEFIGURE(figure, l, 1);
    initial = figure->nbObjets;
    for (const std::string& l : eleve) trigonel::EXECUTELIGNEFIGURE(figure, platform::Utf8ToCp1252(l), 2);
  }
  ~Situation() { trigonel::DETRUITFIGUREVU(figure); }

  int numero;
  trigonel::TFigure* figure = nullptr;
  unsigned initial = 0;
};

void Verifie(benchmark::State& state, int numero, const std::vector<std::string>& eleve, std::uint8_t attendu) {
  Situation s(numero, eleve);
  for (auto _ : state) {
    const velmaris::TVerdictReponse v =
        velmaris::intersections::VerifieIntersection(s.figure, numero, s.initial);
    if (v.code != attendu) state.SkipWithError("unexpected verdict");
    benchmark::DoNotOptimize(v.texte.data());
  }
}

void BM_Situation14Exact(benchmark::State& state) {
  Verifie(state, 14, {"U point d'intersection des droites (A'D') et (AD)", "X droite parallèle à (AB) passant par U"},
          0);
}
void BM_Situation14Wrong(benchmark::State& state) { Verifie(state, 14, {"X droite (A'D')"}, 6); }
void BM_Situation36Exact(benchmark::State& state) {
  Verifie(state, 36,
          {"d1 droite parallèle à (BC) passant par M", "N point d'intersection des droites d1 et (SB)",
           "U point d'intersection des droites d et (AB)", "K point d'intersection des droites (NU) et (SA)",
           "d2 droite parallèle à (BC) passant par K", "L point d'intersection des droites d2 et (SD)",
           "X polygone convexe de sommets KNML"},
          0);
}
void BM_Situation36Wrong(benchmark::State& state) { Verifie(state, 36, {"X polygone convexe de sommets MAB"}, 4); }

BENCHMARK(BM_Situation14Exact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Situation14Wrong)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Situation36Exact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Situation36Wrong)->Unit(benchmark::kMillisecond);

}  // namespace
