// Fills the entered number of rows and columns of a matrix with random even
// and odd values and zeros in a checkerboard pattern, and prints them.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

const std::int16_t max_size = 20;

std::int16_t matrix[max_size][max_size];
std::int16_t k;
std::int16_t j;

// Even values where the row and the column are both even, odd values where
// both are odd, 0 elsewhere; a 0 takes no draw.
void create(std::int16_t m, std::int16_t n) {
  randomize();
  // The matrix has room for no more; nothing is filled then.
  if (m > max_size || n > max_size) {
    cout << "  error" << "\n";
    return;
  }
  for (k = 0; k < m; k++)
    for (j = 0; j < n; j++)
      if (k % 2 == 0 && j % 2 == 0)
        matrix[k][j] = (rand() % 10 + 9) * 2;
      else if (k % 2 == 1 && j % 2 == 1)
        matrix[k][j] = (rand() % 10 + 9) * 2 + 1;
      else
        matrix[k][j] = 0;
  for (k = 0; k < m; k++) {
    for (j = 0; j < n; j++) cout << " " << matrix[k][j];
    cout << "\n";
  }
}

int main() {
  std::int16_t m = 0;
  std::int16_t n = 0;
  clrscr();
  cout << "enter number of row max  20 " << "\n";
  cin >> m;
  cout << "enter number of colmun max  20 " << "\n";
  cin >> n;
  create(m, n);
  return getch();
}
