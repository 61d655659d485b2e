// Prints the first terms of the Fibonacci series, each worked out afresh by a recursion.
#include <cstdint>

#include "platform.hpp"

using namespace dos;

// The partial results stay in the 80-bit format all the way up the recursion.
// Never inlined: inlined copies of the recursion let the compiler merge the
// calls that repeat, and a term would no longer cost its full double recursion.
[[gnu::noinline]] long double fibo(std::int16_t n) {
  if (n == 1) return 1;
  if (n <= 0) return 1;
  const long double first = fibo(n - 1);
  return first + fibo(n - 2);
}

int main() {
  std::int16_t num = 0;
  clrscr();
  cout << " enter number " << "\n";
  cin >> num;
  if (num > 0) {
    cout << "\n" << " tedad jomalat shoma " << num << "\n";
    cout << "1";
    for (std::int16_t k = 1; k < num; ++k) cout << " " << static_cast<double>(fibo(k));
  } else {
    cout << "  error" << "\n";
  }
  return getch();
}
