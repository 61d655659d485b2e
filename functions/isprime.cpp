// Tells whether an entered number is prime.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

// 1 when exactly two of the numbers 1 to n divide n, else 0.
std::int16_t avval(std::int16_t n) {
  std::int16_t c = 0;
  for (std::int16_t k : up_to(1, n)) {
    if (n % k == 0) ++c;
  }
  return c == 2 ? 1 : 0;
}

int main() {
  std::int16_t num = 0;
  clrscr();
  cout << "  enter number" << "\n";
  cin >> num;
  if (avval(num) != 0) {
    cout << "  ADAD " << num << "  AVVAL AST" << "\n";
  } else {
    cout << "  ADAD   " << num << " AVVAL  NIST" << "\n";
  }
  return getch();
}
