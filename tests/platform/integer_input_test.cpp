/*
 * Checks parse_integer, which reads a number at the start of a text and gives its 16-bit value and
 * the count of characters it took, or no value when no digit is found.
 */
#include "integer_input.hpp"

#include <gtest/gtest.h>

using dos::detail::parse_integer;

namespace {

struct read_case {
  const char* text;
  std::int16_t value;
  std::size_t length;
};

template <std::size_t N>
void expect_reads(const read_case (&cases)[N]) {
  for (const auto& c : cases) {
    const auto token = parse_integer(c.text);
    ASSERT_TRUE(token.value) << c.text;
    EXPECT_EQ(*token.value, c.value) << c.text;
    EXPECT_EQ(token.length, c.length) << c.text;
  }
}

}  // namespace

// A number stops at the first character its base lacks: "08" is octal and gives 0 from one
// character, and "0x" without a hexadecimal digit gives just its 0.
TEST(IntegerInput, ReadsSignsAndTheThreeBases) {
  const read_case cases[] = {
      {"5", 5, 1},          {"+7", 7, 2},        {"-0", 0, 2},         {"-32768", -32768, 6},
      {"32767", 32767, 5},  {"012", 10, 3},      {"010", 8, 3},        {"0x1F", 31, 4},
      {"0X0a", 10, 4},      {"-0x10", -16, 5},   {"0", 0, 1},          {"12 34", 12, 2},
      {"7\n", 7, 1},        {"08", 0, 1},        {"0x", 0, 1},         {"0xg", 0, 1},
      {"19abc", 19, 2},     {"0777", 511, 4},
  };
  expect_reads(cases);
}

// 40000 becomes 40000 - 65536 = -25536. 99999999999 leaves 0x4876E7FF in 32 bits, whose low half
// 0xE7FF is -6145.
TEST(IntegerInput, KeepsTheLowSixteenBitsOfThirtyTwo) {
  const read_case cases[] = {
      {"40000", -25536, 5},       {"65536", 0, 5},           {"65537", 1, 5},
      {"65538", 2, 5},            {"65543", 7, 5},           {"70000", 4464, 5},
      {"-40000", 25536, 6},       {"99999999999", -6145, 11}, {"4294967297", 1, 10},
      {"0x12345", 0x2345, 7},
  };
  expect_reads(cases);
}

TEST(IntegerInput, FailsWithoutADigit) {
  for (const char* text : {"", "abc", "-", "+", "- 5", "-\n5", "x12", "."}) {
    EXPECT_FALSE(parse_integer(text).value) << text;
  }
}
