#include "matrix_screen.hpp"

using testing_support::matrix;

namespace {

matrix transpose(const matrix& values) {
  matrix columns(values[0].size(), std::vector<int>(values.size()));
  for (std::size_t row = 0; row < values.size(); ++row)
    for (std::size_t column = 0; column < values[row].size(); ++column) columns[column][row] = values[row][column];
  return columns;
}

std::string screen(const matrix& values) {
  return testing_support::matrix_lines(values) + "--------------------\n" +
         testing_support::matrix_lines(transpose(values));
}

}  // namespace

TEST(Flipgrid, PrintsTheDrawnMatrixThenItsColumnsAsLines) {
  SKIP_WITHOUT_FAKETIME();
  testing_support::expect_screens_at_two_seconds("flipgrid", "", [](std::int64_t second) {
    return screen(testing_support::random_matrix(second, 3, 4, 9, 1));
  });
}
