// Reads ten numbers and five more, and tells whether the five stand among the ten, one after another.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

int main() {
  std::int16_t mat[10] = {};
  std::int16_t sub[5] = {};
  std::int16_t flag = 0;
  std::int16_t index = 0;
  clrscr();
  for (std::int16_t k = 0; k < 10; ++k) {
    cout << "enter " << "\n";
    cin >> mat[k];
  }
  cout << "\n" << " enter    sub  item" << "\n";
  for (std::int16_t k = 0; k < 5; ++k) {
    cout << "enter " << "\n";
    cin >> sub[k];
  }
  cout << "\n" << "-------------------";
  for (std::int16_t k = 0; k < 10; ++k) cout << " " << mat[k];
  cout << "\n" << "-------------------";
  for (std::int16_t k = 0; k < 5; ++k) cout << " " << sub[k];
  cout << "\n" << "-------------------";
  // The six start positions at which all five items fit into the ten.
  for (std::int16_t k = 0; k < 6; ++k) {
    index = k;
    flag = 0;
    for (std::int16_t j = 0; j < 5; ++j) {
      if (sub[j] != mat[index]) flag = 1;
      ++index;
    }
    if (flag == 0) {
      cout << "sub   find in mat" << "\n";
      exit(0);
    }
  }
  cout << "sub not found in mat" << "\n";
  return getch();
}
