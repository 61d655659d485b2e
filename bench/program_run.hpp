// Runs a built program over pipes, for the benchmarks.
#pragma once

#include <string>

namespace bench {

// The paths of the built program `name` and of the reference program `name`
// built beside the benchmarks.
std::string program(const std::string& name);
std::string reference(const std::string& name);

// Starts the program at `path` with `input` (a few bytes, within a pipe's
// buffer) as its standard input and returns all that it writes to its
// standard output. Throws std::runtime_error when it cannot be started.
std::string run_over_pipes(const std::string& path, const std::string& input);

}  // namespace bench
