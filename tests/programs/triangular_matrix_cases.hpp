// The tests that uppertri and lowertri share: each test file instantiates
// them with its program, the test that puts a 0 in an item, and the matrix
// that the seed 0 gives.
#pragma once

#include <ostream>

#include "matrix_screen.hpp"

struct triangle_program {
  const char* name;
  bool (*is_zero)(int row, int column);
  const char* seed_zero_screen;
};

inline void PrintTo(const triangle_program& program, std::ostream* out) { *out << program.name; }

class TriangularMatrix : public testing::TestWithParam<triangle_program> {};

namespace {

// The zero items take no draw, so the draws land on the other items in order.
std::string triangle_screen(const triangle_program& program, std::int64_t second) {
  const auto draws = testing_support::seeded_draws(second, 15, 9);
  auto next_draw = draws.begin();
  testing_support::matrix values(5, std::vector<int>(5));
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      values[row][column] = program.is_zero(row, column) ? 0 : *next_draw++ + 1;
  return testing_support::matrix_lines(values);
}

}  // namespace

TEST_P(TriangularMatrix, SecondZeroGivesTheKnownMatrix) {
  SKIP_WITHOUT_FAKETIME();
  const auto run = testing_support::run_at_second(GetParam().name, 0, "\r");
  EXPECT_EQ(run.output, GetParam().seed_zero_screen);
  EXPECT_EQ(run.status, '\r');
}

TEST_P(TriangularMatrix, FillsTheTriangleWithTheDrawsOfTheSecond) {
  SKIP_WITHOUT_FAKETIME();
  testing_support::expect_screens_at_two_seconds(GetParam().name, "", [](std::int64_t second) {
    return triangle_screen(GetParam(), second);
  });
}
