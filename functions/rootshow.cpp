// Prints the square root of an entered number.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

float fun22(std::int16_t t) { return static_cast<float>(sqrt(t)); }

int main() {
  std::int16_t num = 0;
  clrscr();
  cout << "  enter number" << ":\n";
  cin >> num;
  const float result = fun22(num);
  cout << "jazare adad " << num << "=" << result;
  return getch();
}
