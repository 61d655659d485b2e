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
// Besides these, only the control bytes BEL (7), BS (8), HT (9), LF (10) and
// CR (13) go out as themselves, and only where a program writes them: every
// other byte below 32, 127 and every byte from 128 up is sent as the UTF-8
// text of the PC's glyph for it, and so are 9 and 10 in getche's echo. So
// nothing that a program writes, not even a line its user typed, can act on
// the terminal.
#include <utility>

#include "glyphs.hpp"
#include "output_device.hpp"

namespace dos::detail {

namespace {

constexpr std::string_view ansi_clear = "\x1b[H\x1b[2J";
constexpr std::string_view index_down = "\x1b" "D";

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

class terminal_output final : public output_device {
 public:
  terminal_output(int fd, std::string clear_sequence) : fd_(fd), clear_sequence_(std::move(clear_sequence)) {}

  void write(std::string_view text) override {
    std::string screen_text;
    for (const char byte : text) screen_text += written_form(static_cast<unsigned char>(byte));
    write_all(fd_, screen_text);
  }

  void echo(unsigned char code) override { write_all(fd_, echoed_form(code)); }

  void clear_screen() override { write_all(fd_, clear_sequence_); }

  // Nothing waits: every write has gone out at once.
  void flush() override {}

 private:
  int fd_;
  std::string clear_sequence_;
};

}  // namespace

std::unique_ptr<output_device> make_terminal_output(int fd, const std::optional<terminfo_entry>& terminal) {
  return std::make_unique<terminal_output>(fd, clear_sequence(terminal));
}

}  // namespace dos::detail
