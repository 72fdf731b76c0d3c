// RecalculeCourbes after a change of view, on a figure of three loci of 1000 points each:
// the midpoint of a fixed point and a point running on a circle (a chain of one object),
// a point three constructions away from a point running on a segment, and a point whose
// coordinates are expressions of a free real. A graph of 1000 samples is measured apart.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string_view>

#include "compute/expression_compiler.h"
#include "compute/expression_interpreter.h"
#include "compute/recomputation.h"
#include "record/construction_catalogue.h"
#include "language/figure_lifecycle.h"
#include "record/figure_record.h"

namespace {

using namespace trigonel;
namespace c = constructions;
namespace g = genres;

// Appends one object to the figure by hand, without the script language. Name, reals, parents and
// parameter slots each go at the end of their shared table, and the entry keeps where its run
// starts and how long it is. The dernier* fields give the last index in use, so a start is read as
// last + 1 before the loop moves it: with dernierReel at 50, four reals fill 51 to 54. An empty
// list leaves a count of 0.
TNumeroObjet Ajoute(TFigure& f, std::uint8_t genre, std::uint8_t code, std::string_view nom,
                    std::initializer_list<Reel6> valeurs, std::initializer_list<TNumeroObjet> parents,
                    unsigned parametres = 0) {
  const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
  TObjectEntry& e = f.EntreesObjets[n];
  e = TObjectEntry{};
  e.genre = genre;
  e.construction = code;
  e.longueurNom = static_cast<std::uint8_t>(nom.size());
  e.debutNom = static_cast<std::uint16_t>(f.dernierCaractereNom + 1);
  for (char ch : nom) f.NomsObjets[++f.dernierCaractereNom] = ch;
  e.nbReels = static_cast<std::uint8_t>(valeurs.size());
  e.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
  for (Reel6 v : valeurs) f.ValeursObjets[++f.dernierReel] = v;
  e.nbParents = static_cast<std::uint8_t>(parents.size());
  e.indiceParents = static_cast<std::uint16_t>(f.dernierParent + 1);
  for (TNumeroObjet p : parents) f.ParentsObjets[++f.dernierParent] = p;
  e.nbParametres = static_cast<std::uint8_t>(parametres);
  e.indiceParametres = static_cast<std::uint16_t>(f.dernierCreneau + 1);
  // Slots start out marked constant; Expression later fills some of them with compiled text.
  for (unsigned i = 0; i < parametres; ++i) f.CreneauxParametres[++f.dernierCreneau].constante = 1;
  f.nbObjets = n;
  return n;
}

// Compiles the text and stores it in parameter p of object n, counted from 1: p = 3 goes to
// indiceParametres + 2. Names in the text must belong to objects already added. If compilation
// fails, the slot keeps its constant mark and only the validity counters can reveal it.
void Expression(TFigure& f, TNumeroObjet n, unsigned p, std::string_view texte) {
  std::unique_ptr<TCompiledExpression> record;
  std::uint16_t erreur = 0;
  CompileTexte(f, texte, 1, type_valeur::kNombre, record, erreur);
  if (record == nullptr || erreur != 0) return;
  std::uint16_t resultat = 0;
  RangeExpressionCreneau(f, *record, static_cast<std::uint16_t>(f.EntreesObjets[n].indiceParametres + p - 1),
                         resultat);
}

// A drawn object whose points are reserved in the locus point table.
void Reserve(TFigure& f, TNumeroObjet n, unsigned points) {
  TObjectEntry& e = f.EntreesObjets[n];
  e.style.mot = style::kBit11;
  e.nbPointsLieu = static_cast<std::uint16_t>(points);
  // For these objects minuterie holds the index of the first reserved point, so successive calls
  // give runs that follow one another without overlap.
  e.minuterie = static_cast<std::uint16_t>(f.dernierPointLieu + 1);
  f.dernierPointLieu = static_cast<std::uint16_t>(f.dernierPointLieu + points);
}

void ConstruitLoci(TFigure& f) {
  f.vue.demiEtendue = 20;
  f.vue.moinsDemiEtendue = -20;
  f.vue.echelleModele = 100;
  const TNumeroObjet a = Ajoute(f, g::kPoint, c::kPointLibreEspace, "A", {4, 1, 0, 0.1}, {}, 1);
  const TNumeroObjet b = Ajoute(f, g::kPoint, c::kPointLibreEspace, "B", {-2, 3, 1, 0.1}, {}, 1);
  const TNumeroObjet d = Ajoute(f, g::kPoint, c::kPointLibreEspace, "D", {1, -3, 2, 0.1}, {}, 1);
  const TNumeroObjet cercle =
      Ajoute(f, g::kCercle, c::kCercleCirconscrit, "K", {0, 0, 0, 0, 0, 1, 3, 3, 0, 0}, {a, b, d}, 0);
  const TNumeroObjet m = Ajoute(f, g::kPoint, c::kPointLibreSurCercle, "M", {3, 0, 0, 0.4, 0.1}, {cercle}, 1);
  // The locus lists the traced point first, then the point that runs.
  const TNumeroObjet i = Ajoute(f, g::kPoint, c::kMilieu, "I", {0, 0, 0}, {a, m});
  Reserve(f, Ajoute(f, g::kCourbe, c::kLieuPoint, "L1", {1000, 0}, {i, m}, 1), 1000);

  // E keeps S off the line AD, so that the centroid of A, S and D always exists.
  const TNumeroObjet e = Ajoute(f, g::kPoint, c::kPointLibreEspace, "E", {0, 4, -1, 0.1}, {}, 1);
  const TNumeroObjet s = Ajoute(f, g::kPoint, c::kPointLibreSurSegment, "S", {0, 0, 0, 0.5, 0.1}, {b, e}, 1);
  const TNumeroObjet g1 = Ajoute(f, g::kPoint, c::kCentreGravite, "G", {0, 0, 0}, {a, s, d});
  const TNumeroObjet h = Ajoute(f, g::kPoint, c::kMilieu, "H", {0, 0, 0}, {g1, b});
  const TNumeroObjet p = Ajoute(f, g::kPoint, c::kProjeteOrthogonalSurPlan, "P", {0, 0, 0}, {h, a, b, d});
  Reserve(f, Ajoute(f, g::kCourbe, c::kLieuPoint, "L2", {1000, 0}, {p, s}, 1), 1000);

  const TNumeroObjet r = Ajoute(f, g::kReel, c::kReelLibreIntervalle, "r", {0, 0, 1, 0.5, 0.1}, {}, 3);
  // The only listed parent of Q is object 1; its link to r exists through the three expressions,
  // so r must be added first. At r = 0 they give (2, 0, 0).
  const TNumeroObjet q = Ajoute(f, g::kPoint, c::kPointCoordonnees, "Q", {0, 0, 0, 0, 0, 0}, {1}, 3);
  Expression(f, q, 1, "2*cos(6*r)+r");
  Expression(f, q, 2, "2*sin(6*r)");
  Expression(f, q, 3, "r*r");
  Reserve(f, Ajoute(f, g::kCourbe, c::kLieuPoint, "L3", {1000, 0}, {q, r}, 1), 1000);

  // Increasing order is enough, since Ajoute receives only parents numbered earlier. Everything
  // the loci depend on is thus computed before timing starts.
  for (unsigned n = kPremierObjetUtilisateur; n <= f.nbObjets; ++n) RecalculeObjet(f, static_cast<TNumeroObjet>(n));
}

// The figure is built once, outside the timed loop, and nothing in it is altered between
// iterations, so each one repeats the same work.
void RecalculeTroisLieux(benchmark::State& state) {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*f);
  ConstruitLoci(*f);
  for (auto _ : state) {
    RecalculeCourbes(*f);
    benchmark::DoNotOptimize((*f->PointsLieux)[1]);
  }
  unsigned points = 0, valides = 0;
  for (unsigned n = kPremierObjetUtilisateur; n <= f->nbObjets; ++n) {
    const TObjectEntry& e = f->EntreesObjets[n];
    if (e.construction != c::kLieuPoint) continue;
    valides += e.nonvalide ? 0 : 1;
    // The second real was created as 0, so this sums what the recomputation wrote there, not the
    // 1000 requested in the first.
    points += static_cast<unsigned>(f->ValeursObjets[e.indiceReels + 1]);
  }
  state.counters["lieux_valides"] = valides;
  state.counters["points"] = points;
  // Inverted rate, hence time per point: 3000 points in an iteration of 6 ms would show 2
  // microseconds.
  state.counters["par_point"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsIterationInvariantRate |
                                                                                   benchmark::Counter::kInvert);
  // The counters read the figure's entries, so it is destroyed last.
  DetruitFigure(f);
}
BENCHMARK(RecalculeTroisLieux)->Unit(benchmark::kMillisecond);

void RecalculeGraphe(benchmark::State& state) {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  InitialiseFigure(*f);
  f->vue.demiEtendue = 20;
  f->vue.moinsDemiEtendue = -20;
  f->vue.echelleModele = 100;
  // In the plane oxy of the built-in objects.
  const TNumeroObjet n = Ajoute(*f, g::kCourbe, c::kGrapheFonction, "C", {1000, 0, -3, 3, 0}, {11, 0, 0}, 4);
  // The formula takes the last of the four slots. Its denominator is at least 1, so no sample
  // divides by zero.
  Expression(*f, n, 4, "X;sin(3*X)/(X*X+1)");
  Reserve(*f, n, 1000);
  for (auto _ : state) {
    RecalculeCourbes(*f);
    benchmark::DoNotOptimize((*f->PointsLieux)[1]);
  }
  // A graph that failed would still be timed; 0 here tells that the time means nothing.
  state.counters["valide"] = f->EntreesObjets[n].nonvalide ? 0 : 1;
  state.counters["points"] = f->ValeursObjets[f->EntreesObjets[n].indiceReels + 1];
  DetruitFigure(f);
}
BENCHMARK(RecalculeGraphe)->Unit(benchmark::kMicrosecond);

}  // namespace
