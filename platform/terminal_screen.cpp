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
constexpr int tab_width = 8;

// The control codes that act on the PC's screen when a program writes them.
constexpr std::string_view acting_codes = "\a\b\t\n\r";

// What goes to the terminal for a byte that the program writes.
std::string_view written_form(unsigned char code) {
  const auto acting = acting_codes.find(static_cast<char>(code));
  return acting == std::string_view::npos ? pc_glyph(code) : acting_codes.substr(acting, 1);
}

// getche's echo moves the cursor for 7, 8, 10 and 13 and draws every other
// code, the tab included.
std::string_view echoed_form(unsigned char code) {
  if (code == '\n') return index_down;
  if (code == '\t') return pc_glyph(code);
  return written_form(code);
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
  std::string screen_text;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    screen_text += written_form(code);
    advance(code, columns);
  }
  write_all(fd_, screen_text);
}

// The echo of the line feed leaves the column as it was, and the tab's glyph
// takes one column.
void terminal_screen::echo(unsigned char code) {
  write_all(fd_, echoed_form(code));
  if (code == '\n') return;
  advance(code == '\t' ? ' ' : code, width());
}

void terminal_screen::clear_screen() {
  write_all(fd_, clear_sequence_);
  column_ = 0;
}

int terminal_screen::width() const {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return usual_width;
  return size.ws_col;
}

void terminal_screen::draw(std::string_view terminal_bytes, int column_after) {
  write_all(fd_, terminal_bytes);
  column_ = column_after;
}

// The cursor's move for one written byte; the output processing turns the
// line feed into a carriage return and a line feed.
void terminal_screen::advance(unsigned char code, int width) {
  const int last = width - 1;
  switch (code) {
    case '\a':
      return;
    case '\b':
      column_ = std::max(0, std::min(column_, last) - 1);
      return;
    case '\t':
      column_ = std::min(last, (std::min(column_, last) / tab_width + 1) * tab_width);
      return;
    case '\n':
    case '\r':
      column_ = 0;
      return;
    default:
      column_ = column_ >= width ? 1 : column_ + 1;
  }
}

std::unique_ptr<terminal_screen> make_terminal_screen(int fd, const std::optional<terminfo_entry>& terminal) {
  return std::make_unique<terminal_screen>(fd, clear_sequence(terminal));
}

}  // namespace dos::detail
