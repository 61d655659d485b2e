// The line editor of the console on a terminal: keys in, the line and what
// the screen must show out, without touching the terminal itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pc_key.hpp"

namespace dos::detail {

// What a key did: the line goes on, is complete, or the key asks for the end
// of input.
enum class line_event { editing, finished, input_ended };

// One line typed at the cursor; an editor serves one line.
class line_editor {
 public:
  // A line typed from the cursor's `column` on a screen `width` columns wide.
  // column is 0..width; width means the row was just filled and the terminal
  // holds its cursor at the row's end until the next character (terminals
  // defer the wrap). A width below 1 counts as 1 and a column outside
  // 0..width as the nearer end.
  line_editor(int column, int width);

  // Takes one key and appends to `screen` what the terminal must show for it.
  line_event take(pc_key key, std::string& screen);

  // The characters taken so far, as the PC's codes (without the line break).
  const std::string& line() const { return line_; }

  // The cursor's column after everything drawn so far, in the same 0..width
  // sense.
  int column() const { return column_; }

 private:
  struct cell {
    int row;  // counted from the row the line starts on
    int column;
  };

  cell cell_of(std::size_t index) const;
  void draw(std::string_view glyph, std::string& screen);
  void move_to(cell target, std::string& screen);
  void type(unsigned char code, std::string& screen);
  void erase_last(std::string& screen);
  void erase_all(std::string& screen);
  void finish(std::string& screen);

  int width_;
  int start_;
  int row_ = 0;  // the cursor's, from the row the line starts on
  int column_;   // the cursor's; width_ while it is pending at a row's end
  std::string line_;
};

}  // namespace dos::detail
