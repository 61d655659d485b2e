// Prints a random 4 x 5 matrix of digits and the sum of each of its rows.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

std::int16_t k;
std::int16_t j;

void sum_item(std::int16_t (*m)[5]) {
  for (k = 0; k < 4; k++) {
    std::int16_t s = 0;
    for (j = 0; j < 5; j++) s += m[k][j];
    cout << " hasel satre  " << k << "=" << s << "\n";
  }
}

// Prints where the cursor stands: the screen is never cleared.
int main() {
  std::int16_t matrix[4][5];
  randomize();
  for (k = 0; k < 4; k++)
    for (j = 0; j < 5; j++) matrix[k][j] = rand() % 10;
  for (k = 0; k < 4; k++) {
    for (j = 0; j < 5; j++) cout << " " << matrix[k][j];
    cout << "\n\n";
  }
  sum_item(matrix);
  return getch();
}
