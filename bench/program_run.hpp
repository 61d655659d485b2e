// Runs a built program over pipes, for the benchmarks.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace bench {

// The paths of the built program `name` and of the reference program `name`
// built beside the benchmarks.
std::string program(const std::string& name);
std::string reference(const std::string& name);

struct finished_run {
  std::string output;
  // The most memory that the program held resident at once; at least what
  // this process held when it started the program, since the count is
  // carried over from it.
  std::size_t peak_resident_bytes = 0;
};

// Starts the program at `path`, lets `give_input` write all of its standard
// input to the descriptor it is handed (true when it could) and returns all
// that the program writes to its standard output. The output is read after
// the input is written, so it must fit a pipe's buffer. Throws
// std::runtime_error when the program cannot be started or given its input.
finished_run run_program(const std::string& path, const std::function<bool(int)>& give_input);

// The output of the program at `path` given `input` as its standard input.
std::string run_over_pipes(const std::string& path, const std::string& input);

}  // namespace bench
