// Helpers of the matrix programs' tests: matrices printed as the programs
// print them, the random matrices that a run at a clock second draws, and the
// runs that the random and the entered matrices are checked with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "seeded_run.hpp"

namespace testing_support {

using matrix = std::vector<std::vector<int>>;

// A rows x columns matrix drawn row by row after randomize at `second`, each
// value rand() % modulus + offset.
inline matrix random_matrix(std::int64_t second, int rows, int columns, int modulus, int offset) {
  const auto draws = seeded_draws(second, rows * columns, modulus);
  matrix values(rows, std::vector<int>(columns));
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) values[row][column] = draws[row * columns + column] + offset;
  return values;
}

// Every value after one blank, `row_end` after every row.
inline std::string matrix_lines(const matrix& values, const std::string& row_end = "\n") {
  std::string text;
  for (const auto& row : values) text += listed(row) + row_end;
  return text;
}

// Runs `program` with `entries` at the clock seconds 0 and 1700000000 and
// expects screen_at(second) from each: the first run ends on a key, the second
// at the end of its input, and the two screens differ.
inline void expect_screens_at_two_seconds(const std::string& program, const std::string& entries,
                                          const std::function<std::string(std::int64_t)>& screen_at) {
  const struct {
    std::int64_t second;
    const char* key;
    int status;
  } runs[] = {{0, "k", 'k'}, {1700000000, "", 0}};
  std::vector<std::string> outputs;
  for (const auto& r : runs) {
    SCOPED_TRACE(testing::Message() << program << " at second " << r.second);
    const auto run = run_at_second(program, r.second, entries + r.key);
    EXPECT_EQ(run.output, screen_at(r.second));
    EXPECT_EQ(run.status, r.status);
    outputs.push_back(run.output);
  }
  EXPECT_NE(outputs[0], outputs[1]) << program;
}

// Runs `program` with `entries` followed once by a token that is no number
// and a key, once by the end of the input: either way no later read stores a
// value, and the run ends with `screen`.
inline void expect_reads_stop_after(const std::string& program, const std::string& entries,
                                    const std::string& screen) {
  const struct {
    std::string input;
    int status;
  } runs[] = {{entries + " x 9\nk", 'k'}, {entries + "\n", 0}};
  for (const auto& r : runs) {
    SCOPED_TRACE(r.input);
    const auto run = run_program(program, r.input);
    EXPECT_EQ(run.output, screen);
    EXPECT_EQ(run.status, r.status);
  }
}

}  // namespace testing_support
