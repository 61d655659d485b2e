#include "line_editor.hpp"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace dos::detail {

std::ostream& operator<<(std::ostream& out, line_event event) {
  constexpr const char* names[] = {"editing", "finished", "input_ended"};
  return out << names[static_cast<int>(event)];
}

}  // namespace dos::detail

using dos::detail::line_editor;
using dos::detail::line_event;
using dos::detail::pc_key;

namespace {

// A terminal screen that carries out the editor's output: glyphs and blanks
// drawn at the cursor with the wrap deferred at the last column, CR, LF,
// ESC [ A and ESC [ n C. Anything else, and any move off the line's rows or
// past the right edge, fails the test. Row 0 holds a prompt of dots up to the
// line's start column; rows grow downwards as the cursor reaches them.
class screen_model {
 public:
  screen_model(int column, int width)
      : width_(width), column_(column == width ? width - 1 : column), pending_(column == width) {
    cells_.assign(1, std::vector<std::string>(width, " "));
    for (int i = 0; i < column; ++i) cells_[0][i] = ".";
  }

  void run(std::string_view output) {
    while (!output.empty()) {
      const auto taken = step(output);
      if (taken == 0) {
        ADD_FAILURE() << "unexpected output " << testing::PrintToString(std::string(output)) << " at row " << row_
                      << ", column " << column_;
        return;
      }
      output.remove_prefix(taken);
    }
  }

  // Each row's cells, without the blanks at its end.
  std::vector<std::string> rows() const {
    std::vector<std::string> rows;
    for (const auto& cells : cells_) {
      std::string row;
      for (const auto& cell : cells) row += cell;
      rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    }
    return rows;
  }

  int row() const { return row_; }
  int column() const { return pending_ ? width_ : column_; }

 private:
  // The bytes that the next command or glyph of `output` takes; 0 when it is
  // not one the model knows or cannot be carried out.
  std::size_t step(std::string_view output) {
    if (output.starts_with('\r')) {
      move(row_, 0);
      return 1;
    }
    if (output.starts_with('\n')) {
      // The terminal's output processing sends the line feed as CR LF.
      move(row_ + 1, 0);
      return 1;
    }
    if (output.starts_with("\x1b[A")) return up() ? 3 : 0;
    if (output.starts_with("\x1b[")) return move_right(output);
    const auto length = glyph_length(output);
    if (length > 0) draw(output.substr(0, length));
    return length;
  }

  bool up() {
    if (row_ == 0) return false;
    move(row_ - 1, column_);
    return true;
  }

  // ESC [ n C with n from 1 up, written without leading zeros.
  std::size_t move_right(std::string_view output) {
    const auto end = output.find_first_not_of("0123456789", 2);
    if (end == std::string_view::npos || end == 2 || output[2] == '0' || output[end] != 'C') return 0;
    const int columns = std::stoi(std::string(output.substr(2, end - 2)));
    if (pending_ || column_ + columns >= width_) return 0;
    move(row_, column_ + columns);
    return end + 1;
  }

  void move(int row, int column) {
    row_ = row;
    column_ = column;
    pending_ = false;
    if (row_ == static_cast<int>(cells_.size())) cells_.emplace_back(width_, " ");
  }

  void draw(std::string_view glyph) {
    if (pending_) move(row_ + 1, 0);
    cells_[row_][column_] = glyph;
    if (column_ == width_ - 1) pending_ = true;
    else ++column_;
  }

  // The length of the printable UTF-8 character that starts `output`, 0 for a
  // control byte or a broken sequence.
  static std::size_t glyph_length(std::string_view output) {
    const auto lead = static_cast<unsigned char>(output.front());
    if (lead < 0x20 || lead == 0x7f) return 0;
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    if (lead < 0xc2 || lead > 0xf4 || output.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(output[i]) & 0xc0) != 0x80) return 0;
    return length;
  }

  int width_;
  int row_ = 0;
  int column_;
  bool pending_;
  std::vector<std::vector<std::string>> cells_;
};

struct typed_line {
  std::vector<std::string> rows;
  int row;
  int column;
  std::string line;
  std::vector<line_event> events;  // all but `editing`, in order
};

// Feeds `keys` to an editor on the screen model, checking after every key that
// the editor's idea of the cursor's column is the screen's.
typed_line type_keys(int column, int width, const std::vector<pc_key>& keys) {
  line_editor editor(column, width);
  screen_model screen(column, width);
  std::vector<line_event> events;
  for (const auto key : keys) {
    std::string output;
    const auto event = editor.take(key, output);
    if (event != line_event::editing) events.push_back(event);
    screen.run(output);
    EXPECT_EQ(editor.column(), screen.column()) << "after the key " << int{key.code};
  }
  return {screen.rows(), screen.row(), screen.column(), editor.line(), events};
}

std::vector<pc_key> ordinary_keys(std::string_view codes) {
  std::vector<pc_key> keys;
  for (const char code : codes) keys.push_back({false, static_cast<unsigned char>(code)});
  return keys;
}

struct edit_case {
  const char* what;
  int column;
  int width;
  std::string keys;  // ordinary keys, one code each
  std::vector<std::string> rows;
  int row;  // the cursor's at the end
  int column_after;
  std::string line;
  std::vector<line_event> events = {};
};

void expect_edits(const std::vector<edit_case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto typed = type_keys(c.column, c.width, ordinary_keys(c.keys));
    EXPECT_EQ(typed.rows, c.rows);
    EXPECT_EQ(typed.row, c.row);
    EXPECT_EQ(typed.column, c.column_after);
    EXPECT_EQ(typed.line, c.line);
    EXPECT_EQ(typed.events, c.events);
  }
}

const std::string twenty = "abcdefghijklmnopqrst";

}  // namespace

TEST(LineEditor, TypingDrawsTheCharactersAndWrapsAtTheEdge) {
  expect_edits({
      {"a few characters", 2, 10, "abc", {"..abc"}, 0, 5, "abc"},
      {"up to the last column", 7, 10, "abc", {".......abc"}, 0, 10, "abc"},
      {"past the last column", 7, 10, "abcd", {".......abc", "d"}, 1, 1, "abcd"},
      {"over three rows", 5, 10, twenty, {".....abcde", "fghijklmno", "pqrst"}, 2, 5, twenty},
      {"from a pending start", 10, 10, "ab", {"..........", "ab"}, 1, 2, "ab"},
      {"one column wide", 0, 1, "ab", {"a", "b"}, 1, 1, "ab"},
      {"the PC's codes from 128 up", 0, 10, "\x82t\x82 \xe1\xfb", {"été ß√"}, 0, 6, "\x82t\x82 \xe1\xfb"},
  });
}

TEST(LineEditor, BackspaceErasesTheLastCharacter) {
  expect_edits({
      {"in a row", 2, 10, "abc\b", {"..ab"}, 0, 4, "ab"},
      {"back to the start", 2, 10, "ab\b\b", {".."}, 0, 2, ""},
      {"on an empty line", 2, 10, "\b", {".."}, 0, 2, ""},
      {"more than were typed", 2, 10, "a\b\b\bb", {"..b"}, 0, 3, "b"},
      {"the character in the last column", 7, 10, "abc\b", {".......ab"}, 0, 9, "ab"},
      {"across the edge", 7, 10, "abcd\b\b", {".......ab", ""}, 0, 9, "ab"},
      {"across the edge, then typing", 7, 10, "abcd\bx\b\by", {".......aby", ""}, 0, 10, "aby"},
      {"from a start mid-row", 5, 10, "abcdefghijkl\b\b\b", {".....abcde", "fghi"}, 1, 4, "abcdefghi"},
      {"from a pending start", 10, 10, "ab\b\b", {"..........", ""}, 1, 0, ""},
      {"from a pending start, then typing", 10, 10, "a\bb", {"..........", "b"}, 1, 1, "b"},
      {"one column wide", 0, 1, "ab\b\bc", {"c", ""}, 0, 1, "c"},
  });
}

TEST(LineEditor, CtrlUErasesTheWholeLine) {
  expect_edits({
      {"in a row", 2, 10, "abc\x15", {".."}, 0, 2, ""},
      {"up to the last column", 5, 10, "abcde\x15", {"....."}, 0, 5, ""},
      {"across rows", 5, 10, twenty + "\x15", {".....", "", ""}, 0, 5, ""},
      {"after a backspace across the edge", 5, 10, "abcdef\b\x15", {".....", ""}, 0, 5, ""},
      {"from a pending start", 10, 10, "abc\x15", {"..........", ""}, 1, 0, ""},
      {"then typing again", 2, 10, "abc\x15xy", {"..xy"}, 0, 4, "xy"},
      {"on an empty line", 2, 10, "\x15", {".."}, 0, 2, ""},
  });
}

TEST(LineEditor, EnterFinishesTheLineOnTheNextRow) {
  const std::vector<line_event> finished = {line_event::finished};
  expect_edits({
      {"carriage return", 2, 10, "ab\r", {"..ab", ""}, 1, 0, "ab", finished},
      {"line feed", 2, 10, "ab\n", {"..ab", ""}, 1, 0, "ab", finished},
      {"on an empty line", 2, 10, "\r", {"..", ""}, 1, 0, "", finished},
      {"with the cursor pending", 7, 10, "abc\r", {".......abc", ""}, 1, 0, "abc", finished},
      {"after edits", 2, 10, "abx\bc\r", {"..abc", ""}, 1, 0, "abc", finished},
  });
}

TEST(LineEditor, CtrlDEndsTheInputOnlyOnAnEmptyLine) {
  const std::vector<line_event> ended = {line_event::input_ended};
  expect_edits({
      {"empty line", 2, 10, "\x04", {".."}, 0, 2, "", ended},
      {"emptied by backspace", 2, 10, "a\b\x04", {".."}, 0, 2, "", ended},
      {"non-empty line", 2, 10, "ab\x04", {"..ab"}, 0, 4, "ab"},
  });
}

TEST(LineEditor, OtherControlCodesAreIgnored) {
  std::string keys = "a";
  for (int code = 0; code < 32; ++code)
    if (std::string_view("\x04\b\n\r\x15").find(static_cast<char>(code)) == std::string_view::npos)
      keys += static_cast<char>(code);
  keys += "\x7f" "b";
  expect_edits({{"every other code below 32, and 127", 2, 10, keys, {"..ab"}, 0, 4, "ab"}});
}

// Extended keys whose scan codes are also the codes of editing keys included.
TEST(LineEditor, ExtendedKeysAreIgnored) {
  std::vector<pc_key> keys = {{false, 'a'}};
  for (const int scan : {72, 75, 77, 80, 59, 30, 83, 3, 4, 8, 10, 13, 21, 26, 28, int{'b'}})
    keys.push_back({true, static_cast<unsigned char>(scan)});
  const auto typed = type_keys(2, 10, keys);
  EXPECT_EQ(typed.rows, std::vector<std::string>{"..a"});
  EXPECT_EQ(typed.column, 3);
  EXPECT_EQ(typed.line, "a");
  EXPECT_TRUE(typed.events.empty());
}

// A key that redrew the line, or walked the cursor over it, would grow with
// the line: typing and Backspace must not.
TEST(LineEditor, TypingAndBackspaceCostTheSameOnALongLine) {
  line_editor editor(3, 80);
  std::string output;
  for (int i = 0; i < 1000; ++i) {
    output.clear();
    editor.take({false, 'x'}, output);
    EXPECT_LE(output.size(), 1U);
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
    int column;
    int width;
    int column_after;
  } cases[] = {{-3, 10, 2}, {12, 10, 2}, {0, 0, 1}, {5, -1, 1}};
  for (const auto& c : cases) {
    line_editor editor(c.column, c.width);
    std::string output;
    editor.take({false, 'a'}, output);
    editor.take({false, 'b'}, output);
    EXPECT_EQ(editor.column(), c.column_after) << c.column << " " << c.width;
  }
}
