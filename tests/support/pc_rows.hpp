// Plain text (printable characters in UTF-8, and line feeds) as the PC's
// screen shows it, for the expected screens and bytes of the terminal tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terminal_testing {

// What a terminal receives for `text` written by a program on a screen
// `columns` wide that wraps as the PC's screen did: CR LF for every line
// feed, and behind every character that fills the last column.
std::string pc_terminal_bytes(std::string_view text, int columns = 80);

// The rows that `text` fills on such a screen, as they read back: without
// the blanks at their ends, nor the empty row that the last row break
// leaves.
std::vector<std::string> pc_rows(std::string_view text, int columns = 80);

}  // namespace terminal_testing
