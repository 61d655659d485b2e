/*
 * Gives rowswap twelve items and compares the matrix as entered, a line of hyphens, and the matrix
 * after the swap. The swapped matrix is derived from the entered one in screen, so a case states
 * only its input and the stored values.
 */
#include "matrix_screen.hpp"

using testing_support::matrix;

namespace {

std::string prompts() {
  std::string text = "enter  item matrix\n";
  for (int item = 0; item < 12; ++item) text += "enter  item\n";
  return text;
}

std::string screen(const matrix& values) {
  // The middle row keeps its place.
  const matrix swapped{values[2], values[1], values[0]};
  return prompts() + testing_support::matrix_lines(values) + "\n----------------------------\n" +
         testing_support::matrix_lines(swapped);
}

}  // namespace

TEST(Rowswap, PrintsTheEnteredMatrixThenWithItsFirstAndThirdRowsSwapped) {
  // The cases also cover items split by blanks or line ends, equal outer rows, which leave both
  // matrices alike, and wrapping: 70000 is stored as 4464, -65536 as 0 and 65535 as -1.
  const struct {
    const char* input;
    matrix values;
  } cases[] = {
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\nq", {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}},
      {"1 2 3 4 5 6 7 8 9 10 11 12\nq", {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}},
      {"-1 0 -32768 32767\n7 -7 7 -7\n2 3 4 5\nq", {{-1, 0, -32768, 32767}, {7, -7, 7, -7}, {2, 3, 4, 5}}},
      {"6 6 6 6\n1 2 3 4\n6 6 6 6\nq", {{6, 6, 6, 6}, {1, 2, 3, 4}, {6, 6, 6, 6}}},
      {"70000 40000 0x1F 010\n-65536 65535 -0 +9\n1 1 1 1\nq",
       {{4464, -25536, 31, 8}, {0, -1, 0, 9}, {1, 1, 1, 1}}},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::run_program("rowswap", c.input);
    EXPECT_EQ(run.output, screen(c.values)) << c.input;
    EXPECT_EQ(run.status, 'q') << c.input;
  }
}

TEST(Rowswap, ItemsThatNoReadSetAreZero) {
  testing_support::expect_reads_stop_after("rowswap", "5 -6", screen({{5, -6, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
}
