// Executing figure texts: the largest exercise script sent line by line as the tutor sends
// it, and a figure text of about 60000 characters over a full figure of 250 objects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "figure_lines.h"
#include "paired_times.h"
#include "record/construction_catalogue.h"
#include "language/engine_startup.h"
#include "language/figure_lifecycle.h"
#include "record/figure_record.h"
#include "language/text_execution.h"
#include "platform/cp1252.h"
#include "platform/headless.h"
#include "trigonel/trigonel.h"

namespace {

using namespace trigonel;
using trigonel::bench::LignesScript;

// Every line goes through matching and its line kind; a line that the figure cannot take
// yet shows its box, recorded by the headless backend and cleared each round.
void BM_ScriptLePlusLong(benchmark::State& state) {
  platform::headless::Reset();
  InitialiseMoteur();
  const std::vector<std::string> lignes = LignesScript("intersection_14");
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  for (auto _ : state) {
    ReinitialiseFigure(*f);
    for (const std::string& l : lignes) benchmark::DoNotOptimize(EXECUTELIGNEFIGURE(f, l, 1));
    platform::headless::ClearMessageBoxes();
  }
  state.counters["lines"] = static_cast<double>(lignes.size());
  DETRUITFIGUREVU(f);
}
BENCHMARK(BM_ScriptLePlusLong);

// Free points P1.. written into the tables up to `objets` objects, so that the text can name
// them.
void RemplitFigure(TFigure& f, std::size_t objets = kObjetsMax) {
  while (f.nbObjets < objets) {
    const auto n = static_cast<TNumeroObjet>(f.nbObjets + 1);
    const std::string nom = "P" + std::to_string(n - kObjetsPredefinis);
    TObjectEntry& e = f.EntreesObjets[n];
    e = TObjectEntry{};
    e.genre = genres::kPoint;
    e.construction = constructions::kPointLibreEspace;
    e.debutNom = static_cast<std::uint16_t>(f.dernierCaractereNom + 1);
    e.longueurNom = static_cast<std::uint8_t>(nom.size());
    for (char c : nom) f.NomsObjets[++f.dernierCaractereNom] = c;
    e.nbReels = 4;
    e.indiceReels = static_cast<std::uint16_t>(f.dernierReel + 1);
    f.dernierReel = static_cast<std::uint16_t>(f.dernierReel + 4);
    f.nbObjets = n;
  }
}

// The text over the points of a figure of `objets` objects (237 points for 250).
std::string TexteFigure(std::size_t objets = kObjetsMax) {
  std::string t = "Figure Orbivale\r\nNuméro de version: 3\r\n"
                  "Uxyz par rapport à la petite dimension de la fenêtre: 0.1\r\n"
                  "Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0\r\n";
  const int points = static_cast<int>(objets - kObjetsPredefinis);
  for (int i = 1; i <= points; ++i) {
    const std::string p = "P" + std::to_string(i);
    const std::string k = std::to_string(i);
    t += "  Objet libre " + p + ", paramètres: 1.2345678901 + 0.5*cos(" + k + "), -2.3456789012*sin(" + k +
         "), 3.4567890123/(1 + " + k + ")\r\n";
    t += "  Dessin de " + p + ": rouge foncé, nom au-dessous, nom à gauche, marque épaisse\r\n";
    t += "Objets d'accès interdit: " + p + "\r\nAutoriser accès à " + p + "\r\n";
    if (i % 20 == 0) t += "  A la place de " + p + ", afficher: v\r\n";
    if (i % 3 == 0) t += "Objets protégés: P" + std::to_string(i - 2) + ", P" + std::to_string(i - 1) + ", " + p + "\r\n";
  }
  t += "Parties cachées en pointillé\r\nInterdire la création des objets non valides\r\n"
       "Commentaire\r\nUne figure de " + std::to_string(objets) + " objets.\r\nFin de la figure\r\n";
  return platform::Utf8ToCp1252(t);
}

void BM_Texte250Objets(benchmark::State& state) {
  platform::headless::Reset();
  InitialiseMoteur();
  const std::string texte = TexteFigure();
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  for (auto _ : state) {
    state.PauseTiming();
    ReinitialiseFigure(*f);
    RemplitFigure(*f);
    state.ResumeTiming();
    if (const auto ligne = EXECUTETEXTEFIGURE(f, texte.c_str(), 1); ligne != 0) {
      state.SkipWithError(("the text stopped at line " + std::to_string(ligne) + ": " +
                           platform::headless::MessageBoxes().front().text).c_str());
      break;
    }
  }
  state.counters["characters"] = static_cast<double>(texte.size());
  if (!platform::headless::MessageBoxes().empty()) state.SkipWithError("a box was shown");
  DETRUITFIGUREVU(f);
}
BENCHMARK(BM_Texte250Objets)->Unit(benchmark::kMillisecond);

// The same text over figures of 50 to 250 objects: the time of a line should not grow with
// the figure.
void BM_TempsParLigne(benchmark::State& state) {
  platform::headless::Reset();
  InitialiseMoteur();
  const auto objets = static_cast<std::size_t>(state.range(0));
  const std::string texte = TexteFigure(objets);
  const auto lignes = static_cast<double>(std::count(texte.begin(), texte.end(), '\n'));
  std::string nom;
  TFigure* f = CREEFIGUREVUSANSFENETRE(nom);
  double secondes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ReinitialiseFigure(*f);
    RemplitFigure(*f, objets);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const auto ligne = EXECUTETEXTEFIGURE(f, texte.c_str(), 1);
    secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (ligne != 0) {
      state.SkipWithError("the text stopped");
      break;
    }
  }
  state.counters["lines"] = lignes;
  state.counters["us_per_line"] = 1e6 * secondes / static_cast<double>(state.iterations()) / lignes;
  DETRUITFIGUREVU(f);
}
BENCHMARK(BM_TempsParLigne)->Arg(50)->Arg(100)->Arg(150)->Arg(200)->Arg(250)->Unit(benchmark::kMillisecond);

// Time per line of the 250-object text against the 50-object text, both in every iteration
// (each on its own figure), so that the machine's drift does not pass for growth: the ratio
// of the medians should stay near 1.
void BM_LigneA250ContreA50(benchmark::State& state) {
  platform::headless::Reset();
  InitialiseMoteur();
  struct Cote {
    std::size_t objets;
    std::string texte;
    double lignes = 0;
    TFigure* f = nullptr;
  };
  Cote cotes[2] = {{kObjetsMax, TexteFigure(kObjetsMax)}, {50, TexteFigure(50)}};
  std::string nom;
  for (Cote& c : cotes) {
    c.lignes = static_cast<double>(std::count(c.texte.begin(), c.texte.end(), '\n'));
    c.f = CREEFIGUREVUSANSFENETRE(nom);
  }
  ::bench::PairedTimes temps;
  double parLigne[2] = {0, 0};
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      Cote& c = cotes[k];
      state.PauseTiming();
      ReinitialiseFigure(*c.f);
      RemplitFigure(*c.f, c.objets);
      state.ResumeTiming();
      std::uint16_t ligne = 0;
      parLigne[k] = ::bench::PairedTimes::Time([&] { ligne = EXECUTETEXTEFIGURE(c.f, c.texte.c_str(), 1); }) / c.lignes;
      if (ligne != 0) state.SkipWithError("the text stopped");
    }
    temps.Add(parLigne[0], parLigne[1]);
  }
  temps.Report(state, 1, "a50");  // nanoseconds per line
  for (Cote& c : cotes) DETRUITFIGUREVU(c.f);
}
BENCHMARK(BM_LigneA250ContreA50)->Unit(benchmark::kMillisecond);

}  // namespace
