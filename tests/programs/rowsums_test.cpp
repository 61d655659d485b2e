/*
 * Rebuilds the matrix that rowsums draws at a frozen clock second and compares the printed rows
 * and their sums, numbered from 0.
 */
#include <numeric>

#include "matrix_screen.hpp"

namespace {

std::string screen(const testing_support::matrix& values) {
  std::string text = testing_support::matrix_lines(values, "\n\n");
  for (std::size_t row = 0; row < values.size(); ++row) {
    const int sum = std::accumulate(values[row].begin(), values[row].end(), 0);
    text += " hasel satre  " + std::to_string(row) + "=" + std::to_string(sum) + "\n";
  }
  return text;
}

}  // namespace

TEST(Rowsums, PrintsTheDrawnMatrixAndTheSumOfEachRow) {
  SKIP_WITHOUT_FAKETIME();
  // The expected screen is a function of the second, because each second seeds its own matrix.
  testing_support::expect_screens_at_two_seconds("rowsums", "", [](std::int64_t second) {
    return screen(testing_support::random_matrix(second, 4, 5, 10, 0));
  });
}
