// Recomputing every object of a full figure of 250 objects once, in ascending order, for
// two figures: free points with midpoints, centroids, intersections of two lines and of a
// line and a plane and projections on a plane; and free points with lines, planes, circles,
// transformations and their composites, measures and plane-equation displays. The time per
// object is the total divided by the 237 user objects.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "compute/recomputation.h"
#include "record/construction_catalogue.h"
#include "language/figure_lifecycle.h"
#include "record/figure_record.h"

namespace {

using namespace trigonel;
namespace c = constructions;

// An object of the code with the catalogue's counts; its values start at 0, its
// parameters are constants among them.
TNumeroObjet Ajoute(TFigure& f, std::uint8_t code, std::initializer_list<TNumeroObjet> parents,
                    std::initializer_list<Reel6> valeurs = {}) {
  // The result is dereferenced unchecked, so the code must be one the catalogue holds.
  const TConstruction& k = *TrouveConstruction(code);
  // Numbers follow on without gaps. Nothing here checks for room, so callers test nbObjets against
  // kObjetsMax first.
  const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
  TObjectEntry& e = f.EntreesObjets[n];
  e = TObjectEntry{};
  e.genre = k.genre;
  e.construction = code;
  e.nbReels = k.nbReels;
  // Must be taken before the loop below moves dernierReel: with dernierReel at 10 and four values,
  // the index is 11, the values fill 11 to 14 and dernierReel ends at 14.
  e.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
  auto v = valeurs.begin();
  // A list that is too short is completed with zeros; values beyond the catalogue's count are
  // ignored.
  for (unsigned i = 0; i < k.nbReels; ++i) f.ValeursObjets[++f.dernierReel] = v != valeurs.end() ? *v++ : 0;
  // Unlike the values and parameters, the number of parents comes from the list given, not from
  // the catalogue.
  e.nbParents = static_cast<std::uint8_t>(parents.size());
  e.indiceParents = static_cast<std::uint16_t>(f.dernierParent + 1);
  for (TNumeroObjet p : parents) f.ParentsObjets[++f.dernierParent] = p;
  e.nbParametres = k.nbParametres;
  e.indiceParametres = static_cast<std::uint16_t>(f.dernierCreneau + 1);
  for (unsigned i = 0; i < k.nbParametres; ++i) f.CreneauxParametres[++f.dernierCreneau].constante = 1;
  f.nbObjets = n;
  return n;
}

// Writes 40 free points, then cycles through five constructions until the figure is full. Parents
// are always points already added, so each has a lower number than its child.
void ConstruitFigurePoints(TFigure& f) {
  std::vector<TNumeroObjet> plans;   // points of the plane z = 0
  std::vector<TNumeroObjet> espace;  // points off it
  for (int i = 0; i < 20; ++i) {
    // For i = 1 this gives x = 4 - 5 = -1 and y = 1 - 6 = -5. The remainders repeat together only
    // after 143 steps, so the 20 points are distinct.
    const Reel6 x = (i * 37) % 11 - 5.0, y = (i * 53) % 13 - 6.0;
    plans.push_back(Ajoute(f, c::kPointLibreEspace, {}, {x, y, 0, 0.1}));
    // The height runs from 1 to 5, so none of these falls on z = 0.
    espace.push_back(Ajoute(f, c::kPointLibreEspace, {}, {y * 0.5, x + 1, 1.0 + i % 5, 0.1}));
  }
  for (unsigned i = 0; f.nbObjets < kObjetsMax; ++i) {
    // The index wraps round the list: i = 17 and k = 7 give plans[4]. Offsets within one object
    // differ and stay below 20, so it never gets the same point twice.
    const auto p = [&](unsigned k) { return plans[(i + k) % plans.size()]; };
    const auto q = [&](unsigned k) { return espace[(i + k) % espace.size()]; };
    switch (i % 5) {
      case 0: Ajoute(f, c::kMilieu, {p(0), q(1)}); break;
      case 1: Ajoute(f, c::kCentreGravite, {p(0), p(3), q(5)}); break;
      // All four points lie in z = 0, so the two lines are coplanar and can meet.
      case 2: Ajoute(f, c::kIntersectionDeuxDroites, {p(0), p(1), p(2), p(7)}); break;
      case 3: Ajoute(f, c::kIntersectionDroitePlan, {q(0), p(4), p(1), p(2), q(3)}); break;
      case 4: Ajoute(f, c::kProjeteOrthogonalSurPlan, {q(2), p(5), p(6), q(7)}); break;
    }
  }
}

// Cycles through ten constructions over 24 points. The order of the cases matters: 5 needs the
// transformations of 3 and 4, while 6 and 8 need the plane of 1.
void ConstruitFigureFamilles(TFigure& f) {
  std::vector<TNumeroObjet> points;
  for (int i = 0; i < 24; ++i)
    points.push_back(Ajoute(f, c::kPointLibreEspace, {},
                            {(i * 37) % 11 - 5.0, (i * 53) % 13 - 6.0, (i * 17) % 7 - 3.0, 0.1}));
  std::vector<TNumeroObjet> plans, transformations;
  for (unsigned i = 0; f.nbObjets < kObjetsMax; ++i) {
    const auto p = [&](unsigned k) { return points[(i + k) % points.size()]; };
    switch (i % 10) {
      case 0: Ajoute(f, c::kDroiteDeuxPoints, {p(0), p(1)}); break;
      case 1: plans.push_back(Ajoute(f, c::kPlanNommeTroisPoints, {p(0), p(2), p(5)})); break;
      case 2: Ajoute(f, c::kCercleCirconscrit, {p(1), p(3), p(4)}); break;
      case 3:
        // Read as three rows of four, each row is a zero followed by a row of the identity matrix.
        transformations.push_back(
            Ajoute(f, c::kTranslationPointImage, {p(0), p(3)}, {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
        break;
      case 4: transformations.push_back(Ajoute(f, c::kRotationAxeDeuxPoints, {p(0), p(1), p(2), p(3)})); break;
      case 5:
        // Takes the two just added by cases 3 and 4. The composite is appended too, but the next
        // cycle adds two more before coming back here, so composites are never composed again.
        transformations.push_back(Ajoute(
            f, c::kComposeeTransformations,
            {transformations[transformations.size() - 2], transformations[transformations.size() - 1]}));
        break;
      // One plane is given as an object, with zeros in the two places left over, and the other by
      // three points.
      case 6: Ajoute(f, c::kIntersectionDeuxPlans, {plans.back(), 0, 0, p(2), p(6), p(7)}); break;
      case 7: Ajoute(f, c::kAireTriangle, {p(0), p(4), p(9)}); break;
      case 8: Ajoute(f, c::kAffichageEquationPlan, {1, plans.back(), 0, 0}, {2, 1, 2}); break;
      case 9: Ajoute(f, c::kCercleAxePoint, {p(0), p(5), p(8)}); break;
    }
  }
}

void RecalculeFigure(benchmark::State& state, void (*construit)(TFigure&)) {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*f);
  construit(*f);
  const unsigned objets = f->nbObjets - kObjetsPredefinis;
  for (auto _ : state) {
    // Ascending order brings parents up to date before the objects built on them.
    for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) RecalculeObjet(*f, static_cast<TNumeroObjet>(n));
    benchmark::DoNotOptimize(f->ValeursObjets[f->dernierReel]);
  }
  // Counted outside the timed loop, to show how many objects the recomputation left valid.
  unsigned valides = 0;
  for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) valides += f->EntreesObjets[n].nonvalide ? 0 : 1;
  state.counters["objets"] = objets;
  state.counters["valides"] = valides;
  // The rate is objects times iterations over elapsed time, then inverted into seconds per object:
  // 237 objects in 237 µs a pass give 1 µs.
  state.counters["par_objet"] =
      benchmark::Counter(static_cast<double>(objets), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
  DetruitFigure(f);
}
BENCHMARK_CAPTURE(RecalculeFigure, points_et_intersections, ConstruitFigurePoints);
BENCHMARK_CAPTURE(RecalculeFigure, lignes_plans_mesures, ConstruitFigureFamilles);

}  // namespace
