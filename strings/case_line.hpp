// The case-conversion programs, which differ in nothing but their case
// function: the dialogue around that function and the conversion it makes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.hpp"

// Reads a line and shows it on a cleared screen, first as typed and then
// through `case_function`, which converts and writes it; then waits for a key
// and returns its code.
inline int show_line_in_case(void (*case_function)(char* s)) {
  dos::line_buffer str;
  dos::clrscr();
  dos::puts("enter string");
  dos::gets(str);
  dos::clrscr();
  dos::puts(str);
  case_function(str);
  return dos::getch();
}

// Adds `amount` to every byte of the NUL-terminated line `s` that lies, as a
// signed char, from `lowest` to `highest`. The bytes 128 to 255 are negative
// as signed chars, so they lie below every range of letters and never change.
inline void shift_range(char* s, char lowest, char highest, std::int16_t amount) {
  // A line can be longer than a 16-bit index reaches.
  for (std::size_t k = 0; s[k] != '\0'; ++k) {
    if (s[k] >= lowest && s[k] <= highest) s[k] = static_cast<char>(s[k] + amount);
  }
}
