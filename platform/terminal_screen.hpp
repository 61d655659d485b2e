// The console's output on a terminal.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "output_device.hpp"
#include "terminfo.hpp"

namespace dos::detail {

// Everything goes out at once, every byte drawn as the PC's screen shows it,
// and the screen is cleared with `clear_sequence`. It keeps count of the
// cursor's column, for the line editor that draws on the same screen.
class terminal_screen final : public output_device {
 public:
  terminal_screen(int fd, std::string clear_sequence);

  void write(std::string_view text) override;
  void echo(unsigned char code) override;
  void clear_screen() override;
  // Nothing waits: every write has gone out at once.
  void flush() override {}

  // The screen's width in columns, as the terminal tells it now.
  int width() const;
  // The cursor's column, 0 to width(): width() when the last character drawn
  // filled its row and the terminal holds the cursor there until the next.
  int column() const { return column_; }
  // Sends `terminal_bytes`, drawn by the line editor, which leave the cursor
  // at `column_after`.
  void draw(std::string_view terminal_bytes, int column_after);

 private:
  void advance(unsigned char code, int width);

  int fd_;
  std::string clear_sequence_;
  int column_ = 0;
};

// The screen of the terminal on `fd`, cleared with the sequence that
// `terminal`, terminfo's entry for it, gives, or with the ANSI one when
// terminfo does not know the terminal.
std::unique_ptr<terminal_screen> make_terminal_screen(int fd, const std::optional<terminfo_entry>& terminal);

}  // namespace dos::detail
