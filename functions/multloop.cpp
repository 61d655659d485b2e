// Prints the factorial of an entered number, worked out by a counted loop.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

long double fact(std::int16_t n) {
  long double f = 1;
  for (std::int16_t k : up_to(1, n)) f *= k;
  return f;
}

int main() {
  std::int16_t num = 0;
  clrscr();
  cout << "  enter number" << "\n";
  cin >> num;
  const long double factorial = fact(num);
  cout << " factorial adad " << num << "=" << factorial;
  return getch();
}
