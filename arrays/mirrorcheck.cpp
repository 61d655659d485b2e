// Reads up to a hundred numbers and tells whether the list reads the same from both ends.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

int main() {
  constexpr std::int16_t most_items = 100;
  std::int16_t matrix[most_items] = {};
  std::int16_t num = 0;
  std::int16_t flag = 0;
  clrscr();
  cout << "enter max   maximum 100" << "\n";
  cin >> num;
  if (num > most_items) {
    // More items than the array holds: refused before any is read.
    cout << "  error" << "\n";
    return getch();
  }
  for (std::int16_t k = 0; k < num; ++k) {
    cout << "enter item [" << k + 1 << "]" << "\n";
    cin >> matrix[k];
  }
  cout << "\n" << "-------- your input matrix is" << "\n";
  for (std::int16_t k = 0; k < num; ++k) cout << " " << matrix[k];
  cout << "\n";
  for (std::int16_t k = 0; k < num; ++k) {
    if (matrix[k] != matrix[num - 1 - k]) flag = 1;
  }
  if (flag == 1) {
    cout << "NA  MOTAGHAREN" << "\n";
  } else {
    cout << " MOTAGHAREN AST" << "\n";
  }
  return getch();
}
