// Whole runs of programs over pipes, against reference programs written
// without the run-time layer and against the pauses that a program must
// make.
#include <benchmark/benchmark.h>

#include <string>

#include "program_run.hpp"
#include "side_by_side.hpp"

namespace {

// Times runs of `program` and of its reference in turns. The reference must
// write the same bytes, or the two times would measure different work.
void against_reference(benchmark::State& state, const char* label, const char* name, const char* input) {
  const std::string program = bench::program(name);
  const std::string reference = bench::reference(name + std::string("_reference"));
  if (bench::run_over_pipes(program, input) != bench::run_over_pipes(reference, input)) {
    state.SkipWithError("the reference program writes other bytes than the program");
  }
  bench::side_by_side(
      state, label, [&] { bench::run_over_pipes(program, input); },
      [&] { bench::run_over_pipes(reference, input); });
}

void goldenseq_against_stdio(benchmark::State& state) {
  // 35 terms: some 48 million calls of the recursion.
  against_reference(state, "goldenseq / the same recursion with stdio", "goldenseq", "35\nk");
}

void repeatn_against_fwrite(benchmark::State& state) {
  against_reference(state, "repeatn, 30000 lines / one fwrite per line", "repeatn", "30000\nk");
}

// rangeprimes over the ten numbers from 1 to 10 against the ten pauses of
// 20 ms it must make.
void rangeprimes_against_pauses(benchmark::State& state) {
  bench::shortest_time run;
  for (auto _ : state) run.time([program = bench::program("rangeprimes")] { bench::run_over_pipes(program, "1\n10\nk"); });
  bench::report_ratio(state, "rangeprimes, ten numbers / its 200 ms of pauses", run.seconds() / 0.2);
}

}  // namespace

BENCHMARK(goldenseq_against_stdio)->Iterations(16)->UseRealTime();
BENCHMARK(repeatn_against_fwrite)->Iterations(200)->UseRealTime();
BENCHMARK(rangeprimes_against_pauses)->Iterations(4)->UseRealTime();
