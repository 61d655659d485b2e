// Prints a whole power of an entered base, worked out by a counted loop.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

long double tavan(std::int16_t p, std::int16_t t) {
  long double f = 1;
  for ([[maybe_unused]] std::int16_t k : up_to(1, t)) f *= p;
  return f;
}

int main() {
  std::int16_t p = 0;
  std::int16_t t = 0;
  clrscr();
  cout << "  enter paye" << "\n";
  cin >> p;
  cout << "  enter tavan" << "\n";
  cin >> t;
  const long double power = tavan(p, t);
  cout << "  paye=" << p << "  tavan=" << t << "  hasel=" << power;
  return getch();
}
