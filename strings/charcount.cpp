// Tells how often a typed character occurs in an entered line.
#include <cstdint>

#include "code_count.hpp"
#include "platform.hpp"

using namespace dos;

std::int16_t count_chr(char* s, char ch) { return count_code(s, ch); }

int main() {
  line_buffer st;
  clrscr();
  puts("enter string");
  gets(st);
  puts("enter char  ");
  const char ch = static_cast<char>(getche());
  const std::int16_t count = count_chr(st, ch);
  cout << " tedad character  " << ch << "=" << count;
  return getch();
}
