// The glyphs of the PC's text screen, its code page 437.
#pragma once

#include <optional>
#include <string_view>

namespace dos::detail {

// The PC's screen has a tab stop in every eighth column, counted from 0.
constexpr int tab_width = 8;

// The UTF-8 text of the character that the PC's screen draws for `code`: the
// printable ASCII characters as themselves, the control codes and 127 as the
// PC's symbols (1 a smiling face, 27 an arrow to the left, 127 a house), the
// codes from 128 up as the code page's letters, lines and blocks, and 0 as a
// blank.
std::string_view pc_glyph(unsigned char code);

// The code from 128 to 255 whose glyph is `character`, the UTF-8 text of one
// character (é 130, ─ 196, U+00A0 255); nothing for a character that the
// upper half of the code page lacks, ASCII and the control codes' symbols
// among them.
std::optional<unsigned char> high_code_of_glyph(std::string_view character);

}  // namespace dos::detail
