// Lists the divisors of an entered number.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

void maghsom(std::int16_t n) {
  for (std::int16_t k : up_to(1, n)) {
    if (n % k == 0) cout << "  " << k;
  }
}

int main() {
  std::int16_t num = 0;
  clrscr();
  cout << "  enter number" << "\n";
  cin >> num;
  maghsom(num);
  return getch();
}
