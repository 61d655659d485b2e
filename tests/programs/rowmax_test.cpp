/*
 * Feeds rowmax twenty items for a matrix of five rows and four columns and compares the full
 * screen: prompts, matrix, then one line for each row's maximum. The maxima are written out in the
 * cases and not computed, so a mistake in a shared calculation cannot hide one in the program.
 */
#include "matrix_screen.hpp"

using testing_support::matrix;

namespace {

// The prompts number rows and columns from 1, whereas the result lines in screen number the rows
// from 0.
std::string prompts() {
  std::string text;
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 4; ++column)
      text += "enter item [" + std::to_string(row) + "][" + std::to_string(column) + "]\n";
  return text;
}

std::string screen(const matrix& values, const std::vector<int>& maxima) {
  std::string text = prompts() + testing_support::matrix_lines(values);
  for (std::size_t row = 0; row < maxima.size(); ++row)
    text += "maximum item in row  " + std::to_string(row) + "is" + std::to_string(maxima[row]) + "\n";
  return text;
}

}  // namespace

TEST(Rowmax, PrintsTheEnteredMatrixAndTheLargestValueOfEachRow) {
  // The second case has rows without a positive value, so a maximum that started from 0 would
  // fail: -7 -2 -9 -4 must give -2. In the last case 40000 wraps to -25536 and 70000 to 4464,
  // which is then the largest of its row.
  const struct {
    const char* input;
    matrix values;
    std::vector<int> maxima;
  } cases[] = {
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\nq",
       {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}},
       {4, 8, 12, 16, 20}},
      {"-7 -2 -9 -4\n5 5 5 5\n-32768 32767 0 -1\n-32768 -32768 -32768 -32768\n9 1 2 3\nq",
       {{-7, -2, -9, -4}, {5, 5, 5, 5}, {-32768, 32767, 0, -1}, {-32768, -32768, -32768, -32768}, {9, 1, 2, 3}},
       {-2, 5, 32767, -32768, 9}},
      {"20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\nq",
       {{20, 19, 18, 17}, {16, 15, 14, 13}, {12, 11, 10, 9}, {8, 7, 6, 5}, {4, 3, 2, 1}},
       {20, 16, 12, 8, 4}},
      {"40000 70000 010 0x1F\n-1 -2 -3 -4\n0 0 0 0\n0 0 0 0\n0 0 0 0\nq",
       {{-25536, 4464, 8, 31}, {-1, -2, -3, -4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       {4464, -1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("rowmax", c.input);
    EXPECT_EQ(run.output, screen(c.values, c.maxima)) << c.input;
    EXPECT_EQ(run.status, 'q') << c.input;
  }
}

// The zeros take part in the comparison: the first row is -3 -4 0 0, so its maximum is 0 and not
// -3.
TEST(Rowmax, ItemsThatNoReadSetAreZero) {
  const matrix values{{-3, -4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  testing_support::expect_reads_stop_after("rowmax", "-3 -4", screen(values, {0, 0, 0, 0, 0}));
}
