// Compilation and evaluation of six representative expressions by the engine, and the
// same six evaluated by muparser, in one run: the ratio of the Evalue* times to the
// Muparser* times is the measure. StockeeContreMuparser times both in the same iterations
// and reports the ratio for the stored evaluation, for each of the six.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "compute/expression_compiler.h"
#include "compute/expression_interpreter.h"
#include "record/construction_catalogue.h"
#include "language/figure_lifecycle.h"
#include "paired_times.h"

namespace {

using namespace trigonel;

struct Expression {
  const char* moteur;
  std::uint8_t type;
  const char* muparser;
};

// Numbers, a trigonometric formula, distances between points, a vector product and norm,
// a relation with functions, the four operations on six numbers.
constexpr Expression kExpressions[6] = {
    {"2*a+sqrt(b)", type_valeur::kNombre, "2*a+sqrt(b)"},
    {"a^2+b^2-2*a*b*cos(c)", type_valeur::kNombre, "a^2+b^2-2*a*b*cos(c)"},
    {"AB+BC", type_valeur::kNombre,
     "sqrt((bx-ax)^2+(by-ay)^2+(bz-az)^2)+sqrt((cx-bx)^2+(cy-by)^2+(cz-bz)^2)"},
    {"norm(vec(U)\xA7vec(V))", type_valeur::kNombre,
     "sqrt((uy*vz-uz*vy)^2+(uz*vx-ux*vz)^2+(ux*vy-uy*vx)^2)"},
    {"\xB5(a<b)*exp(-c)+min(a,b)", type_valeur::kNombre, "(a<b)*exp(-c)+min(a,b)"},
    {"a*b+c*d-e/f", type_valeur::kNombre, "a*b+c*d-e/f"},
};

double a = 2, b = 3, c = 0.5, d = 1.5, e = 7, f6 = 4;
double ax = 1, ay = 2, az = 3, bx = 4, by = 6, bz = 3, cx = 0, cy = 0, cz = 1;
double ux = 3, uy = 4, uz = 0, vx = 0, vy = 1, vz = 2;

TNumeroObjet Ajoute(TFigure& f, std::uint8_t genre, std::uint8_t construction, std::string_view nom,
                    std::initializer_list<Reel6> valeurs) {
  const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
  TObjectEntry& e = f.EntreesObjets[n];
  e = TObjectEntry{};
  e.genre = genre;
  e.construction = construction;
  e.longueurNom = static_cast<std::uint8_t>(nom.size());
  e.debutNom = static_cast<std::uint16_t>(f.dernierCaractereNom + 1);
  for (char ch : nom) f.NomsObjets[++f.dernierCaractereNom] = ch;
  e.nbReels = static_cast<std::uint8_t>(valeurs.size());
  e.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
  for (Reel6 v : valeurs) f.ValeursObjets[++f.dernierReel] = v;
  f.nbObjets = n;
  return n;
}

struct Figure {
  TFigure* f = NouvelleFigure(platform::Hwnd{});
  Figure() {
    InitialiseFigure(*f);
    Ajoute(*f, genres::kReel, constructions::kReelLibre, "a", {a});
    Ajoute(*f, genres::kReel, constructions::kReelLibre, "b", {b});
    Ajoute(*f, genres::kReel, constructions::kReelLibre, "c", {c});
    Ajoute(*f, genres::kReel, constructions::kReelLibre, "d", {d});
    Ajoute(*f, genres::kReel, constructions::kReelLibre, "e", {e});
    Ajoute(*f, genres::kReel, constructions::kReelLibre, "f", {f6});
    Ajoute(*f, genres::kPoint, constructions::kPointLibreEspace, "A", {ax, ay, az});
    Ajoute(*f, genres::kPoint, constructions::kPointLibreEspace, "B", {bx, by, bz});
    Ajoute(*f, genres::kPoint, constructions::kPointLibreEspace, "C", {cx, cy, cz});
    Ajoute(*f, genres::kVecteur, 0, "U", {ux, uy, uz});
    Ajoute(*f, genres::kVecteur, 0, "V", {vx, vy, vz});
  }
  ~Figure() { DetruitFigure(f); }
};

Figure& LaFigure() {
  static Figure figure;
  return figure;
}

void Compile(benchmark::State& state) {
  const Expression& e = kExpressions[state.range(0)];
  TFigure& f = *LaFigure().f;
  for (auto _ : state) {
    std::unique_ptr<TCompiledExpression> rec;
    std::uint16_t erreur = 0;
    CompileTexte(f, e.moteur, 1, e.type, rec, erreur);
    benchmark::DoNotOptimize(rec);
    if (erreur != 0) state.SkipWithError("compilation");
  }
}

// One run of a prepared block, as for a value asked by text or a point of a curve.
void EvalueBloc(benchmark::State& state) {
  const Expression& e = kExpressions[state.range(0)];
  TFigure& f = *LaFigure().f;
  std::unique_ptr<TCompiledExpression> rec;
  std::uint16_t erreur = 0;
  CompileTexte(f, e.moteur, 1, e.type, rec, erreur);
  std::unique_ptr<TEvaluationBlock> bloc;
  PrepareBlocEvaluation(f, *rec, bloc);
  for (auto _ : state) {
    EvalueCode(f, *bloc);
    benchmark::DoNotOptimize(bloc->valeurs[1]);
  }
  if (bloc->erreur) state.SkipWithError("evaluation");
}

// Expression k compiled and stored in parameter slot k + 1; resultat tells whether it was stored.
std::uint16_t Range(TFigure& f, std::size_t k, std::uint16_t& resultat) {
  std::unique_ptr<TCompiledExpression> rec;
  std::uint16_t erreur = 0;
  CompileTexte(f, kExpressions[k].moteur, 1, kExpressions[k].type, rec, erreur);
  const auto creneau = static_cast<std::uint16_t>(k + 1);
  resultat = rec ? 0 : erreur;
  if (rec) RangeExpressionCreneau(f, *rec, creneau, resultat);
  return creneau;
}

// One run of the stored expression, reading the objects' current values: the recomputation path.
void EvalueDefinitionStockee(benchmark::State& state) {
  TFigure& f = *LaFigure().f;
  std::uint16_t resultat = 0;
  const std::uint16_t creneau = Range(f, static_cast<std::size_t>(state.range(0)), resultat);
  Reel6 x = 0, y = 0, z = 0;
  bool echec = false;
  for (auto _ : state) {
    EvalueDefinition(f, 14, creneau, 0, {}, x, y, z, echec);
    benchmark::DoNotOptimize(x);
  }
  if (echec || resultat != 0) state.SkipWithError("evaluation");
}

void DefinitVariables(mu::Parser& p) {
  for (auto [nom, v] : {std::pair<const char*, double*>{"a", &a}, {"b", &b}, {"c", &c}, {"d", &d}, {"e", &e},
                        {"f", &f6}, {"ax", &ax}, {"ay", &ay}, {"az", &az}, {"bx", &bx}, {"by", &by}, {"bz", &bz},
                        {"cx", &cx}, {"cy", &cy}, {"cz", &cz}, {"ux", &ux}, {"uy", &uy}, {"uz", &uz},
                        {"vx", &vx}, {"vy", &vy}, {"vz", &vz}})
    p.DefineVar(nom, v);
}

void Muparser(benchmark::State& state) {
  const Expression& e = kExpressions[state.range(0)];
  mu::Parser p;
  DefinitVariables(p);
  p.SetExpr(e.muparser);
  double v = p.Eval();
  for (auto _ : state) {
    v = p.Eval();
    benchmark::DoNotOptimize(v);
  }
}

// The stored evaluation and muparser's, 256 runs of each per iteration, timed apart; the ratio
// of their medians.
void StockeeContreMuparser(benchmark::State& state) {
  const Expression& e = kExpressions[state.range(0)];
  TFigure& f = *LaFigure().f;
  std::uint16_t resultat = 0;
  const std::uint16_t creneau = Range(f, static_cast<std::size_t>(state.range(0)), resultat);
  mu::Parser p;
  DefinitVariables(p);
  p.SetExpr(e.muparser);
  Reel6 x = 0, y = 0, z = 0, v = p.Eval();
  bool echec = false;
  constexpr int kRuns = 256;
  bench::PairedTimes temps;
  for (auto _ : state) {
    const double nous = bench::PairedTimes::Time([&] {
      for (int k = 0; k < kRuns; ++k) {
        EvalueDefinition(f, 14, creneau, 0, {}, x, y, z, echec);
        benchmark::DoNotOptimize(x);
      }
    });
    const double muparser = bench::PairedTimes::Time([&] {
      for (int k = 0; k < kRuns; ++k) {
        v = p.Eval();
        benchmark::DoNotOptimize(v);
      }
    });
    temps.Add(nous, muparser);
  }
  if (echec || resultat != 0 || std::fabs(x - v) > 1e-12 * (1 + std::fabs(v))) state.SkipWithError("evaluation");
  temps.Report(state, kRuns, "muparser");
}

BENCHMARK(Compile)->DenseRange(0, 5);
BENCHMARK(EvalueBloc)->DenseRange(0, 5);
BENCHMARK(EvalueDefinitionStockee)->DenseRange(0, 5);
BENCHMARK(Muparser)->DenseRange(0, 5);
BENCHMARK(StockeeContreMuparser)->DenseRange(0, 5);

}  // namespace
