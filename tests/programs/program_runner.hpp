// Runs a built program with its standard input, output and error on pipes.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {

struct run_options {
  std::string input;
  // When set, the program runs with its clock frozen at this many seconds
  // since 1970, through libfaketime.
  std::optional<std::int64_t> clock_second;
  // Scaled under the sanitizers (test_time.hpp).
  std::chrono::milliseconds time_limit{10000};
  // Output beyond this many bytes is not read: the runner closes its end of
  // the pipe there, as a reader that stops early (head) does.
  std::size_t output_limit = std::numeric_limits<std::size_t>::max();
};

struct run_result {
  std::string output;
  std::string error;
  int status = -1;  // the exit status, or 128 plus the signal that ended it
  bool signalled = false;  // a signal ended it, so the status is no exit code
  bool timed_out = false;
};

// Starts build/bin/<program>; a program still running at the time limit,
// scaled, is killed and reported as timed out.
run_result run_program(const std::string& program, const run_options& options);

inline run_result run_program(const std::string& program, const std::string& input) {
  return run_program(program, run_options{input, std::nullopt, std::chrono::milliseconds(10000)});
}

// The command line that starts build/bin/<program> with its clock frozen at
// `second` since 1970 through libfaketime, for a run outside these pipes.
std::vector<std::string> frozen_clock_command(const std::string& program, std::int64_t second);

bool faketime_available();

}  // namespace testing_support

// Skips a test whose program must run at a fixed clock second.
#define SKIP_WITHOUT_FAKETIME()                      \
  if (!testing_support::faketime_available())        \
  GTEST_SKIP() << "needs faketime (Debian package faketime)"
