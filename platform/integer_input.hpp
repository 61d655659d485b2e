// The PC library's rule for reading an int from a stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dos::detail {

// True for the characters that stream extraction skips before a number.
bool is_white_space(char c);

struct integer_token {
  std::optional<std::int16_t> value;  // empty when no number could be read
  std::size_t length;                 // characters taken from the text
};

// Reads a number from the start of `text`, which begins after the white
// space: an optional sign, then digits, octal after a leading 0 and
// hexadecimal after a leading 0x or 0X. The digits are gathered in 32 bits,
// wrapping round, and the low 16 bits are the value.
integer_token parse_integer(std::string_view text);

}  // namespace dos::detail
