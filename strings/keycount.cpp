// Counts the keys typed before a full stop.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

std::int16_t counter() {
  std::int16_t c = 0;
  while (getche() != 46 && !input_ended()) ++c;
  return c;
}

int main() {
  clrscr();
  // The keys' echo comes first, so the count is taken before the label goes out.
  const std::int16_t count = counter();
  cout << "  tedad character=" << count;
  return getch();
}
