#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::console_driver;
using terminal_testing::tmux_terminal;

namespace {

const std::string prompt = "enter string";

// `length` characters, no two neighbours alike.
std::string letters(int length) {
  std::string line;
  for (int i = 0; i < length; ++i) line += static_cast<char>('A' + i % 26);
  return line;
}

// 85 characters: a full row and five more.
std::string line_past_the_edge() { return letters(85); }

// The console driver asking for a line, which it writes back once read. The
// screen is read row by row, as the PC's screen shows it.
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

// A window made wider or narrower while a line is read: at the next key the
// line is drawn afresh on a new row at the new width, behind what the row
// held before it, and edited from there; the rows drawn before stay as they
// were. What is read is what the new row shows.
TEST_F(TerminalLineEditor, AfterAResizeTheLineIsDrawnAfreshAndEditedAtTheNewWidth) {
  const std::string sixty = letters(60);
  const std::string typed = "hello";
  const std::string more = letters(38);
  const struct {
    const char* what;
    std::pair<int, int> size_before;
    std::string before;
    std::vector<std::string> rows_before;
    std::pair<int, int> size_after;
    std::string after;  // typed at the new size
    std::string keys;   // then pressed
    std::vector<std::string> rows;
    std::pair<int, int> cursor;
    std::string line;  // read once Enter ends it
  } cases[] = {
      {"wider, then Backspace", {40, 12}, sixty, {prompt, sixty.substr(0, 40), sixty.substr(40)}, {80, 25}, "",
       "BSpace", {prompt, sixty.substr(0, 40), sixty.substr(40), sixty.substr(0, 59)}, {59, 3}, sixty.substr(0, 59)},
      {"wider, then Ctrl-U", {40, 12}, sixty, {prompt, sixty.substr(0, 40), sixty.substr(40)}, {80, 25}, "",
       "C-u", {prompt, sixty.substr(0, 40), sixty.substr(40)}, {0, 3}, ""},
      {"narrower, then past the edge and back", {80, 25}, typed, {prompt, typed}, {40, 12}, more,
       "BSpace BSpace BSpace BSpace BSpace", {prompt, typed, typed + more.substr(0, 33)}, {38, 2},
       typed + more.substr(0, 33)},
      {"narrower, then past the edge and Ctrl-U", {80, 25}, typed, {prompt, typed}, {40, 12}, more, "C-u",
       {prompt, typed}, {0, 2}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    terminal_.emplace(std::vector<std::string>{console_driver(), "line"},
                      terminal_testing::shell_options{.columns = c.size_before.first, .rows = c.size_before.second});
    ASSERT_TRUE(terminal_->shows({prompt}));
    terminal_->type(c.before);
    ASSERT_TRUE(terminal_->shows_rows(c.rows_before));
    ASSERT_TRUE(terminal_->resize(c.size_after.first, c.size_after.second));
    if (!c.after.empty()) terminal_->type(c.after);
    terminal_->press(c.keys);
    ASSERT_TRUE(terminal_->shows_rows(c.rows));
    EXPECT_TRUE(terminal_->cursor_at(c.cursor.first, c.cursor.second));
    terminal_->press("Enter");
    std::vector<std::string> read_back = c.rows;
    if (!c.line.empty()) read_back.push_back(c.line);
    EXPECT_TRUE(terminal_->shows_rows(read_back));
    // An empty line written back leaves the cursor at the start of the row
    // below the one that Enter ended.
    if (c.line.empty()) {
      EXPECT_TRUE(terminal_->cursor_at(0, c.cursor.second + 1));
    }
    // The terminal's settings, its size among them, as they were found.
    ASSERT_TRUE(terminal_->resize(c.size_before.first, c.size_before.second));
    terminal_->press("k");
    EXPECT_TRUE(terminal_->ended_with('k'));
  }
}
