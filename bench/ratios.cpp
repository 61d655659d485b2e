// Runs the benchmarks and prints the ratio that each measured, one line
// each under its label.
#include <sched.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Prints every benchmark's label and "ratio" counter as it ends.
class ratio_reporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.error_occurred) {
        std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
        failed_ = true;
      } else if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
        std::printf("%-60s %.2f\n", run.report_label.c_str(), ratio->second.value);
      }
    }
  }

  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

// Keeps this process and the programs it starts on the CPU it runs on, so
// that both sides of a ratio run on the same one: the CPUs of a shared
// machine are not equally fast at any one time.
void stay_on_this_cpu() {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  stay_on_this_cpu();
  ratio_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.failed() ? 1 : 0;
}
