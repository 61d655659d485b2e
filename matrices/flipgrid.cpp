// Prints a random 3 x 4 matrix of digits from 1 to 9 and below it its
// transpose.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

std::int16_t k;
std::int16_t j;

// The transpose is not stored: each column of the matrix is printed as a line.
void tara(std::int16_t (*mat_tar)[4]) {
  cout << "--------------------" << "\n";
  for (k = 0; k < 4; k++) {
    for (j = 0; j < 3; j++) cout << " " << mat_tar[j][k];
    cout << "\n";
  }
}

int main() {
  std::int16_t mat[3][4];
  clrscr();
  randomize();
  for (k = 0; k < 3; k++)
    for (j = 0; j < 4; j++) mat[k][j] = rand() % 9 + 1;
  for (k = 0; k < 3; k++) {
    for (j = 0; j < 4; j++) cout << " " << mat[k][j];
    cout << "\n";
  }
  tara(mat);
  return getch();
}
