// The platform queue on the headless backend: posting and dispatching, and dropping one
// window's keys from a long queue, either at once or the engine's way (PeekMessage with
// PM_REMOVE until none is left), so that the two can be compared in one run.
#include <benchmark/benchmark.h>

#include "platform/headless.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

using namespace platform;

Hwnd QuietWindow() {
  return CreateWindow([](Hwnd, unsigned, Wparam, Lparam) -> Lresult { return 0; });
}

void BM_PostAndPump(benchmark::State& state) {
  headless::Reset();
  Hwnd h = QuietWindow();
  headless::Pump();
  const auto n = state.range(0);
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) PostMessage(h, WM_USER, static_cast<Wparam>(i), 0);
    benchmark::DoNotOptimize(headless::Pump());
  }
  state.SetItemsProcessed(state.iterations() * n);
  headless::Reset();
}
BENCHMARK(BM_PostAndPump)->Arg(16)->Arg(1024);

// A queue of n messages, one in four a key of the figure window.
void FillQueue(Hwnd figure, Hwnd other, int n) {
  for (int i = 0; i < n; ++i) PostMessage(i % 4 == 0 ? figure : other, i % 4 == 0 ? WM_KEYDOWN : WM_USER, 0, 0);
}

void BM_DropKeysAtOnce(benchmark::State& state) {
  headless::Reset();
  Hwnd figure = QuietWindow(), other = QuietWindow();
  headless::Pump();
  for (auto _ : state) {
    state.PauseTiming();
    FillQueue(figure, other, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    benchmark::DoNotOptimize(RemoveQueuedMessages(figure, WM_KEYDOWN, WM_KEYDOWN));
    state.PauseTiming();
    headless::Pump();
    state.ResumeTiming();
  }
  headless::Reset();
}
BENCHMARK(BM_DropKeysAtOnce)->Arg(64)->Arg(1024);

void BM_DropKeysByPeek(benchmark::State& state) {
  headless::Reset();
  Hwnd figure = QuietWindow(), other = QuietWindow();
  headless::Pump();
  for (auto _ : state) {
    state.PauseTiming();
    FillQueue(figure, other, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    Msg m;
    while (PeekMessage(&m, figure, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) benchmark::DoNotOptimize(m);
    state.PauseTiming();
    headless::Pump();
    state.ResumeTiming();
  }
  headless::Reset();
}
BENCHMARK(BM_DropKeysByPeek)->Arg(64)->Arg(1024);

// A second of the figure clock with every repetition timer of a full figure running.
void BM_TimersForOneSecond(benchmark::State& state) {
  headless::Reset();
  Hwnd h = QuietWindow();
  for (unsigned id = 14; id <= 250; ++id) SetTimer(h, id, 50 + id % 7);
  SetTimer(h, 271, 10);
  for (auto _ : state) headless::AdvanceClock(1000);
  headless::Reset();
}
BENCHMARK(BM_TimersForOneSecond);

}  // namespace
