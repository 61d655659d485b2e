#include <optional>
#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::console_driver;
using terminal_testing::tmux_terminal;

namespace {

const std::string prompt = "enter string";

// 85 characters: a full row and five more, no two neighbours alike.
std::string line_past_the_edge() {
  std::string line;
  for (int i = 0; i < 85; ++i) line += static_cast<char>('A' + i % 26);
  return line;
}

// The console driver asking for a line, which it writes back once read. The
// screen is read row by row: the terminal still counts a row that wrapped
// as part of the row below it once the line is taken back onto one row.
class TerminalLineEditor : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    terminal_.emplace(std::vector<std::string>{console_driver(), "line"});
    ASSERT_TRUE(terminal_->shows({prompt}));
  }

  // Ends the line with Enter and expects it drawn as typed and written back.
  void expect_line(const std::string& line) {
    terminal_->press("Enter");
    EXPECT_TRUE(terminal_->shows_rows({prompt, line, line}));
    terminal_->press("k");
    EXPECT_TRUE(terminal_->ended_with('k'));
  }

  std::optional<tmux_terminal> terminal_;
};

}  // namespace

TEST_F(TerminalLineEditor, BackspaceTakesBackCharactersAcrossTheScreensEdge) {
  const std::string line = line_past_the_edge();
  terminal_->type(line);
  ASSERT_TRUE(terminal_->shows_rows({prompt, line.substr(0, 80), line.substr(80)}));
  EXPECT_TRUE(terminal_->cursor_at(5, 2));
  std::string backspaces;
  for (int i = 0; i < 10; ++i) backspaces += "BSpace ";
  terminal_->press(backspaces);
  ASSERT_TRUE(terminal_->shows_rows({prompt, line.substr(0, 75)}));
  EXPECT_TRUE(terminal_->cursor_at(75, 1));
  terminal_->type("xyz");
  expect_line(line.substr(0, 75) + "xyz");
}

TEST_F(TerminalLineEditor, CtrlUTakesBackTheWholeLine) {
  const std::string line = line_past_the_edge();
  terminal_->type(line);
  ASSERT_TRUE(terminal_->shows_rows({prompt, line.substr(0, 80), line.substr(80)}));
  terminal_->press("C-u");
  ASSERT_TRUE(terminal_->shows_rows({prompt}));
  EXPECT_TRUE(terminal_->cursor_at(0, 1));
  terminal_->type("short");
  expect_line("short");
}

// Ctrl-D ends the read on an empty line only: the line read returns
// nothing, and the program goes on to its key read.
TEST_F(TerminalLineEditor, CtrlDOnAnEmptyLineEndsTheRead) {
  terminal_->press("C-d");
  terminal_->press("k");
  EXPECT_TRUE(terminal_->ended_with('k'));
  EXPECT_TRUE(terminal_->shows({prompt}));
}

// Extended keys, control codes, escape sequences without a PC key and
// characters that code page 437 lacks are neither stored nor drawn; Ctrl-D
// in a line that holds characters is one of those control codes.
TEST_F(TerminalLineEditor, KeysThatAreNoCharactersAreIgnored) {
  terminal_->type("a");
  terminal_->press("Left F1 C-Left M-Left C-a C-d Home");
  terminal_->type("b\x1b[2J€c");
  expect_line("abc");
}
