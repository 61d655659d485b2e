// The console's line editor on a terminal.
//
// Every sequence it sends to the terminal:
//   a glyph or " "   drawn at the cursor, which moves one column right; in the
//                    last column the cursor stays there, pending, and the
//                    terminal wraps to the next row only when the next
//                    character comes
//   CR               to column 0 of the cursor's row (of the same row also
//                    while the cursor is pending)
//   ESC [ A          one row up, in the same column
//   ESC [ n C        n columns right; n is at least 1, since 0 means 1
//   LF               Enter: to column 0 of the next row, as the terminal's
//                    output processing sends it, CR LF
// These VT100 moves are on every terminal. The editor never asks the terminal
// where its cursor is: it finds each character's cell from the column the line
// began at, the width and the character's place in the line, and it keeps the
// cursor's own place, pending state included, as it draws.
#include "line_editor.hpp"

#include <algorithm>

#include "glyphs.hpp"

namespace dos::detail {

namespace {

constexpr unsigned char ctrl_d = 4;
constexpr unsigned char backspace = 8;
constexpr unsigned char ctrl_u = 21;

bool is_stored(unsigned char code) { return code >= 32 && code != 127; }

}  // namespace

line_editor::line_editor(int column, int width)
    : width_(std::max(width, 1)), start_(std::clamp(column, 0, width_)), column_(start_) {}

line_event line_editor::take(pc_key key, std::string& screen) {
  if (key.extended) return line_event::editing;
  switch (key.code) {
    case '\r':
    case '\n': finish(screen); return line_event::finished;
    case ctrl_d: return line_.empty() ? line_event::input_ended : line_event::editing;
    case backspace: erase_last(screen); break;
    case ctrl_u: erase_all(screen); break;
    default:
      if (is_stored(key.code)) type(key.code, screen);
  }
  return line_event::editing;
}

// A start at `width_` puts the first character at column 0 of the next row,
// just as a pending cursor does.
line_editor::cell line_editor::cell_of(std::size_t index) const {
  const auto place = static_cast<long long>(start_) + static_cast<long long>(index);
  return {static_cast<int>(place / width_), static_cast<int>(place % width_)};
}

void line_editor::draw(std::string_view glyph, std::string& screen) {
  if (column_ == width_) {
    ++row_;
    column_ = 0;
  }
  screen += glyph;
  ++column_;
}

// `target` is never below the cursor: the editor only moves back over its line.
void line_editor::move_to(cell target, std::string& screen) {
  for (; row_ > target.row; --row_) screen += "\x1b[A";
  screen += '\r';
  if (target.column > 0) screen += "\x1b[" + std::to_string(target.column) + 'C';
  column_ = target.column;
}

void line_editor::type(unsigned char code, std::string& screen) {
  line_ += static_cast<char>(code);
  draw(pc_glyph(code), screen);
}

void line_editor::erase_last(std::string& screen) {
  if (line_.empty()) return;
  const auto last = cell_of(line_.size() - 1);
  line_.pop_back();
  move_to(last, screen);
  draw(" ", screen);
  move_to(last, screen);
}

void line_editor::erase_all(std::string& screen) {
  if (line_.empty()) return;
  const auto first = cell_of(0);
  move_to(first, screen);
  for (std::size_t i = 0; i < line_.size(); ++i) draw(" ", screen);
  line_.clear();
  move_to(first, screen);
}

void line_editor::finish(std::string& screen) {
  screen += '\n';
  ++row_;
  column_ = 0;
}

}  // namespace dos::detail
