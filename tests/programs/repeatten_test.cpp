#include "program_runner.hpp"

namespace {

const std::string ten_name_lines =
    "  zelu\n  zelu\n  zelu\n  zelu\n  zelu\n  zelu\n  zelu\n  zelu\n  zelu\n  zelu\n";

}  // namespace

TEST(Repeatten, WritesTheNameLineTenTimesAndWaitsForAKey) {
  // Nothing is read before the key: the first byte of input is the key.
  for (const char key : {'5', '\n', ' ', 'q'}) {
    const auto run = testing_support::run_program("repeatten", std::string(1, key) + "7\n");
    EXPECT_EQ(run.output, ten_name_lines) << key;
    EXPECT_EQ(run.status, key);
  }
}

TEST(Repeatten, TheEndOfInputEndsTheRunWithStatusZero) {
  const auto run = testing_support::run_program("repeatten", "");
  EXPECT_EQ(run.output, ten_name_lines);
  EXPECT_EQ(run.status, 0);
}
