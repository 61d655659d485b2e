// Prints a whole power of an entered base, worked out by a recursion.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

// The products are formed on the way back out, innermost first, in the
// 80-bit format.
long double tavan(std::int16_t p, std::int16_t t) {
  if (t == 1) return p;
  // No factor at all: the empty product, as the counted loop gives.
  if (t < 1) return 1;
  return p * tavan(p, t - 1);
}

int main() {
  std::int16_t p = 0;
  std::int16_t t = 0;
  clrscr();
  cout << "  enter p" << "\n";
  cin >> p;
  cout << "  enter  t" << "\n";
  cin >> t;
  // Rounded to a double once; a power beyond its range becomes inf or -inf.
  const double power = tavan(p, t);
  cout << " p=" << p << "   t=" << t << "   hasel=" << power;
  return getch();
}
