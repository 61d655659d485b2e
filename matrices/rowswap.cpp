// Reads a 3 x 4 matrix and prints it, then again with its first and third
// rows swapped.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

std::int16_t i;
std::int16_t j;
std::int16_t temp;

void change_row(std::int16_t (*mat)[4]) {
  for (i = 0; i < 4; i++) {
    temp = mat[0][i];
    mat[0][i] = mat[2][i];
    mat[2][i] = temp;
  }
  cout << "\n" << "----------------------------" << "\n";
  for (i = 0; i < 3; i++) {
    for (j = 0; j < 4; j++) cout << " " << mat[i][j];
    cout << "\n";
  }
}

int main() {
  std::int16_t matrix[3][4] = {};
  clrscr();
  cout << "enter  item matrix" << "\n";
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++) {
      cout << "enter  item" << "\n";
      cin >> matrix[i][j];
    }
  clrscr();
  for (i = 0; i < 3; i++) {
    for (j = 0; j < 4; j++) cout << " " << matrix[i][j];
    cout << "\n";
  }
  change_row(matrix);
  return getch();
}
