// Prints a random 5 x 5 matrix of digits and the sum of its main diagonal.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

std::int16_t k;
std::int16_t j;

void sum_qotr(std::int16_t (*m)[5]) {
  std::int16_t s = 0;
  for (k = 0; k < 5; k++) s += m[k][k];
  cout << " hasel anasor qotre asli  =" << s << "\n";
}

int main() {
  std::int16_t matrix[5][5];
  clrscr();
  randomize();
  for (k = 0; k < 5; k++)
    for (j = 0; j < 5; j++) matrix[k][j] = rand() % 10;
  for (k = 0; k < 5; k++) {
    for (j = 0; j < 5; j++) cout << " " << matrix[k][j];
    cout << "\n";
  }
  sum_qotr(matrix);
  return getch();
}
