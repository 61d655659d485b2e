// Prints the factorial of an entered number, worked out by a recursion.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

// Only the low 32 bits of each product are kept, so from 13 on the factorial
// wraps round. 0 and below have no factor at all: the empty product, 1.
std::int32_t fact(std::int16_t n) {
  if (n <= 1) return 1;
  return static_cast<std::int32_t>(std::int64_t{n} * fact(n - 1));
}

int main() {
  std::int16_t num = 0;
  clrscr();
  cout << "enter number";
  cin >> num;
  const std::int32_t factorial = fact(num);
  cout << " factorial  adad " << num << "=" << factorial;
  return getch();
}
