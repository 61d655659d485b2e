#include <algorithm>

#include "matrix_screen.hpp"

namespace {

const std::string prompts = "enter number of row max  20 \nenter number of colmun max  20 \n";

// Both numbers even: an even value from 18 to 36; both odd: an odd value
// from 19 to 37; otherwise 0, which takes no draw.
std::string pattern_lines(std::int64_t second, int rows, int columns) {
  const auto draws = testing_support::seeded_draws(second, 200, 10);
  auto next_draw = draws.begin();
  testing_support::matrix values(std::max(rows, 0), std::vector<int>(std::max(columns, 0)));
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      if (row % 2 == column % 2) values[row][column] = (*next_draw++ + 9) * 2 + row % 2;
  return testing_support::matrix_lines(values);
}

}  // namespace

TEST(Checkerfill, SecondZeroGivesTheKnownLines) {
  SKIP_WITHOUT_FAKETIME();
  const struct {
    const char* entries;
    const char* lines;
  } cases[] = {
      {"1\n1\n", " 18\n"},
      {"2\n2\n", " 18 0\n 0 31\n"},
      {"3\n4\n", " 18 0 30 0\n 0 19 0 23\n 18 0 30 0\n"},
      {"4\n3\n", " 18 0 30\n 0 19 0\n 22 0 18\n 0 31 0\n"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_at_second("checkerfill", 0, std::string(c.entries) + "k");
    EXPECT_EQ(run.output, prompts + c.lines) << c.entries;
    EXPECT_EQ(run.status, 'k') << c.entries;
  }
}

TEST(Checkerfill, TheWholeMatrixTakesTheDrawsOfTheSecond) {
  SKIP_WITHOUT_FAKETIME();
  testing_support::expect_screens_at_two_seconds("checkerfill", "20\n20\n", [](std::int64_t second) {
    return prompts + pattern_lines(second, 20, 20);
  });
}

TEST(Checkerfill, TheEntriesAsTheIntegerInputRuleReadsThem) {
  SKIP_WITHOUT_FAKETIME();
  const std::int64_t second = 1234567;
  const struct {
    const char* input;
    int rows;
    int columns;
  } cases[] = {
      {"3 4\n", 3, 4},  {"65539\n2\n", 3, 2}, {"010\n1\n", 8, 1},         {"1\n20\n", 1, 20},
      {"20\n1\n", 20, 1}, {"0\n5\n", 0, 5},     {"40000\n3\n", -25536, 3}, {"3\n0\n", 3, 0},
      {"2\n-4\n", 2, -4}, {"rows\n", 0, 0},     {"", 0, 0},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_at_second("checkerfill", second, c.input);
    EXPECT_EQ(run.output, prompts + pattern_lines(second, c.rows, c.columns)) << c.input;
    EXPECT_EQ(run.status, 0) << c.input;
  }
}

TEST(Checkerfill, MoreThanTwentyRowsOrColumnsAreRefused) {
  for (const char* entries : {"21\n20\n", "20\n21\n", "32767\n1\n", "21\n-3\n", "-1\n21\n", "1 0x7FFF\n"}) {
    const auto run = testing_support::run_program("checkerfill", std::string(entries) + "\r");
    EXPECT_EQ(run.output, prompts + "  error\n") << entries;
    EXPECT_EQ(run.status, '\r') << entries;
  }
}
