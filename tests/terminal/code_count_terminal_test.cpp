#include <optional>
#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::program;
using terminal_testing::tmux_terminal;

namespace {

// Starts `name` and types `line` at its prompt "enter string".
void type_line(std::optional<tmux_terminal>& terminal, const char* name, const std::string& line,
               const terminal_testing::shell_options& options = {}) {
  terminal.emplace(std::vector<std::string>{program(name)}, options);
  ASSERT_TRUE(terminal->shows({"enter string"}));
  terminal->type(line + "\r");
}

// charcount's screen once the line hello world is typed: it asks for the key.
const std::vector<std::string> charcount_prompts = {"enter string", "hello world", "enter char"};

// charcount, asking for the key.
class TerminalCharcount : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    ASSERT_NO_FATAL_FAILURE(type_line(terminal_, "charcount", "hello world"));
    ASSERT_TRUE(terminal_->shows(charcount_prompts));
  }

  // The screen with `result_row` below the prompts.
  static std::vector<std::string> rows_with(const std::string& result_row) {
    std::vector<std::string> rows = charcount_prompts;
    rows.push_back(result_row);
    return rows;
  }

  std::optional<tmux_terminal> terminal_;
};

}  // namespace

TEST_F(TerminalCharcount, TheKeyIsEchoedAndItsCountFollowsOnItsRow) {
  ASSERT_TRUE(terminal_->shows_after_each({{"o", rows_with("o tedad character  o=2"), {{22, 3}}}}));
  terminal_->press("z");
  EXPECT_TRUE(terminal_->ended_with('z'));
}

// The echo and the written byte 13 both return to column 1, and "=0"
// overwrites the start of the label.
TEST_F(TerminalCharcount, EnterAsTheKeyCountsNothingAndItsCodeReturnsToColumnOne) {
  ASSERT_TRUE(terminal_->shows_after_each({{"Enter", rows_with("=0edad character"), {{2, 3}}}}));
  terminal_->press("z");
  EXPECT_TRUE(terminal_->ended_with('z'));
}

// The leading 0 is echoed and written as a blank cell; the final key read
// takes the scan code at once.
TEST_F(TerminalCharcount, AnExtendedKeyCountsNothingAndItsScanCodeIsTheLastKey) {
  terminal_->press("Left");
  EXPECT_TRUE(terminal_->shows(rows_with("  tedad character   =0")));
  EXPECT_TRUE(terminal_->ended_with(75));
}

TEST(TerminalSpacecount, TheCountFollowsTheTypedLine) {
  SKIP_WITHOUT_TMUX();
  std::optional<tmux_terminal> terminal;
  ASSERT_NO_FATAL_FAILURE(type_line(terminal, "spacecount", "a b  c"));
  ASSERT_TRUE(terminal->shows({"enter string", "a b  c", " tedad faza=3"}));
  EXPECT_TRUE(terminal->cursor_at(13, 2));
  terminal->press("z");
  EXPECT_TRUE(terminal->ended_with('z'));
}

// A line that fills its row leaves the cursor at the start of the next, as
// on the PC, so Enter leaves an empty row before the count.
TEST(TerminalSpacecount, AFullRowIsFollowedByAnEmptyRow) {
  SKIP_WITHOUT_TMUX();
  for (const int width : {80, 40}) {
    SCOPED_TRACE(std::to_string(width) + " columns");
    std::string line;
    while (static_cast<int>(line.size()) < width) line += "ab c";
    std::optional<tmux_terminal> terminal;
    ASSERT_NO_FATAL_FAILURE(type_line(terminal, "spacecount", line, {.columns = width}));
    const std::string count = " tedad faza=" + std::to_string(width / 4);
    ASSERT_TRUE(terminal->shows({"enter string", line, "", count}));
    EXPECT_TRUE(terminal->cursor_at(static_cast<int>(count.size()), 3));
    terminal->press("z");
    EXPECT_TRUE(terminal->ended_with('z'));
  }
}

// A tab typed in the line is stored, drawn as blanks up to the next tab
// stop, and not counted as a blank.
TEST(TerminalSpacecount, ATypedTabIsKeptAndNotCounted) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("spacecount")});
  ASSERT_TRUE(terminal.shows({"enter string"}));
  terminal.type("a");
  terminal.press("Tab");
  ASSERT_TRUE(terminal.shows({"enter string", "a"}));
  EXPECT_TRUE(terminal.cursor_at(8, 1));
  terminal.type("b c\r");
  ASSERT_TRUE(terminal.shows({"enter string", "a       b c", " tedad faza=1"}));
  terminal.press("z");
  EXPECT_TRUE(terminal.ended_with('z'));
}
