// goldenseq without the run-time layer: the same recursion and the same
// output, written with stdio, so that the layer's cost can be measured.
#include <cstdio>

[[gnu::noinline]] long double fibo(short n) {
  if (n == 1) return 1;
  if (n <= 0) return 1;
  const long double first = fibo(static_cast<short>(n - 1));
  return first + fibo(static_cast<short>(n - 2));
}

int main() {
  short num = 0;
  std::fputs(" enter number \n", stdout);
  // The blank after the number skips its line break, so the key comes next.
  if (std::scanf("%hd ", &num) != 1) num = 0;
  if (num > 0) {
    std::printf("\n tedad jomalat shoma %d\n1", num);
    // Terms below ten million, which the real format writes in full.
    for (short k = 1; k < num; ++k) std::printf(" %.0f", static_cast<double>(fibo(k)));
  } else {
    std::fputs("  error\n", stdout);
  }
  return std::getchar();
}
