// The random 5 x 5 triangular matrix that uppertri and lowertri fill and
// print. The two programs differ only in the test that puts a 0 in an item.
#pragma once

#include <cstdint>

#include "platform.hpp"

// The row and column counters of both loops: globals that each program
// defines.
extern std::int16_t i;
extern std::int16_t j;

// Fills a 5 x 5 matrix row by row, with 0 where is_zero(row, column) holds
// and a random digit from 1 to 9 elsewhere, so only the items that are not
// forced to 0 take a draw; then prints it.
inline void fill_and_print_triangle(bool (*is_zero)(std::int16_t row, std::int16_t column)) {
  std::int16_t mat[5][5];
  for (i = 0; i < 5; i++)
    for (j = 0; j < 5; j++) mat[i][j] = is_zero(i, j) ? 0 : dos::rand() % 9 + 1;
  for (i = 0; i < 5; i++) {
    for (j = 0; j < 5; j++) dos::cout << " " << mat[i][j];
    dos::cout << "\n";
  }
}
