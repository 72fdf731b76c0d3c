// Replace-all of a frequent token in a whole text of 60000 characters, shown in pages of 8192
// as in the figure-text editor: the search walks every page, each replacement changes the page.

#include "framework/find_replace.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <string>

#include "framework/paged_text.h"

namespace {

// 60000 characters of figure text in which "A" occurs about 6000 times.
std::string Texte() {
  std::string t;
  int i = 0;
  while (t.size() < 60000) {
    t += "A" + std::to_string(i) + " point libre sur (A" + std::to_string(i + 1) + "A)\r\n";
    ++i;
  }
  t.resize(60000);
  return t;
}

void BM_ReplaceAllFrequentToken(benchmark::State& state) {
  const std::string texte = Texte();
  velmaris::TSearchSettings reglages;
  reglages.TexteCherche = "a";  // matches the capitals too
  reglages.TexteRemplace = "Q";
  reglages.RemplaceTout = true;
  reglages.EstRemplacement = true;
  std::size_t remplacements = 0;
  for (auto _ : state) {
    velmaris::TTextePagine t;
    t.Charge(texte);
    velmaris::TZonePages zone(t);
    velmaris::ExecuteRecherche(reglages, zone);
    if (!zone.Remet()) state.SkipWithError("refused");
    benchmark::DoNotOptimize(t.TexteComplet.data());
    remplacements = static_cast<std::size_t>(std::count(texte.begin(), texte.end(), 'A') +
                                             std::count(texte.begin(), texte.end(), 'a'));
  }
  state.counters["replacements"] = static_cast<double>(remplacements);
}
BENCHMARK(BM_ReplaceAllFrequentToken)->Unit(benchmark::kMillisecond);

}  // namespace
