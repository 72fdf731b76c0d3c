// Picking the object under the mouse on a figure that holds 250 objects, one of them a curve
// drawn with 1000 points: a click on an empty spot (every kind is looked at), a click on the
// curve only, and a click on a point (the search ends after the points).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "draw/drawable_table.h"
#include "draw/drawables.h"
#include "language/engine_startup.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "record/construction_catalogue.h"
#include "record/object_accessors.h"
#include "record/object_entries.h"
#include "trigonel/trigonel.h"
#include "window/picking.h"

namespace {

using namespace trigonel;

constexpr int kPointsCourbe = 1000;

TDrawable* Dessin(TFigure& f, TNumeroObjet n) {
  TPointeurDessin& slot = *f.tableDessins->emplacement(n);
  AlloueDessinObjet(f.EntreesObjets[n].genre, slot);
  return slot.get();
}

// The curve round the window's centre with a radius of 200 px; the points on a grid in the
// top-left quarter, each joined to the next by a segment.
TFigure* FigureChargee(benchmark::State& state) {
  platform::headless::Reset();
  InitialiseMoteur();
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  const std::string courbe = platform::Utf8ToCp1252(
      "G courbe paramétrée par X=0, Y=4*cos(t), Z=4*sin(t), t décrivant [0,6.28] (1000 points, repère Rxyz)");
  if (EXECUTELIGNEFIGURE(f, courbe, 1) != 0) state.SkipWithError("curve refused");
  for (int i = 0; f->nbObjets < kObjetsMax; ++i) {
    const std::string p = "P" + std::to_string(i);
    if (EXECUTELIGNEFIGURE(f, p + " point libre dans l'espace", 1) != 0) state.SkipWithError("point refused");
    if (i > 0 && f->nbObjets < kObjetsMax &&
        EXECUTELIGNEFIGURE(f, "Segment [P" + std::to_string(i - 1) + p + "]", 1) != 0)
      state.SkipWithError("segment refused");
  }
  int k = 0;
  for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) {
    const auto numero = static_cast<TNumeroObjet>(n);
    switch (f->EntreesObjets[n].genre) {
      case genres::kCourbe: {
        auto* c = CorpsDessin<TDessinPolyligne>(Dessin(*f, numero));
        for (int i = 0; i < kPointsCourbe && c != nullptr; ++i) {
          const double a = 2 * 3.14159265359 * i / (kPointsCourbe - 1);
          TPackedPoint p;
          CompactePoint(400 + 200 * std::cos(a), 300 + 200 * std::sin(a), i == 0, p);
          c->points.ajoute(p);
        }
        break;
      }
      case genres::kPoint: {
        auto* p = CorpsDessin<TDessinPoint>(Dessin(*f, numero));
        if (p == nullptr) break;
        p->x = static_cast<std::int16_t>(20 + 25 * (k % 12));
        p->y = static_cast<std::int16_t>(20 + 25 * (k / 12));
        ++k;
        break;
      }
      case genres::kSegment: {
        auto* t = CorpsDessin<TDessinTrait>(Dessin(*f, numero));
        const auto* a = CorpsDessin<TDessinPoint>(DessinObjet(*f, LitParentObjet1(numero, *f)));
        const auto* b = CorpsDessin<TDessinPoint>(DessinObjet(*f, LitParentObjet2(numero, *f)));
        if (t == nullptr || a == nullptr || b == nullptr) break;
        t->parties.nbMorceaux = 1;
        t->parties.x = {a->x, b->x};
        t->parties.y = {a->y, b->y};
        break;
      }
      default: break;
    }
  }
  return f;
}

void ObjetProcheA(benchmark::State& state, std::int16_t x, std::int16_t y, bool attendu) {
  TFigure* f = FigureChargee(state);
  TNumeroObjet objet = 0;
  ObjetProche(*f, x, y, objet);
  if ((objet != 0) != attendu) state.SkipWithError("unexpected pick");
  for (auto _ : state) {
    ObjetProche(*f, x, y, objet);
    benchmark::DoNotOptimize(objet);
  }
  DETRUITFIGUREVU(f);
  platform::headless::Reset();
}

void ObjetProcheVide(benchmark::State& state) { ObjetProcheA(state, 700, 560, false); }
void ObjetProcheCourbe(benchmark::State& state) { ObjetProcheA(state, 600, 300, true); }
void ObjetProchePoint(benchmark::State& state) { ObjetProcheA(state, 21, 21, true); }
BENCHMARK(ObjetProcheVide)->Unit(benchmark::kMicrosecond);
BENCHMARK(ObjetProcheCourbe)->Unit(benchmark::kMicrosecond);
BENCHMARK(ObjetProchePoint)->Unit(benchmark::kMicrosecond);

}  // namespace
