#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::program;
using terminal_testing::tmux_terminal;

namespace {

// A line typed to lowline or upline, and the line that it shows converted.
struct conversion {
  const char* program;
  std::string typed;
  std::string converted;
};

// A line as the screen shows it: each tab as blanks up to the next column
// that is a multiple of 8.
std::string drawn(const std::string& line) {
  std::string row;
  for (const char c : line) {
    if (c != '\t') {
      row += c;
      continue;
    }
    do {
      row += ' ';
    } while (row.size() % 8 != 0);
  }
  return row;
}

// The rows of a screen as it reads back: the lines drawn, without the empty
// rows at its end.
std::vector<std::string> read_back(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const auto& line : lines) rows.push_back(drawn(line));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// The line is typed below the prompt through the platform's line editor;
// then the screen is cleared, the prompt and the typed line joining the
// earlier output among the lines cleared off it, and shows the line as typed
// in row 1 and converted in row 2, the cursor at the start of row 3.
void expect_conversion(const conversion& c) {
  SCOPED_TRACE(c.program);
  tmux_terminal terminal({program(c.program)});
  ASSERT_TRUE(terminal.shows({"enter string"}));
  terminal.type(c.typed + "\r");
  EXPECT_TRUE(terminal.shows(read_back({c.typed, c.converted})));
  EXPECT_TRUE(terminal.cursor_at(0, 2));
  EXPECT_TRUE(terminal.history_shows(read_back({"earlier output", "enter string", c.typed})));
  terminal.press("k");
  EXPECT_TRUE(terminal.ended_with('k'));
}

}  // namespace

TEST(TerminalCaseLine, TheTypedLineIsClearedAwayAndShownAsTypedAndConverted) {
  SKIP_WITHOUT_TMUX();
  for (const auto& c : {conversion{"lowline", "Hello World 42", "hello world 42"},
                        conversion{"upline", "Hello World 42", "HELLO WORLD 42"}}) {
    expect_conversion(c);
  }
}

// A typed é is stored as its code page 437 code, which no conversion
// changes, and is drawn as é again when the line is written back.
TEST(TerminalCaseLine, ATypedAccentedLetterIsStoredAndShownAsItself) {
  SKIP_WITHOUT_TMUX();
  for (const auto& c : {conversion{"lowline", "Café", "café"}, conversion{"upline", "Café", "CAFé"}}) {
    expect_conversion(c);
  }
}

// A typed tab is stored as the code 9, which no conversion changes: drawn
// as blanks to the next tab stop as it is typed, and written back as the
// byte 9, which moves the cursor to that stop.
TEST(TerminalCaseLine, ATypedTabIsStoredAndWrittenBackAsATab) {
  SKIP_WITHOUT_TMUX();
  for (const auto& c : {conversion{"lowline", "Ab\tC d", "ab\tc d"}, conversion{"upline", "Ab\tC d", "AB\tC D"}}) {
    expect_conversion(c);
  }
}

TEST(TerminalCaseLine, EnterAloneLeavesTwoEmptyRows) {
  SKIP_WITHOUT_TMUX();
  for (const char* name : {"lowline", "upline"}) expect_conversion({name, "", ""});
}

// With the output sent to a file, the typed line is still drawn on the
// terminal, where the keys come from, and the file holds only what the
// program writes; clrscr writes nothing to a file.
TEST(TerminalCaseLineToFile, TheTypedLineIsDrawnOnTheTerminal) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("lowline")}, {.output_to_file = true});
  terminal.type("Hello\r");
  EXPECT_TRUE(terminal.shows({"earlier output", "Hello"}));
  EXPECT_TRUE(terminal.cursor_at(0, 2));
  terminal.press("k");
  EXPECT_TRUE(terminal.ended_with('k'));
  EXPECT_EQ(terminal.output_file(), "enter string\nHello\nhello\n");
}
