/*
 * Turns the number at the start of a text into a 16-bit value and reports how many characters it
 * took. One position moves past the sign, any hexadecimal prefix and the digits, and becomes that
 * length, by which the console advances in its line.
 */
#include "integer_input.hpp"

namespace dos::detail {

namespace {

// The value of digit `c` in `base`, or -1 when it is no digit of that base.
int digit_value(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

}  // namespace

bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

integer_token parse_integer(std::string_view text) {
  std::size_t position = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++position;

  // Past the end this yields NUL, a digit in no base, so look-ahead and the digit loop need no
  // bounds checks.
  const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  // A lone sign counts as nothing taken.
  if (digit_value(at(position), 10) < 0) return {std::nullopt, 0};

  int base = 10;
  if (at(position) == '0') {
    base = 8;
    const char marker = at(position + 1);
    // Without a hexadecimal digit after it, the x stays unread: "0xg" gives 0 with length 1.
    if ((marker == 'x' || marker == 'X') && digit_value(at(position + 2), 16) >= 0) {
      base = 16;
      position += 2;
    }
  }

  std::uint32_t gathered = 0;
  for (int digit; (digit = digit_value(at(position), base)) >= 0; ++position) {
    gathered = gathered * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  // Unsigned negation wraps, so "-1" ends as -1; "40000" becomes -25536.
  if (negative) gathered = 0u - gathered;
  return {static_cast<std::int16_t>(static_cast<std::uint16_t>(gathered)), position};
}

}  // namespace dos::detail
