// Tells how many blanks an entered line holds.
#include <cstdint>

#include "code_count.hpp"
#include "platform.hpp"

using namespace dos;

std::int16_t count_space(char* s) { return count_code(s, 32); }

int main() {
  line_buffer st;
  clrscr();
  puts("enter string");
  gets(st);
  const std::int16_t count = count_space(st);
  cout << " tedad faza=" << count;
  return getch();
}
