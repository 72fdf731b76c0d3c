// Showing a list page of the intersections module as the module shows it: the six thumbnails
// built from their figure texts and drawn, with the titles and buttons, into the pane's
// metafile. Headless, as the engine's drawing benchmarks run.

#include <benchmark/benchmark.h>

#include "common/numbers.h"
#include "modules/list_page.h"
#include "platform/headless.h"
#include "platform/metafile.h"

namespace {

void BM_ListPage(benchmark::State& state) {
  platform::headless::Reset();
  const int page = static_cast<int>(state.range(0));
  common::EnsembleOctets faites;
  faites.set(static_cast<std::size_t>((page - 1) * 6 + 2));
  for (auto _ : state) {
    const platform::Hdc dc = platform::CreateMetaFile();
    const velmaris::TRectanglesListe liste =
        velmaris::DessinePageListe(dc, velmaris::TModuleExercices::Intersections, page, faites);
    const platform::Hmetafile image = platform::CloseMetaFile(dc);
    benchmark::DoNotOptimize(liste);
    platform::DeleteMetaFile(image);
  }
  state.SetLabel("page " + std::to_string(page));
}
BENCHMARK(BM_ListPage)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
