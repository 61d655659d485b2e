// Shows ten random digits and tells whether, and how often, an entered number is among them.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

std::int16_t mat[10];

std::int16_t search(std::int16_t n) {
  std::int16_t c = 0;
  for (std::int16_t k = 0; k < 10; ++k) {
    if (mat[k] == n) ++c;
  }
  return c;
}

int main() {
  std::int16_t adad = 0;
  clrscr();
  randomize();
  for (std::int16_t k = 0; k < 10; ++k) mat[k] = rand() % 10;
  for (std::int16_t k = 0; k < 10; ++k) cout << " " << mat[k];
  cout << "enter adad" << "\n";
  cin >> adad;
  if (search(adad) != 0) {
    cout << "pyda shod  , tekrar =" << search(adad);
  } else {
    cout << "pyda NA SHOD" << "\n";
  }
  return getch();
}
