// Prints a random 5 x 5 lower triangular matrix: digits on and below the
// main diagonal, zeros above it.
#include <cstdint>

#include "platform.hpp"
#include "triangular_matrix.hpp"

using namespace dos;

std::int16_t i;
std::int16_t j;

void payen_m() {
  fill_and_print_triangle([](std::int16_t row, std::int16_t column) { return column > row; });
}

int main() {
  randomize();
  clrscr();
  payen_m();
  return getch();
}
