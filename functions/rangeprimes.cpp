// Lists the primes between two entered numbers and counts the numbers tried.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

void av_b(std::int16_t n, std::int16_t m) {
  std::int16_t c = 0;
  std::int16_t counter = 0;
  // The two numbers may come in either order: 10 and 1 give min 1 and max 10.
  const std::int16_t max = n > m ? n : m;
  const std::int16_t min = n > m ? m : n;
  for (std::int16_t k : up_to(min, max)) {
    // Counts the divisors of k: 7 has 1 and 7, so c is 2 and it is printed; 9 has three and is
    // passed over.
    for (std::int16_t j : up_to(1, k)) {
      if (k % j == 0) ++c;
    }
    delay(20);
    if (c == 2) cout << " " << k;
    ++counter;
    c = 0;
  }
  cout << "  tedad kol=" << counter;
}

int main() {
  std::int16_t num1 = 0;
  std::int16_t num2 = 0;
  clrscr();
  cout << "  enter num1" << "\n";
  cin >> num1;
  cout << "  enter num2" << "\n";
  cin >> num2;
  av_b(num1, num2);
  return getch();
}
