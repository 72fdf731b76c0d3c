// One object search by expressions (CHERCHEOBJ) over a figure of 249 objects, whose
// temporary expression object makes the 250th: 20 free points in space, the midpoints,
// centres of gravity, lines and planes they make, circles of centre o in oxy whose radii
// are the distances between consecutive points or constants, and numbers made of those
// distances. Nearly every object
// depends on the free points, so each of the 251 configurations recomputes the figure.
// "radius AB": the one circle of radius AB holds on every configuration, the others fail at
// the first. "any radius": every circle holds, the dearest search of this figure.

#include <benchmark/benchmark.h>

#include <string>

#include "language/engine_startup.h"
#include "motion/object_search.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "record/figure_record.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;

constexpr unsigned kObjetsFigure = 249;

bool Ligne(benchmark::State& state, TFigure* f, const std::string& utf8) {
  if (EXECUTELIGNEFIGURE(f, platform::Utf8ToCp1252(utf8), 1) == 0) return true;
  state.SkipWithError(("line refused: " + utf8).c_str());
  return false;
}

TFigure* FigureDe249Objets(benchmark::State& state) {
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  auto point = [](unsigned k) { return std::string(1, static_cast<char>('A' + k)); };
  for (unsigned k = 0; k < 20; ++k) {
    Ligne(state, f, point(k) + " point libre dans l'espace");
    Ligne(state, f, "Objet libre " + point(k) + ", paramètres: " + std::to_string(k) + ", " +
                        std::to_string(k * k % 7) + ", " + std::to_string(k % 3));
  }
  for (unsigned k = 0; k + 1 < 20; ++k) {
    const std::string a = point(k), b = point(k + 1);
    Ligne(state, f, "M" + std::to_string(k) + " milieu du segment [" + a + b + "]");
    Ligne(state, f, "d" + std::to_string(k) + " droite (" + a + b + ")");
    Ligne(state, f, "c" + std::to_string(k) + " cercle de centre o et de rayon " + a + b +
                        " dans le plan oxy (unité Uxyz)");
    if (k + 2 < 20) {
      const std::string c = point(k + 2);
      Ligne(state, f, "G" + std::to_string(k) + " centre de gravité du triangle " + a + b + c);
      Ligne(state, f, "P" + std::to_string(k) + " plan (" + a + b + c + ")");
    }
  }
  for (unsigned k = 19; k < 39; ++k)
    Ligne(state, f, "c" + std::to_string(k) + " cercle de centre o et de rayon " + std::to_string(k % 9 + 1) +
                        " dans le plan oxy (unité Uxyz)");
  // Numbers fill the rest: the figure's pool of values would not hold as many circles.
  for (unsigned k = 0; f->nbObjets < kObjetsFigure; ++k)
    if (!Ligne(state, f, "x" + std::to_string(k) + " = " + point(k % 19) + point(k % 19 + 1) + "*" + std::to_string(k)))
      break;
  return f;
}

void RechercheParExpressions(benchmark::State& state, const char* expression, unsigned trouves) {
  platform::headless::Reset();
  InitialiseMoteur();
  TFigure* f = FigureDe249Objets(state);
  if (f->nbObjets != kObjetsFigure) state.SkipWithError("the figure does not have 249 objects");
  TCherche* cherche = nullptr;
  NEWCHERCHE(f, cherche);
  cherche->codes.set(48);
  cherche->Exp.affecte(expression);
  for (auto _ : state) {
    CHERCHEOBJ(cherche);
    if (cherche->Erreur != 0 || cherche->NombreTrouves != trouves) state.SkipWithError("unexpected result");
  }
  DISPOSECHERCHE(cherche);
  DETRUITFIGUREVU(f);
  platform::headless::Reset();
}

// 19 circles of radius AB ... ST and 20 of constant radii; only c0 has radius AB. The count
// is capped at the 20 a search reports.
BENCHMARK_CAPTURE(RechercheParExpressions, radius_AB, "AB", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RechercheParExpressions, any_radius, "?", 20)->Unit(benchmark::kMillisecond);

}  // namespace
