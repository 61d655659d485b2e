// The console's output on a terminal.
//
// Every escape sequence this layer sends to a terminal:
//   the terminfo string "clear"   clrscr: clears the screen and puts the cursor
//                                 at the top left
//   ESC [ H  ESC [ 2 J            the same where TERM is unset or names a
//                                 terminal that terminfo does not know: cursor
//                                 to row 1, column 1, then erase the screen
//   ESC D                         getche's echo of the code 10 (index): one
//                                 row down in the same column, scrolling the
//                                 screen up at the bottom
//   ESC [ A, ESC [ n C            the line editor's moves (line_editor.cpp)
// Besides these, only the control bytes BEL (7), BS (8), HT (9), LF (10) and
// CR (13) go out as themselves, and only where a program writes them: every
// other byte below 32, 127 and every byte from 128 up is sent as the UTF-8
// text of the PC's glyph for it, and so are 9 and 10 in getche's echo. So
// nothing that a program writes, not even a line its user typed, can act on
// the terminal.
//
// The PC's screen wraps as soon as a character fills the last column, where
// a terminal holds the cursor in that column until the next character comes.
// So a LF follows every character drawn in the last column, and a HT whose
// tab stop lies at or past the edge: the terminal's output processing sends
// it as CR LF, which puts the cursor at the start of the next row, scrolling
// at the bottom, as on the PC. The terminal's own deferred wrap never comes
// into play.
#include <sys/ioctl.h>

#include <algorithm>
#include <utility>

#include "glyphs.hpp"
#include "terminal_screen.hpp"

namespace dos::detail {

namespace {

constexpr std::string_view ansi_clear = "\x1b[H\x1b[2J";
constexpr std::string_view index_down = "\x1b" "D";
constexpr int usual_width = 80;

// The control codes that act on the PC's screen when a program writes them.
constexpr std::string_view acting_codes = "\a\b\t\n\r";

bool acts_when_written(unsigned char code) {
  return acting_codes.find(static_cast<char>(code)) != std::string_view::npos;
}

// The terminal's own clear, the ANSI one where terminfo does not know the
// terminal, and nothing where terminfo knows it and it cannot clear.
std::string clear_sequence(const std::optional<terminfo_entry>& terminal) {
  if (!terminal) return std::string(ansi_clear);
  return std::string(terminal->string("clear").value_or(""));
}

}  // namespace

terminal_screen::terminal_screen(int fd, std::string clear_sequence)
    : fd_(fd), clear_sequence_(std::move(clear_sequence)) {}

void terminal_screen::write(std::string_view text) {
  const int columns = width();
  fit(columns);
  std::string screen_text;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (acts_when_written(code)) {
      act(code, columns, screen_text);
    } else {
      put(code, columns, screen_text);
    }
  }
  write_all(fd_, screen_text);
}

// getche's echo acts for 7, 8 and 13, goes one row down for 10 and draws
// every other code, the tab included.
void terminal_screen::echo(unsigned char code) {
  const int columns = width();
  fit(columns);
  std::string screen_text;
  if (code == '\n') {
    screen_text = index_down;
    start_row(column_);
  } else if (code != '\t' && acts_when_written(code)) {
    act(code, columns, screen_text);
  } else {
    put(code, columns, screen_text);
  }
  write_all(fd_, screen_text);
}

void terminal_screen::clear_screen() {
  write_all(fd_, clear_sequence_);
  start_row(0);
}

int terminal_screen::width() const {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return usual_width;
  return size.ws_col;
}

std::string terminal_screen::row_text() const {
  std::string text = row_.substr(0, static_cast<std::size_t>(column_));
  text.resize(static_cast<std::size_t>(column_), ' ');
  return text;
}

void terminal_screen::draw(std::string_view terminal_bytes, std::string_view row_text) {
  write_all(fd_, terminal_bytes);
  row_ = row_text;
  column_ = static_cast<int>(row_.size());
}

// A control code that a program writes, sent as itself; the output
// processing turns the line feed into a carriage return and a line feed.
void terminal_screen::act(unsigned char code, int width, std::string& screen_text) {
  screen_text += static_cast<char>(code);
  switch (code) {
    case '\b':
      column_ = std::max(0, column_ - 1);
      return;
    case '\t':
      column_ = (column_ / tab_width + 1) * tab_width;
      if (column_ >= width) wrap(screen_text);
      return;
    case '\n':
      start_row(0);
      return;
    case '\r':
      column_ = 0;
      return;
    default:
      return;
  }
}

// Draws the glyph of `code` at the cursor.
void terminal_screen::put(unsigned char code, int width, std::string& screen_text) {
  screen_text += pc_glyph(code);
  const auto cell = static_cast<std::size_t>(column_);
  if (row_.size() <= cell) row_.resize(cell + 1, ' ');
  row_[cell] = static_cast<char>(code);
  if (++column_ == width) wrap(screen_text);
}

void terminal_screen::wrap(std::string& screen_text) {
  screen_text += '\n';
  start_row(0);
}

// The cursor stands at `column` of a row that nothing was drawn on yet.
void terminal_screen::start_row(int column) {
  column_ = column;
  row_.clear();
}

// A terminal made narrower keeps the cursor within its rows.
void terminal_screen::fit(int width) {
  if (column_ < width) return;
  column_ = width - 1;
  row_.resize(std::min(row_.size(), static_cast<std::size_t>(width)));
}

std::unique_ptr<terminal_screen> make_terminal_screen(int fd, const std::optional<terminfo_entry>& terminal) {
  return std::make_unique<terminal_screen>(fd, clear_sequence(terminal));
}

}  // namespace dos::detail
