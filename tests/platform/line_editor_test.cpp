#include "line_editor.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "glyphs.hpp"
#include "screen_model.hpp"

namespace dos::detail {

std::ostream& operator<<(std::ostream& out, line_event event) {
  constexpr const char* names[] = {"editing", "finished", "input_ended"};
  return out << names[static_cast<int>(event)];
}

}  // namespace dos::detail

using dos::detail::line_editor;
using dos::detail::line_event;
using dos::detail::pc_glyph;
using dos::detail::pc_key;

namespace {

constexpr int screen_rows = 25;

// What reaches the terminal for the editor's output: the output processing
// sends its line feed as CR LF.
std::string processed(std::string_view output) {
  std::string bytes;
  for (const char byte : output) {
    if (byte == '\n') bytes += '\r';
    bytes += byte;
  }
  return bytes;
}

// The glyphs of PC codes, with the blanks at their end dropped, as the
// screen model gives its rows.
std::string shown(std::string_view codes) {
  std::string glyphs;
  for (const char code : codes) glyphs += pc_glyph(static_cast<unsigned char>(code));
  return glyphs.substr(0, glyphs.find_last_not_of(' ') + 1);
}

struct typed_line {
  std::vector<std::string> rows;
  int row;
  int column;
  std::string line;
  std::vector<line_event> events;  // all but `editing`, in order
};

// An editor on a terminal's screen, `width` columns wide, whose row 0 holds
// a prompt of dots up to the line's start column. After every key it checks
// that the editor's idea of the cursor and of the row before it is the
// screen's, and that the cursor stays in the line's rows.
class edited_screen {
 public:
  edited_screen(int column, int width) : editor_(std::string(column, '.'), width), screen_(width, screen_rows) {
    screen_.feed(std::string(column, '.'));
  }

  void type(const std::vector<pc_key>& keys) {
    for (const auto key : keys) {
      std::string output;
      const auto event = editor_.take(key, output);
      if (event != line_event::editing) events_.push_back(event);
      feed(output);
      SCOPED_TRACE("after the key " + std::to_string(key.code));
      expect_cursor_in_line();
    }
  }

  // The terminal made `width` wide, or continued after a stop at the same
  // width, and the editor told to draw the line afresh.
  void redraw(int width) {
    screen_.resize(width, screen_rows);
    first_row_ = screen_.cursor_row() + 1;
    std::string output;
    editor_.redraw(width, output);
    feed(output);
    SCOPED_TRACE("after the redraw");
    expect_cursor_in_line();
  }

  typed_line typed() const {
    return {screen_.rows(), screen_.cursor_row(), screen_.cursor_column(), editor_.line(), events_};
  }

 private:
  void feed(std::string_view output) {
    screen_.feed(processed(output));
    EXPECT_EQ(screen_.unknown(), "") << testing::PrintToString(std::string(output));
  }

  void expect_cursor_in_line() {
    EXPECT_EQ(editor_.column(), screen_.cursor_column());
    EXPECT_GE(screen_.cursor_row(), first_row_);
    const auto rows = screen_.rows();
    const auto row = static_cast<std::size_t>(screen_.cursor_row());
    EXPECT_EQ(shown(editor_.row_text()), row < rows.size() ? rows[row] : "");
  }

  line_editor editor_;
  terminal_testing::screen_model screen_;
  int first_row_ = 0;
  std::vector<line_event> events_;
};

std::vector<pc_key> ordinary_keys(std::string_view codes) {
  std::vector<pc_key> keys;
  for (const char code : codes) keys.push_back({false, static_cast<unsigned char>(code)});
  return keys;
}

// The screen's rows without the empty ones at the bottom, and the cursor's
// place at the end.
struct screen_after {
  std::vector<std::string> rows;
  int row;
  int column;
};

struct edit_case {
  const char* what;
  int column;
  int width;
  std::string keys;  // ordinary keys, one code each
  screen_after screen;
  std::string line;
  std::vector<line_event> events = {};
};

void expect_typed(const typed_line& typed, const screen_after& screen, const std::string& line) {
  EXPECT_EQ(typed.rows, screen.rows);
  EXPECT_EQ(typed.row, screen.row);
  EXPECT_EQ(typed.column, screen.column);
  EXPECT_EQ(typed.line, line);
}

void expect_edits(const std::vector<edit_case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    edited_screen screen(c.column, c.width);
    screen.type(ordinary_keys(c.keys));
    expect_typed(screen.typed(), c.screen, c.line);
    EXPECT_EQ(screen.typed().events, c.events);
  }
}

const std::string twenty = "abcdefghijklmnopqrst";

}  // namespace

TEST(LineEditor, TypingDrawsTheCharactersAndWrapsAsThePcDid) {
  expect_edits({
      {"a few characters", 2, 10, "abc", {{"..abc"}, 0, 5}, "abc"},
      {"up to the last column", 7, 10, "abc", {{".......abc"}, 1, 0}, "abc"},
      {"past the last column", 7, 10, "abcd", {{".......abc", "d"}, 1, 1}, "abcd"},
      {"over three rows", 5, 10, twenty, {{".....abcde", "fghijklmno", "pqrst"}, 2, 5}, twenty},
      {"from the last column", 9, 10, "ab", {{".........a", "b"}, 1, 1}, "ab"},
      {"one column wide", 0, 1, "ab", {{"a", "b"}, 2, 0}, "ab"},
      {"the PC's codes from 128 up", 0, 10, "\x82t\x82 \xe1\xfb", {{"été ß√"}, 0, 6}, "\x82t\x82 \xe1\xfb"},
  });
}

// Tab stops stand in every eighth column of the screen's row, the row text
// before the line counted.
TEST(LineEditor, ATabIsStoredAndDrawnAsBlanksToTheNextTabStop) {
  expect_edits({
      {"from column 0", 0, 20, "\tx", {{"        x"}, 0, 9}, "\tx"},
      {"from inside a stop's span", 3, 20, "\tx", {{"...     x"}, 0, 9}, "\tx"},
      {"from a tab stop", 8, 20, "\tx", {{"........        x"}, 0, 17}, "\tx"},
      {"two in a row", 0, 20, "a\t\tb", {{"a               b"}, 0, 17}, "a\t\tb"},
      {"up to the edge", 12, 16, "\tx", {{"............", "x"}, 1, 1}, "\tx"},
      {"cut at the edge of a width that is no multiple of 8", 6, 10, "ab\tx", {{"......ab", "x"}, 1, 1},
       "ab\tx"},
      {"in the second row", 5, 10, "abcdefg\tx", {{".....abcde", "fg      x"}, 1, 9}, "abcdefg\tx"},
  });
}

TEST(LineEditor, BackspaceErasesTheLastCharacter) {
  expect_edits({
      {"in a row", 2, 10, "abc\b", {{"..ab"}, 0, 4}, "ab"},
      {"back to the start", 2, 10, "ab\b\b", {{".."}, 0, 2}, ""},
      {"on an empty line", 2, 10, "\b", {{".."}, 0, 2}, ""},
      {"more than were typed", 2, 10, "a\b\b\bb", {{"..b"}, 0, 3}, "b"},
      {"the character in the last column", 7, 10, "abc\b", {{".......ab"}, 0, 9}, "ab"},
      {"across the edge", 7, 10, "abcd\b\b", {{".......ab"}, 0, 9}, "ab"},
      {"across the edge, then typing", 7, 10, "abcd\bx\b\by", {{".......aby"}, 1, 0}, "aby"},
      {"from a start mid-row", 5, 10, "abcdefghijkl\b\b\b", {{".....abcde", "fghi"}, 1, 4}, "abcdefghi"},
      {"a full row", 0, 10, "abcdefghij\b", {{"abcdefghi"}, 0, 9}, "abcdefghi"},
      {"one column wide", 0, 1, "ab\b\bc", {{"c"}, 1, 0}, "c"},
  });
}

TEST(LineEditor, BackspaceTakesBackAWholeTab) {
  expect_edits({
      {"in a row", 3, 20, "ab\t\b", {{"...ab"}, 0, 5}, "ab"},
      {"then typing", 3, 20, "ab\t\bc", {{"...abc"}, 0, 6}, "abc"},
      {"two tabs and the character before them", 0, 20, "a\t\t\b\b\b", {{}, 0, 0}, ""},
      {"a tab up to the edge", 12, 16, "\t\bx", {{"............x"}, 0, 13}, "x"},
      {"a tab in the second row", 5, 10, "abcdefg\tx\b\b", {{".....abcde", "fg"}, 1, 2}, "abcdefg"},
  });
}

TEST(LineEditor, CtrlUErasesTheWholeLine) {
  expect_edits({
      {"in a row", 2, 10, "abc\x15", {{".."}, 0, 2}, ""},
      {"up to the last column", 5, 10, "abcde\x15", {{"....."}, 0, 5}, ""},
      {"across rows", 5, 10, twenty + "\x15", {{"....."}, 0, 5}, ""},
      {"after a backspace across the edge", 5, 10, "abcdef\b\x15", {{"....."}, 0, 5}, ""},
      {"with tabs across the edge", 4, 10, "a\t\tb\x15", {{"...."}, 0, 4}, ""},
      {"then typing again", 2, 10, "abc\x15xy", {{"..xy"}, 0, 4}, "xy"},
      {"on an empty line", 2, 10, "\x15", {{".."}, 0, 2}, ""},
  });
}

// A line that fills its last row leaves the cursor at the start of the next
// one, so Enter leaves an empty row behind it, as on the PC.
TEST(LineEditor, EnterFinishesTheLineOnTheNextRow) {
  const std::vector<line_event> finished = {line_event::finished};
  expect_edits({
      {"carriage return", 2, 10, "ab\r", {{"..ab"}, 1, 0}, "ab", finished},
      {"line feed", 2, 10, "ab\n", {{"..ab"}, 1, 0}, "ab", finished},
      {"on an empty line", 2, 10, "\r", {{".."}, 1, 0}, "", finished},
      {"on a full row", 7, 10, "abc\r", {{".......abc"}, 2, 0}, "abc", finished},
      {"after edits", 2, 10, "abx\bc\r", {{"..abc"}, 1, 0}, "abc", finished},
  });
}

TEST(LineEditor, CtrlDEndsTheInputOnlyOnAnEmptyLine) {
  const std::vector<line_event> ended = {line_event::input_ended};
  expect_edits({
      {"empty line", 2, 10, "\x04", {{".."}, 0, 2}, "", ended},
      {"emptied by backspace", 2, 10, "a\b\x04", {{".."}, 0, 2}, "", ended},
      {"non-empty line", 2, 10, "ab\x04", {{"..ab"}, 0, 4}, "ab"},
  });
}

// The line drawn afresh on the row below the cursor, behind its row text,
// at the screen's width now; the rows drawn before stay as the terminal
// keeps them (here cut or filled up at their ends, as xterm does). Editing
// goes on in the new rows only.
TEST(LineEditor, ARedrawDrawsTheRowTextAndTheLineOnANewRowAtTheNewWidth) {
  const struct {
    const char* what;
    int column;
    int width;
    std::string before;  // the keys typed before the redraw
    int new_width;
    std::string after;  // and after it
    screen_after screen;
    std::string line;
  } cases[] = {
      {"at the same width, after a stop", 2, 10, "abc", 10, "d", {{"..abc", "..abcd"}, 1, 6}, "abcd"},
      {"a line over two rows", 5, 10, "abcdefg", 10, "", {{".....abcde", "fg", ".....abcde", "fg"}, 3, 2},
       "abcdefg"},
      {"on an empty line", 3, 10, "", 10, "x", {{"...", "...x"}, 1, 4}, "x"},
      {"wider", 5, 10, "abcdefg", 20, "h", {{".....abcde", "fg", ".....abcdefgh"}, 2, 13}, "abcdefgh"},
      {"narrower", 5, 20, "abcdefg", 8, "", {{".....abc", ".....abc", "defg"}, 2, 4}, "abcdefg"},
      {"narrower than the row text", 5, 20, "ab", 3, "", {{"...", "...", "..a", "b"}, 3, 1}, "ab"},
      {"tab stops found anew", 0, 10, "abcdefghijk\tx", 20, "",
       {{"abcdefghij", "k       x", "abcdefghijk     x"}, 2, 17}, "abcdefghijk\tx"},
      {"then Backspace over a tab", 0, 10, "abcdefghijk\tx", 20, "\b\b",
       {{"abcdefghij", "k       x", "abcdefghijk"}, 2, 11}, "abcdefghijk"},
      {"then more Backspaces than characters", 5, 10, "abcdefg", 10, std::string(9, '\b') + "x",
       {{".....abcde", "fg", ".....x"}, 2, 6}, "x"},
      {"then Ctrl-U", 5, 10, "abcdefg", 20, "\x15", {{".....abcde", "fg", "....."}, 2, 5}, ""},
      {"narrower, then Ctrl-U", 5, 20, "abcdefg", 8, "\x15", {{".....abc", "....."}, 1, 5}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    edited_screen screen(c.column, c.width);
    screen.type(ordinary_keys(c.before));
    screen.redraw(c.new_width);
    screen.type(ordinary_keys(c.after));
    expect_typed(screen.typed(), c.screen, c.line);
  }
}

TEST(LineEditor, OtherControlCodesAreIgnored) {
  std::string keys = "a";
  for (int code = 0; code < 32; ++code)
    if (std::string_view("\x04\b\t\n\r\x15").find(static_cast<char>(code)) == std::string_view::npos)
      keys += static_cast<char>(code);
  keys += "\x7f" "b";
  expect_edits({{"every other code below 32, and 127", 2, 10, keys, {{"..ab"}, 0, 4}, "ab"}});
}

// Extended keys whose scan codes are also the codes of editing keys included.
TEST(LineEditor, ExtendedKeysAreIgnored) {
  std::vector<pc_key> keys = {{false, 'a'}};
  for (const int scan : {72, 75, 77, 80, 59, 30, 83, 3, 4, 8, 10, 13, 21, 26, 28, int{'b'}})
    keys.push_back({true, static_cast<unsigned char>(scan)});
  edited_screen screen(2, 10);
  screen.type(keys);
  const auto typed = screen.typed();
  EXPECT_EQ(typed.rows, std::vector<std::string>{"..a"});
  EXPECT_EQ(typed.column, 3);
  EXPECT_EQ(typed.line, "a");
  EXPECT_TRUE(typed.events.empty());
}

// A key that redrew the line, or walked the cursor over it, would grow with
// the line: typing (a character, and the line feed of the wrap) and
// Backspace must not.
TEST(LineEditor, TypingAndBackspaceCostTheSameOnALongLine) {
  line_editor editor("...", 80);
  std::string output;
  for (int i = 0; i < 1000; ++i) {
    output.clear();
    editor.take({false, 'x'}, output);
    EXPECT_LE(output.size(), 2U);
  }
  for (int i = 0; i < 1000; ++i) {
    output.clear();
    editor.take({false, 8}, output);
    EXPECT_LE(output.size(), 20U);
  }
  EXPECT_EQ(editor.line(), "");
}

TEST(LineEditor, SizesOutOfRangeAreTakenAtTheNearerEnd) {
  const struct {
    int row_text_length;
    int width;
    int column_after;
  } cases[] = {{12, 10, 1}, {10, 10, 1}, {0, 0, 0}, {5, -1, 0}};
  for (const auto& c : cases) {
    line_editor editor(std::string(c.row_text_length, '.'), c.width);
    std::string output;
    editor.take({false, 'a'}, output);
    editor.take({false, 'b'}, output);
    EXPECT_EQ(editor.column(), c.column_after) << c.row_text_length << " " << c.width;
  }
}
