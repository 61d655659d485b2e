// The memory that a program holds while it reads one long line.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "program_run.hpp"
#include "side_by_side.hpp"

namespace {

constexpr std::size_t line_length = std::size_t{64} << 20;

// Writes the line of blanks a piece at a time, so that this process, whose
// resident memory counts towards the program's, never holds it.
bool write_line_of_blanks(int fd) {
  const std::string blanks(65536, ' ');
  for (std::size_t written = 0; written < line_length; written += blanks.size()) {
    if (write(fd, blanks.data(), blanks.size()) != std::ssize(blanks)) return false;
  }
  return write(fd, "\nk", 2) == 2;
}

// spacecount's peak resident memory over the length of the line it counts.
void spacecount_memory_per_line_byte(benchmark::State& state) {
  bench::finished_run run;
  for (auto _ : state) run = bench::run_program(bench::program("spacecount"), write_line_of_blanks);
  // 2^26 blanks: the 16-bit count wraps round to 0.
  if (run.output != "enter string\n tedad faza=0") state.SkipWithError("spacecount did not count the line");
  bench::report_ratio(state, "spacecount, peak resident memory / line length, 64 MiB line",
                      static_cast<double>(run.peak_resident_bytes) / line_length);
}

}  // namespace

BENCHMARK(spacecount_memory_per_line_byte)->Iterations(1);
