// The phrase templates: what the library start costs (compiling the 307 templates and checking
// their order) and what matching costs per line, on a figure text and on lines made to make a
// backtracking matcher work hard.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/module_strings.h"
#include "language/line_matching.h"
#include "language/phrase_templates.h"
#include "platform/cp1252.h"
#include "platform/string_table.h"

namespace {

using platform::Ansi;
using namespace trigonel;

// The template texts are read from the module strings, both end ids included, and compiled into
// one block that the order check and the line matcher then use. The benchmarks time these stages
// separately, except the library start, which times compiling and checking together. The matching
// benchmarks compile their block once before the loop and reuse one TParsedLine: each text is put
// in ligne, AnalysePhrase runs on it, and the outcome is read from resultat or modele.
std::vector<TexteModele> EngineTemplates() {
  std::vector<TexteModele> textes;
  for (unsigned id = kPremierModele; id <= kDernierModele; ++id)
    textes.push_back({id, platform::FindString(common::ModuleStrings(), id)});
  return textes;
}

void BM_CompileTemplates(benchmark::State& state) {
  // The texts are fetched before the loop, so string lookup stays out of the compile time.
  const auto textes = EngineTemplates();
  for (auto _ : state) benchmark::DoNotOptimize(CompileBlocModeles(textes));
}
BENCHMARK(BM_CompileTemplates)->Unit(benchmark::kMicrosecond);

void BM_OrderCheck(benchmark::State& state) {
  const auto block = CompileBlocModeles(EngineTemplates());
  for (auto _ : state) benchmark::DoNotOptimize(ConflitsOrdrePhrases(*block));
}
BENCHMARK(BM_OrderCheck)->Unit(benchmark::kMicrosecond);

// The library start of this unit: compile, then check the order.
void BM_LibraryStart(benchmark::State& state) {
  const auto textes = EngineTemplates();
  for (auto _ : state) {
    auto block = CompileBlocModeles(textes);
    benchmark::DoNotOptimize(ConflitsOrdrePhrases(*block));
  }
}
BENCHMARK(BM_LibraryStart)->Unit(benchmark::kMicrosecond);

// A figure text as the writer makes one: a cube with points, edges, sections and styles,
// repeated with new names up to 250 lines.
std::vector<std::string> FigureText() {
  // Each #1 marks where the round number goes. A line without the mark, such as the figure
  // heading, comes back unchanged in every round, and the AB in the k#1 line keeps its plain name.
  const std::vector<std::string> pattern = {
      "Figure Orbivale",
      std::string(Ansi<"Numéro de version: 3.00">()),
      std::string(Ansi<"A#1 point de coordonnées (0,0,0) dans le repère Rxyz">()),
      std::string(Ansi<"B#1 point de coordonnées (4,0,0) dans le repère Rxyz">()),
      std::string(Ansi<"C#1 point de coordonnées (4,4,0) dans le repère Rxyz (unité de longueur Uxyz)">()),
      "D#1 image de C#1 par la translation transformant B#1 en A#1",
      "Segment [A#1B#1]",
      "Droite (B#1C#1)",
      "I#1 milieu du segment [A#1C#1]",
      "J#1 point libre sur le segment [B#1C#1]",
      std::string(Ansi<"P#1 plan (A#1,B#1,C#1)">()),
      std::string(Ansi<"K#1 point d'intersection de la droite (I#1J#1) et du plan P#1">()),
      std::string(Ansi<"d#1 droite d'intersection des plans P#1 et oxy">()),
      std::string(Ansi<"Q#1 plan passant par I#1 et parallèle au plan P#1">()),
      std::string(Ansi<"s#1 sphère de centre A#1 et de rayon 2 (unité de longueur Uxyz)">()),
      std::string(Ansi<"c#1 cercle de centre A#1 passant par B#1 dans le plan P#1">()),
      std::string(Ansi<"M#1 point d'intersection de la droite (A#1B#1) et du cercle c#1 autre que B#1">()),
      "k#1 = sqrt(2)*AB+f(1,[2,3])",
      std::string(Ansi<"x#1 réel libre de [0;10]">()),
      std::string(Ansi<"Dessin de A#1: rouge, trait épais, nom à gauche">()),
      "Dessin de P#1: hachures diagonales, bleu",
      std::string(Ansi<"Objet libre J#1, paramètre: 0.5">()),
      std::string(Ansi<"Objets protégés: A#1, B#1, C#1, D#1">()),
      std::string(Ansi<"Sélection pour trace: K#1, M#1">()),
      std::string(Ansi<"Rotations de Rxyz: verticale: 0.3 horizontale: -0.2 frontale: 0">()),
      std::string(Ansi<"Paramètres de projection: 0.5, 0.785">()),
  };
  std::vector<std::string> lines;
  // The 26 patterns give 234 lines in nine rounds; round 10 adds the first 16 and ends with the
  // circle c10.
  for (int round = 1; lines.size() < 250; ++round) {
    for (const std::string& p : pattern) {
      std::string line = p;
      const std::string suffix = std::to_string(round);
      // In round 2, [A#1B#1] becomes [A2B2]. The search can resume at the same place because the
      // suffix holds only digits, so a replaced mark is never found again and the loop ends.
      for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at))
        line.replace(at, 2, suffix);
      lines.push_back(line);
      // This leaves the round in the middle of the pattern; the outer condition is tested only
      // between rounds and would let the list grow past 250.
      if (lines.size() == 250) break;
    }
  }
  return lines;
}

void BM_MatchFigureText250Lines(benchmark::State& state) {
  const auto block = CompileBlocModeles(EngineTemplates());
  const auto lines = FigureText();
  TParsedLine line;
  // Failures are only counted inside the loop and reported after it. A nonzero resultat means that
  // no template matched, and a single one turns the whole benchmark into an error, since a rate
  // that includes unmatched lines would not describe a real figure text.
  int failures = 0;
  for (auto _ : state) {
    for (const std::string& text : lines) {
      line.ligne = text;
      AnalysePhrase(*block, line);
      failures += line.resultat != 0;
      benchmark::DoNotOptimize(line.modele);
    }
  }
  if (failures > 0) state.SkipWithError("a line of the figure text matched nothing");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_MatchFigureText250Lines)->Unit(benchmark::kMicrosecond);

// Lines full of commas and brackets near templates with many slots.
std::vector<std::string> PathologicalLines() {
  const std::string head(Ansi<"Objet libre A, paramètres: ">());
  // The first line opens like a real phrase and then runs into 220 commas and an unclosed bracket;
  // the other three repeat one character 255 times.
  std::vector<std::string> lines = {head + std::string(220, ',') + "(", std::string(255, ','),
                                    std::string(255, '('), std::string(255, ')')};
  // Pairs of two characters are added until the length is exactly 250, with every bracket left
  // open.
  std::string s;
  while (s.size() < 250) s += ",(";
  lines.push_back(s);
  s = std::string(Ansi<"C courbe paramétrée par X=">());
  while (s.size() < 200) s += ",Y=,Z=,";
  lines.push_back(s + std::string(Ansi<" décrivant [(] (, points, repère R)">()));
  s = std::string(Ansi<"M point de coordonnées (">());
  while (s.size() < 230) s += ",";
  lines.push_back(s + std::string(Ansi<") dans le repère (R">()));
  // Sixty groups of four characters bring the length from 3 to 243 before the tail, whose last
  // bracket is never closed.
  s = "X (";
  while (s.size() < 240) s += "(,),";
  lines.push_back(s + std::string(Ansi<") (repère R">()));
  return lines;
}

void BM_MatchPathologicalLine(benchmark::State& state) {
  const auto block = CompileBlocModeles(EngineTemplates());
  const auto lines = PathologicalLines();
  // The benchmark argument picks one line, so each shape gets its own time. The registered range 0
  // to 7 must follow the number of lines built above; at() throws for an index beyond them.
  const std::string& text = lines.at(static_cast<std::size_t>(state.range(0)));
  TParsedLine line;
  for (auto _ : state) {
    line.ligne = text;
    AnalysePhrase(*block, line);
    // The result is kept but not checked, because these lines are there for their cost, whether or
    // not a template accepts them.
    benchmark::DoNotOptimize(line.resultat);
  }
}
BENCHMARK(BM_MatchPathologicalLine)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
