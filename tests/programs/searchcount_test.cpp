/*
 * Computes the ten digits that searchcount draws at a frozen clock second, counts the entered
 * number among them and compares the answer. The program runs through run_at_second and the digits
 * come from seeded_draws, so both must be given the same second. The tests are skipped where
 * faketime is not available.
 */
#include <algorithm>

#include "seeded_run.hpp"

namespace {

const std::string not_found = "pyda NA SHOD\n";

std::string found(int count) { return "pyda shod  , tekrar =" + std::to_string(count); }

std::string screen(const std::vector<int>& digits, const std::string& result) {
  return testing_support::listed(digits) + "enter adad\n" + result;
}

}  // namespace

TEST(Searchcount, CountsEveryOccurrenceOfTheEnteredDigit) {
  SKIP_WITHOUT_FAKETIME();
  // The second 103 draws the digit 1 six times.
  for (const std::int64_t second : {0, 103, 6421, 1700000000}) {
    const auto digits = testing_support::seeded_draws(second, 10, 10);
    // Trying all ten digits covers both answers, as a digit that was not drawn must give
    // not_found.
    for (int digit = 0; digit <= 9; ++digit) {
      const auto count = static_cast<int>(std::count(digits.begin(), digits.end(), digit));
      const auto run = testing_support::run_at_second("searchcount", second, std::to_string(digit) + "\nk");
      EXPECT_EQ(run.output, screen(digits, count > 0 ? found(count) : not_found)) << second << ": " << digit;
      EXPECT_EQ(run.status, 'k') << second << ": " << digit;
    }
  }
}

TEST(Searchcount, TheIntegerInputRuleDecidesTheNumberLookedFor) {
  SKIP_WITHOUT_FAKETIME();
  // The second 0 draws 0 6 0 2 0 6 7 5 5 8.
  const auto digits = testing_support::seeded_draws(0, 10, 10);
  // 010 is octal for 8, drawn once; 65541 wraps to 5, drawn twice; "many" and the empty input
  // leave 0, drawn three times.
  const struct {
    const char* input;
    std::string result;
  } cases[] = {
      {"010\n", found(1)}, {"0x7\n", found(1)}, {"65541\n", found(2)}, {"-6\n", not_found},
      {"10\n", not_found}, {"06\n", found(2)},  {"many\n", found(3)},  {"", found(3)},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_at_second("searchcount", 0, c.input);
    EXPECT_EQ(run.output, screen(digits, c.result)) << c.input;
    // No key follows the number, so the input ends and the status is 0.
    EXPECT_EQ(run.status, 0) << c.input;
  }
}

TEST(Searchcount, AnotherSecondDrawsOtherDigits) {
  SKIP_WITHOUT_FAKETIME();
  const auto first = testing_support::run_at_second("searchcount", 0, "1\n");
  const auto second = testing_support::run_at_second("searchcount", 86400, "1\n");
  // Ten one-digit values, each behind a blank, take 20 characters.
  EXPECT_EQ(first.output.substr(0, 20), " 0 6 0 2 0 6 7 5 5 8");
  EXPECT_NE(first.output.substr(0, 20), second.output.substr(0, 20));
}
