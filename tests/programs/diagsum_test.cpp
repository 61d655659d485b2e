#include "matrix_screen.hpp"

namespace {

std::string screen(const testing_support::matrix& values) {
  int sum = 0;
  for (std::size_t k = 0; k < values.size(); ++k) sum += values[k][k];
  return testing_support::matrix_lines(values) + " hasel anasor qotre asli  =" + std::to_string(sum) + "\n";
}

}  // namespace

TEST(Diagsum, PrintsTheDrawnMatrixAndTheSumOfItsMainDiagonal) {
  SKIP_WITHOUT_FAKETIME();
  testing_support::expect_screens_at_two_seconds("diagsum", "", [](std::int64_t second) {
    return screen(testing_support::random_matrix(second, 5, 5, 10, 0));
  });
}
