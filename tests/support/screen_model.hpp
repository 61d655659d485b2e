// What an xterm-like terminal shows after the bytes a program sent it: a
// grid of character cells and a cursor, for the tests that look at the
// screen rather than at the bytes. It knows UTF-8 text, BEL, BS, HT, CR, LF,
// ESC D, the CSI sequences that move the cursor (A B C D G H) and the erase
// of the screen (2 J; 3 J, which erases the lines kept above the screen,
// changes nothing here); anything else it notes as unknown. A character
// drawn in the last column holds the wrap back until the next one comes, as
// such terminals do; a line feed goes down in the same column, as it reaches
// a terminal after the output processing (CR LF where a program wrote LF).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terminal_testing {

class screen_model {
 public:
  screen_model(int columns, int rows);

  void feed(std::string_view bytes);
  // The window made `columns` wide and `rows` high: the rows are cut or
  // filled up with blanks at their ends and at the bottom, and the cursor
  // kept within them, as xterm does; tmux would join the rows it wrapped.
  void resize(int columns, int rows);

  // The rows from the top without the blanks at their ends, and without the
  // empty rows at the bottom.
  std::vector<std::string> rows() const;
  // The cursor's column and row from 0; the column is `columns` while a
  // character in the last column holds the wrap back until the next one.
  int cursor_column() const { return wrap_pending_ ? columns_ : column_; }
  int cursor_row() const { return row_; }
  // The sequences and bytes it did not know, as they came.
  const std::string& unknown() const { return unknown_; }

 private:
  void put(std::string glyph);
  void control(char byte);
  void csi(std::string_view parameters, char final);
  void line_feed();
  void erase_display();
  void move_to(int row, int column);
  std::size_t take_sequence(std::string_view bytes);

  int columns_;
  int height_;
  std::vector<std::vector<std::string>> cells_;
  int row_ = 0;
  int column_ = 0;
  bool wrap_pending_ = false;
  std::string unknown_;
};

}  // namespace terminal_testing
