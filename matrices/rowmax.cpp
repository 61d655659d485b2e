// Reads a 5 x 4 matrix, prints it and the largest value of each row.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

// Both functions loop on these globals, so max_item must be called outside main's own loops over
// them.
std::int16_t k;
std::int16_t j;

void max_item(std::int16_t (*m)[4]) {
  for (k = 0; k < 5; k++) {
    // Starts from the row's own first item, not 0, so that -5 -2 -9 -7 gives -2.
    std::int16_t max = m[k][0];
    for (j = 0; j < 4; j++)
      if (m[k][j] > max) max = m[k][j];
    cout << "maximum item in row  " << k << "is" << max << "\n";
  }
}

int main() {
  std::int16_t matrix[5][4] = {};
  clrscr();
  for (k = 0; k < 5; k++)
    for (j = 0; j < 4; j++) {
      cout << "enter item [" << k + 1 << "]" << "[" << j + 1 << "]" << "\n";
      cin >> matrix[k][j];
    }
  for (k = 0; k < 5; k++) {
    for (j = 0; j < 4; j++) cout << " " << matrix[k][j];
    cout << "\n";
  }
  max_item(matrix);
  return getch();
}
