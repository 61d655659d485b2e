/*
 * Turns text into the bytes of a terminal that wraps at a fixed width, and cuts those bytes into
 * rows without trailing blanks.
 */
#include "pc_rows.hpp"

namespace terminal_testing {

namespace {

constexpr std::string_view row_break = "\r\n";

bool continues_a_character(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

}  // namespace

std::string pc_terminal_bytes(std::string_view text, int columns) {
  std::string bytes;
  int column = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      bytes += row_break;
      column = 0;
      continue;
    }
    bytes += text[i];
    // The column advances at a UTF-8 character's last byte, so a break never splits one.
    if (i + 1 < text.size() && continues_a_character(text[i + 1])) continue;
    // A full row breaks at once, so a line end right after it adds an empty row: "abc\nd" at 3
    // columns gives "abc", "" and "d".
    if (++column == columns) {
      bytes += row_break;
      column = 0;
    }
  }
  return bytes;
}

std::vector<std::string> pc_rows(std::string_view text, int columns) {
  const std::string bytes = pc_terminal_bytes(text, columns);
  std::vector<std::string> rows;
  for (std::size_t start = 0; start < bytes.size();) {
    const auto end = bytes.find(row_break, start);
    const std::string row = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // For a row of blanks find_last_not_of gives npos, and npos + 1 is 0, which leaves an empty
    // row.
    rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    start = end == std::string::npos ? bytes.size() : end + row_break.size();
  }
  return rows;
}

}  // namespace terminal_testing
