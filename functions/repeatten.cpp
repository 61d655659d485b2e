// Writes a name line ten times.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

void fun11() {
  for (std::int16_t k = 1; k <= 10; ++k) cout << "  zelu" << "\n";
}

int main() {
  clrscr();
  fun11();
  return getch();
}
