// The count of one code in a line, shared by the character and blank counts.
#pragma once

#include <cstddef>
#include <cstdint>

// The number of bytes of the NUL-terminated line `s` that are equal to
// `code`, as a 16-bit count that wraps round like every count of these
// programs.
inline std::int16_t count_code(const char* s, char code) {
  std::int16_t c = 0;
  // A line can be longer than a 16-bit index reaches.
  for (std::size_t k = 0; s[k] != '\0'; ++k) {
    if (s[k] == code) ++c;
  }
  return c;
}
