// The line editor of the console on a terminal: keys in, the line and what
// the screen must show out, without touching the terminal itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pc_key.hpp"

namespace dos::detail {

// What a key did: the line goes on, is complete, or the key asks for the end
// of input.
enum class line_event { editing, finished, input_ended };

// One line typed at the cursor; an editor serves one line. The screen wraps
// as the PC's did: a character that fills a row's last column puts the
// cursor at the start of the next row.
class line_editor {
 public:
  // A line typed behind `row_text`, the PC codes that stand on the cursor's
  // row before it (so its length is the cursor's column), on a screen
  // `width` columns wide. A width below 1 counts as 1; a row text as wide as
  // the screen or wider is cut to leave the cursor in the last column.
  line_editor(std::string row_text, int width);

  // Takes one key and appends to `screen` what the terminal must show for it.
  line_event take(pc_key key, std::string& screen);

  // Draws the line afresh at the start of a new row of a screen `width`
  // columns wide: the row text it was begun behind, then the characters
  // taken so far; editing goes on from there. For when the screen may no
  // longer show what the editor drew.
  void redraw(int width, std::string& screen);

  // The characters taken so far, as the PC's codes (without the line break);
  // a tab is the code 9.
  const std::string& line() const { return line_; }

  int width() const { return static_cast<int>(width_); }
  // The cursor's column after everything drawn so far, 0 to width() - 1.
  int column() const { return static_cast<int>(cursor_ % width_); }
  // The PC codes of what stands on the cursor's row before it, in the sense
  // of the constructor's row text.
  std::string row_text() const;

 private:
  // A cell of the screen, counted along its rows from the start of the row
  // that the row text stands on: the row place / width_, the column
  // place % width_.
  using place = std::size_t;

  void draw(std::string_view glyph, std::string& screen);
  void draw_character(unsigned char code, std::string& screen);
  void move_to(place target, std::string& screen);
  unsigned char code_at(place cell) const;
  void erase_last(std::string& screen);
  void erase_all(std::string& screen);
  void finish(std::string& screen);

  std::size_t width_;
  std::string row_text_;
  std::string line_;
  // Where each character of line_ begins; a tab takes the cells up to the
  // next tab stop.
  std::vector<place> starts_;
  place cursor_;
};

}  // namespace dos::detail
