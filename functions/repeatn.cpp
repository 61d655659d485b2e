// Writes a name line as many times as the user asks.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

void fun12(std::int16_t t) {
  for ([[maybe_unused]] std::int16_t k : up_to(1, t)) cout << "  zelu" << "\n";
}

int main() {
  std::int16_t n = 0;
  clrscr();
  cout << "  chand bar " << "\n";
  cin >> n;
  fun12(n);
  return getch();
}
