#pragma once

// Our code and its peer timed in the same iterations, each iteration's two times kept: the
// ratio of their medians is the measure, so that an iteration in which the shared machine
// paused the program weighs no more than any other.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class PairedTimes {
 public:
  // Seconds that f takes.
  template <typename F>
  static double Time(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }

  void Add(double ours, double peer) {
    ours_.push_back(ours);
    peer_.push_back(peer);
  }

  // Counters ours_<unit>, <peer>_<unit> (medians per run, an iteration holding `runs` runs) and
  // ratio.
  void Report(benchmark::State& state, double runs, const std::string& peer, bool milliseconds = false) {
    const double ours = Median(ours_), theirs = Median(peer_);
    const double scale = (milliseconds ? 1e3 : 1e9) / runs;
    const std::string unit = milliseconds ? "_ms" : "_ns";
    state.counters["ours" + unit] = ours * scale;
    state.counters[peer + unit] = theirs * scale;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
  }

 private:
  static double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
  }
  std::vector<double> ours_, peer_;
};

}  // namespace bench
