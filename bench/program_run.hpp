// Runs a built program over pipes, for the benchmarks.
#pragma once

#include <string>

namespace bench {

// Starts bin/<program> with `input` (a few bytes, within a pipe's buffer)
// as its standard input and returns all that it writes to its standard
// output. Throws std::runtime_error when it cannot be started.
std::string run_over_pipes(const std::string& program, const std::string& input);

}  // namespace bench
