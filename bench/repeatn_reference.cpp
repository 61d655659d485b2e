// repeatn without the run-time layer: the same lines, each written with
// one fwrite, so that the layer's cost can be measured.
#include <cstdio>

int main() {
  static const char line[] = "  zelu\n";
  short n = 0;
  std::fputs("  chand bar \n", stdout);
  // The blank after the number skips its line break, so the key comes next.
  if (std::scanf("%hd ", &n) != 1) n = 0;
  for (int k = 1; k <= n; ++k) std::fwrite(line, 1, sizeof line - 1, stdout);
  return std::getchar();
}
