#include "seeded_run.hpp"

namespace {

std::string screen(const std::vector<int>& numbers, int odd) {
  return "\n-------------------------\n" + testing_support::listed(numbers) + "\ntedad  fard =" + std::to_string(odd) +
         "\ntedad  zog=" + std::to_string(10 - odd);
}

}  // namespace

TEST(Oddeven, CountsTheOddAndTheEvenNumbersDrawn) {
  SKIP_WITHOUT_FAKETIME();
  const struct {
    std::int64_t second;
    int odd;
  } cases[] = {
      {0, 3},           // 0 46 30 82 90 56 17 95 15 48: 0 counts as even
      {9954, 0},        // 84 52 48 72 4 42 62 24 64 46
      {1117, 10},       // 75 97 81 5 15 79 97 87 59 19
      {1700000000, 5},  // 27 46 26 70 87 66 42 87 17 73
  };
  for (const auto& c : cases) {
    const auto numbers = testing_support::seeded_draws(c.second, 10, 100);
    const auto run = testing_support::run_at_second("oddeven", c.second, "k");
    EXPECT_EQ(run.output, screen(numbers, c.odd)) << c.second;
    EXPECT_EQ(run.status, 'k') << c.second;
  }
}

TEST(Oddeven, AnotherSecondDrawsOtherNumbers) {
  SKIP_WITHOUT_FAKETIME();
  const auto first = testing_support::run_at_second("oddeven", 0, "");
  const auto second = testing_support::run_at_second("oddeven", 86400, "");
  EXPECT_NE(first.output, second.output);
}

TEST(Oddeven, TheEndOfInputEndsTheRunWithStatusZero) {
  const auto run = testing_support::run_program("oddeven", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(run.timed_out);
}
