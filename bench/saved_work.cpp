// Saving and loading a work of 60 entries whose pictures each hold a figure of 250 objects,
// through the safe writer (temporary file, flush to the disk, rename, copy of the old file)
// and the reader that checks every field before the work replaces the one in memory.

#include "framework/pupil_work/saved_work.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "figure_pictures.h"
#include "framework/pupil_work/report.h"

namespace {

namespace fs = std::filesystem;

struct Travail {
  Travail() {
    velmaris::CreeCompteRendu(rapport);
    rapport->Progression = progression.data();
    rapport->TailleProgression = velmaris::kTailleProgression;
    for (int n = 1; n <= velmaris::kEntreesMax; ++n) {
      velmaris::FixeImageEntree(*rapport, n,
                                bench_pictures::ImageDeFigure(static_cast<unsigned>(n)),
                                bench_pictures::kHauteur, bench_pictures::kLargeur);
      velmaris::FixeTexteEntree(*rapport, n, "Justifiez et redigez votre construction", 4,
                                "Les droites (IJ) et (AB) sont coplanaires.");
    }
    fs::create_directories(dossier);
    travail = {(dossier / "travail.TRV").string(), "Intersections", 1, 0, rapport.get(), {}};
  }
  ~Travail() {
    velmaris::LibereCompteRendu(rapport);
    fs::remove_all(dossier);
  }

  fs::path dossier = fs::temp_directory_path() / ("bench_saved_work_" + std::to_string(::getpid()));
  std::array<std::uint8_t, velmaris::kTailleProgression> progression{1};
  std::unique_ptr<velmaris::TReport> rapport;
  velmaris::TTravail travail;
};

void BM_Save60EntriesOf250ObjectPictures(benchmark::State& state) {
  Travail t;
  for (auto _ : state)
    if (!velmaris::EcritTravail(t.travail)) state.SkipWithError("the save failed");
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(t.travail.NomTravail));
}
BENCHMARK(BM_Save60EntriesOf250ObjectPictures)->Unit(benchmark::kMillisecond);

// The bytes alone, without the file system.
void BM_Serialise60EntriesOf250ObjectPictures(benchmark::State& state) {
  Travail t;
  for (auto _ : state)
    benchmark::DoNotOptimize(velmaris::OctetsTravail(*t.rapport, t.travail.Identite));
}
BENCHMARK(BM_Serialise60EntriesOf250ObjectPictures)->Unit(benchmark::kMillisecond);

// Into an emptied work each time, so that no confirmation is asked.
void BM_Load60EntriesOf250ObjectPictures(benchmark::State& state) {
  Travail t;
  velmaris::EcritTravail(t.travail);
  for (auto _ : state) {
    velmaris::VideCompteRendu(*t.rapport);
    if (velmaris::LitTravail(t.travail, t.travail.NomTravail) != velmaris::Chargement::Fait)
      state.SkipWithError("the load failed");
  }
  state.counters["entries"] = t.rapport->NbEntrees;
}
BENCHMARK(BM_Load60EntriesOf250ObjectPictures)->Unit(benchmark::kMillisecond);

}  // namespace
