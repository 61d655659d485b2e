// The console's line editor on a terminal.
//
// Every sequence it sends to the terminal:
//   a glyph or " "   drawn at the cursor, which moves one column right
//   LF               after a glyph or blank drawn in the last column, the
//                    PC's wrap: to column 0 of the next row, scrolling at the
//                    bottom; Enter; and the start of a row on which the line
//                    is drawn afresh. The terminal's output processing sends
//                    it as CR LF, which also ends the terminal's own deferred
//                    wrap, so the cursor never waits at a row's end.
//   CR               to column 0 of the cursor's row
//   ESC [ A          one row up, in the same column
//   ESC [ n C        n columns right; n is at least 1, since 0 means 1
// These VT100 moves are on every terminal. The editor never asks the terminal
// where its cursor is: it finds each character's cell from the row text the
// line began behind, the width and the characters before it, and it keeps
// the cursor's own place as it draws.
#include "line_editor.hpp"

#include <algorithm>
#include <utility>

#include "glyphs.hpp"

namespace dos::detail {

namespace {

constexpr unsigned char ctrl_d = 4;
constexpr unsigned char backspace = 8;
constexpr unsigned char ctrl_u = 21;

bool is_stored(unsigned char code) { return (code >= 32 && code != 127) || code == '\t'; }

}  // namespace

line_editor::line_editor(std::string row_text, int width)
    : width_(static_cast<std::size_t>(std::max(width, 1))), row_text_(std::move(row_text)) {
  if (row_text_.size() >= width_) row_text_.resize(width_ - 1);
  cursor_ = row_text_.size();
}

line_event line_editor::take(pc_key key, std::string& screen) {
  if (key.extended) return line_event::editing;
  switch (key.code) {
    case '\r':
    case '\n': finish(screen); return line_event::finished;
    case ctrl_d: return line_.empty() ? line_event::input_ended : line_event::editing;
    case backspace: erase_last(screen); break;
    case ctrl_u: erase_all(screen); break;
    default:
      if (is_stored(key.code)) {
        line_ += static_cast<char>(key.code);
        draw_character(key.code, screen);
      }
  }
  return line_event::editing;
}

void line_editor::redraw(int width, std::string& screen) {
  width_ = static_cast<std::size_t>(std::max(width, 1));
  screen += '\n';
  cursor_ = 0;
  for (const char code : row_text_) draw(pc_glyph(static_cast<unsigned char>(code)), screen);
  starts_.clear();
  for (const char code : line_) draw_character(static_cast<unsigned char>(code), screen);
}

std::string line_editor::row_text() const {
  std::string text;
  for (place cell = cursor_ - cursor_ % width_; cell < cursor_; ++cell) text += static_cast<char>(code_at(cell));
  return text;
}

void line_editor::draw(std::string_view glyph, std::string& screen) {
  screen += glyph;
  if (++cursor_ % width_ == 0) screen += '\n';
}

// A tab is drawn as blanks up to the next tab stop, or to the row's end.
void line_editor::draw_character(unsigned char code, std::string& screen) {
  starts_.push_back(cursor_);
  if (code != '\t') {
    draw(pc_glyph(code), screen);
    return;
  }
  const place column = cursor_ % width_;
  const auto stop = static_cast<place>(tab_width);
  const place blanks = std::min(stop - column % stop, width_ - column);
  for (place i = 0; i < blanks; ++i) draw(" ", screen);
}

// `target` is never below the cursor: the editor only moves back over its line.
void line_editor::move_to(place target, std::string& screen) {
  for (place row = cursor_ / width_; row > target / width_; --row) screen += "\x1b[A";
  screen += '\r';
  if (target % width_ > 0) screen += "\x1b[" + std::to_string(target % width_) + 'C';
  cursor_ = target;
}

// The code drawn in `cell`, which lies before the cursor: a blank in a tab's
// cells.
unsigned char line_editor::code_at(place cell) const {
  if (cell < row_text_.size()) return static_cast<unsigned char>(row_text_[cell]);
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), cell);
  const auto code = static_cast<unsigned char>(line_[static_cast<std::size_t>(after - starts_.begin()) - 1]);
  return code == '\t' ? ' ' : code;
}

// A tab's cells are blank already: only the cursor goes back over them.
void line_editor::erase_last(std::string& screen) {
  if (line_.empty()) return;
  const place start = starts_.back();
  const bool tab = line_.back() == '\t';
  line_.pop_back();
  starts_.pop_back();
  move_to(start, screen);
  if (tab) return;
  draw(" ", screen);
  move_to(start, screen);
}

void line_editor::erase_all(std::string& screen) {
  if (line_.empty()) return;
  const place first = starts_.front();
  const place end = cursor_;
  move_to(first, screen);
  while (cursor_ < end) draw(" ", screen);
  line_.clear();
  starts_.clear();
  move_to(first, screen);
}

void line_editor::finish(std::string& screen) {
  screen += '\n';
  cursor_ += width_ - cursor_ % width_;
}

}  // namespace dos::detail
