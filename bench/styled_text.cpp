// Styled texts are drawn one character per device call so that each character sits in its
// cell; these measure what that costs against one call for the whole text, on the null
// context (the library's own work) and on a recording context (a metafile picture).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gdi.h"
#include "platform/metafile.h"
#include "scribano/scribano.h"

namespace {

// A statement line of the tutor: colours, a type change, Symbol characters.
const std::string kStatement =
    "$kSoit $gI$N$k le point d'intersection de (BC) et du plan (ADE) : I~\xce(ADE), (d)~\xcc(P)";
const std::string kPlain = "Soit I le point d'intersection de (BC) et du plan (ADE) : I, (d) (P)";

void BM_StyledTextNull(benchmark::State& state) {
  const platform::Hdc dc = platform::CreateNullDC();
  for (auto _ : state) scribano::EMESSGSTYLE(dc, kStatement, 10, 10, 0, 0);
  platform::DeleteDC(dc);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StyledTextNull);

void BM_PlainTextNull(benchmark::State& state) {
  const platform::Hdc dc = platform::CreateNullDC();
  for (auto _ : state) scribano::EMESSG(dc, kPlain, 10, 10);
  platform::DeleteDC(dc);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainTextNull);

// The floor: one font made and one device call for the whole line.
void BM_OneCallNull(benchmark::State& state) {
  const platform::Hdc dc = platform::CreateNullDC();
  for (auto _ : state) {
    scribano::SELECTFONTTAILLEETTYPE(dc, 0, 0);
    platform::TextOut(dc, 10, 10, kPlain);
    platform::DeleteObject(platform::SelectObject(dc, platform::GetStockObject(platform::SYSTEM_FONT)));
  }
  platform::DeleteDC(dc);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneCallNull);

void BM_StyledTextRecorded(benchmark::State& state) {
  for (auto _ : state) {
    const platform::Hdc dc = platform::CreateMetaFile();
    scribano::EMESSGSTYLE(dc, kStatement, 10, 10, 0, 0);
    platform::DeleteMetaFile(platform::CloseMetaFile(dc));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StyledTextRecorded);

}  // namespace
