// Shows ten random numbers and how many of them are odd and how many even.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

int main() {
  std::int16_t f = 0;
  std::int16_t arr[10];
  randomize();
  for (std::int16_t k = 0; k < 10; ++k) arr[k] = rand() % 100;
  clrscr();
  cout << "\n" << "-------------------------" << "\n";
  for (std::int16_t k = 0; k < 10; ++k) {
    cout << " " << arr[k];
    if (arr[k] % 2 != 0) ++f;
  }
  cout << "\n" << "tedad  fard =" << f;
  cout << "\n" << "tedad  zog=" << 10 - f;
  return getch();
}
