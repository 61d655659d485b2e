// Prints a random 5 x 5 upper triangular matrix: digits on and above the
// main diagonal, zeros below it.
#include <cstdint>

#include "platform.hpp"
#include "triangular_matrix.hpp"

using namespace dos;

std::int16_t i;
std::int16_t j;

void bala_m() {
  fill_and_print_triangle([](std::int16_t row, std::int16_t column) { return row > column; });
}

int main() {
  randomize();
  clrscr();
  bala_m();
  return getch();
}
