// Building every drawing model of a figure from its computed objects, as the first
// preparation of the drawing does: each round frees the models and builds them all again.
// Two figures: the exercise script whose models take longest to build (construction_10, the
// slowest of the 55 scripts that BM_ModelesScripts measures one by one), and a 250-object
// stress figure of 30 hatched prisms on 12-gons, 20 hatched spheres, 20 hatched cones, 20
// hatched cylinders and 100 segments.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "figure_lines.h"
#include "draw/drawing_models.h"
#include "draw/model_building.h"
#include "language/engine_startup.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "record/figure_record.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;
using bench::Ligne;
using bench::LignesScript;
using bench::Point;

constexpr unsigned kHachuresHorizontales = 33;

TFigure* NouvelleFigure() {
  platform::headless::Reset();
  InitialiseMoteur();
  std::string nom;
  return CREEFIGUREVUSANSFENETRE(nom);
}

TFigure* FigureScript(const std::string& nom) {
  TFigure* f = NouvelleFigure();
  f->fondBlanc = 1;
  for (const std::string& l : LignesScript(nom)) EXECUTELIGNEFIGURE(f, l, 1);
  return f;
}

void Hachure(TFigure* f, const std::string& nom) {
  AppliqueCodeStyle(kHachuresHorizontales, f->EntreesObjets[DonneNumeroObjetNomme(nom, *f)].style);
}

TFigure* FigureChargee() {
  TFigure* f = NouvelleFigure();
  // 47 points on three layers of a 4 by 4 grid, 3 units apart.
  std::vector<std::string> points;
  for (int k = 0; k < 47; ++k) {
    const std::string n = "P" + std::to_string(k);
    Point(f, n, 3.0 * (k % 4) - 4.5, 3.0 * (k / 4 % 4) - 4.5, 3.0 * (k / 16) - 3);
    points.push_back(n);
  }
  auto p = [&points](int k) { return points[static_cast<std::size_t>(k) % points.size()]; };
  for (int k = 0; k < 30; ++k) {
    const std::string n = "K" + std::to_string(k);
    Ligne(f, n + " prisme régulier d'axe (" + p(k) + p(k + 16) + "), hauteur 2, base de sommet " + p(k + 1) +
                 " à 12 côtés (unité de longueur Uxyz)");
    Hachure(f, n);
  }
  for (int k = 0; k < 20; ++k) {
    const std::string s = "S" + std::to_string(k), c = "C" + std::to_string(k), y = "Y" + std::to_string(k);
    Ligne(f, s + " sphère de centre " + p(k) + " et de rayon 1.5 (unité de longueur Uxyz)");
    Ligne(f, c + " cône de sommet " + p(k + 3) + " et de base de centre " + p(k + 19) +
                 " et de rayon 1 (unité de longueur Uxyz)");
    Ligne(f, y + " cylindre de rayon 1 et d'axe le segment [" + p(k + 5) + p(k + 22) + "] (unité de longueur Uxyz)");
    for (const std::string& n : {s, c, y}) Hachure(f, n);
  }
  // Neighbours 1, 2 and 3 apart in the list: 100 different segments.
  for (int k = 0; k < 100; ++k) Ligne(f, "Segment [" + p(k) + p(k % 47 + 1 + k / 47) + "]");
  return f;
}

void Reconstruit(TFigure* f) {
  for (unsigned n = kPremierObjetModele; n <= f->nbObjets; ++n)
    LibereModele(*f->tableModeles->emplacement(static_cast<TNumeroObjet>(n)));
  ConstruitModeles(*f);
}

unsigned NombreModeles(const TFigure* f) {
  unsigned n = 0;
  for (unsigned k = kPremierObjetModele; k <= f->nbObjets; ++k) n += ModeleObjet(*f, static_cast<TNumeroObjet>(k)) != nullptr;
  return n;
}

void Mesure(benchmark::State& state, TFigure* f) {
  for (auto _ : state) {
    Reconstruit(f);
    benchmark::ClobberMemory();
  }
  state.counters["objects"] = f->nbObjets;
  state.counters["models"] = NombreModeles(f);
  DETRUITFIGUREVU(f);
}

void BM_ModelesScriptLePlusLourd(benchmark::State& state) { Mesure(state, FigureScript("construction_10")); }
BENCHMARK(BM_ModelesScriptLePlusLourd)->Unit(benchmark::kMicrosecond);

void BM_ModelesFigureChargee(benchmark::State& state) {
  TFigure* f = FigureChargee();
  if (f->nbObjets != 250) state.SkipWithError("the stress figure does not hold 250 objects");
  Mesure(state, f);
}
BENCHMARK(BM_ModelesFigureChargee)->Unit(benchmark::kMicrosecond);

// Every script once, to find the heaviest: the counter of each is its rebuild time.
void BM_ModelesScripts(benchmark::State& state) {
  std::vector<std::string> noms;
  for (int i = 1; i <= 36; ++i) noms.push_back((i < 10 ? "intersection_0" : "intersection_") + std::to_string(i));
  for (int i = 1; i <= 18; ++i) noms.push_back((i < 10 ? "construction_0" : "construction_") + std::to_string(i));
  noms.push_back("guided_example");
  for (auto _ : state) {
    for (const std::string& nom : noms) {
      TFigure* f = FigureScript(nom);
      const auto debut = std::chrono::steady_clock::now();
      for (int k = 0; k < 20; ++k) Reconstruit(f);
      const auto fin = std::chrono::steady_clock::now();
      state.counters[nom] = std::chrono::duration<double, std::micro>(fin - debut).count() / 20;
      DETRUITFIGUREVU(f);
    }
  }
}
BENCHMARK(BM_ModelesScripts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

