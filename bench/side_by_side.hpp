// Two jobs timed in turns in one benchmark, and the ratio of their
// times: the "ratio" counter, under the benchmark's label.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace bench {

// The shortest of the times that the timed calls took: the one that the
// rest of the machine disturbed least.
class shortest_time {
 public:
  template <class Work>
  void time(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    seconds_ = std::min(seconds_, took.count());
  }

  double seconds() const { return seconds_; }

 private:
  double seconds_ = std::numeric_limits<double>::infinity();
};

inline void report_ratio(benchmark::State& state, const char* label, double ratio) {
  state.SetLabel(label);
  state.counters["ratio"] = ratio;
}

// Runs `measured` and then `against` once in every iteration and reports the
// ratio of their shortest times.
template <class Measured, class Against>
void side_by_side(benchmark::State& state, const char* label, Measured&& measured, Against&& against) {
  shortest_time measured_time, against_time;
  for (auto _ : state) {
    measured_time.time(measured);
    against_time.time(against);
  }
  report_ratio(state, label, measured_time.seconds() / against_time.seconds());
}

}  // namespace bench
