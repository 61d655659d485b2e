// The glyphs of the PC's text screen, its code page 437.
#pragma once

#include <string_view>

namespace dos::detail {

// The UTF-8 text of the character that the PC's screen draws for `code`: the
// printable ASCII characters as themselves, the control codes and 127 as the
// PC's symbols (1 a smiling face, 27 an arrow to the left, 127 a house), the
// codes from 128 up as the code page's letters, lines and blocks, and 0 as a
// blank.
std::string_view pc_glyph(unsigned char code);

}  // namespace dos::detail
