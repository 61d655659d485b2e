/*
 * Checks the table from PC codes to UTF-8 characters in both directions. pc_glyph gives a
 * character for each of the 256 codes, while high_code_of_glyph finds a code for the upper half,
 * 128 to 255, and nothing for other text.
 */
#include "glyphs.hpp"

#include <set>
#include <string>

#include <gtest/gtest.h>

using dos::detail::high_code_of_glyph;
using dos::detail::pc_glyph;

TEST(Glyphs, ThePcsSymbolsForControlCodesAndHighCodes) {
  const struct {
    unsigned char code;
    const char* glyph;
  } cases[] = {
      {0, " "},     {1, "☺"},    {2, "☻"},     {3, "♥"},      {7, "•"},   {8, "◘"},   {9, "○"},
      {10, "◙"},    {13, "♪"},   {26, "→"},    {27, "←"},     {31, "▼"},  {127, "⌂"}, {128, "Ç"},
      {130, "é"},   {155, "¢"},  {169, "⌐"},   {176, "░"},    {179, "│"}, {201, "╔"}, {219, "█"},
      {224, "α"},   {227, "π"},  {236, "∞"},   {251, "√"},    {254, "■"}, {255, "\u00a0"},
  };
  for (const auto& c : cases) EXPECT_EQ(pc_glyph(c.code), c.glyph) << int{c.code};
}

TEST(Glyphs, PrintableAsciiStandsForItself) {
  for (int code = 32; code < 127; ++code) EXPECT_EQ(pc_glyph(code), std::string(1, static_cast<char>(code)));
}

// One UTF-8 character each, none of them a control character, and all of
// them different apart from the two blanks 0 and 32.
TEST(Glyphs, EveryCodeIsOnePrintableCharacterOfItsOwn) {
  // Code 0 is left out because it shares the blank with 32 and would fail the test for repeats.
  std::set<std::string_view> seen;
  for (int code = 1; code < 256; ++code) {
    const auto glyph = pc_glyph(static_cast<unsigned char>(code));
    const auto lead = static_cast<unsigned char>(glyph.front());
    // The lead byte tells the length of a UTF-8 character: 0xE2 lies below 0xF0, so "☺" must have
    // 3 bytes.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    EXPECT_EQ(glyph.size(), length) << code;
    EXPECT_TRUE(lead >= 0x20 && lead != 0x7F) << code;
    EXPECT_TRUE(seen.insert(glyph).second) << code;
  }
}

TEST(Glyphs, EachHighGlyphLeadsBackToItsCode) {
  for (int code = 128; code < 256; ++code) {
    EXPECT_EQ(high_code_of_glyph(pc_glyph(static_cast<unsigned char>(code))), code) << code;
  }
}

TEST(Glyphs, CharactersOutsideTheUpperHalfHaveNoHighCode) {
  // Characters of the lower half, such as "☺" for code 1, yield nothing either, nor does a
  // character with more text after it.
  for (const std::string_view character : {"a", " ", "☺", "⌂", "←", "€", "中", "😀", "", "é!", "\xc3"}) {
    EXPECT_EQ(high_code_of_glyph(character), std::nullopt) << character;
  }
}
