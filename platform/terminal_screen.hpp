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
// and the screen is cleared with `clear_sequence`. It wraps as the PC's
// screen did: a character that fills a row's last column puts the cursor at
// the start of the next row. It keeps the cursor's column and what stands on
// its row, for the line editor that draws on the same screen.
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
  // The cursor's column, 0 to width() - 1.
  int column() const { return column_; }
  // The PC codes of the characters on the cursor's row before it, drawn
  // since the last line break; a blank where nothing was drawn. Its length
  // is the cursor's column.
  std::string row_text() const;
  // Sends `terminal_bytes`, drawn by the line editor, which leave the cursor
  // behind `row_text` on its row.
  void draw(std::string_view terminal_bytes, std::string_view row_text);

 private:
  void act(unsigned char code, int width, std::string& screen_text);
  void put(unsigned char code, int width, std::string& screen_text);
  void wrap(std::string& screen_text);
  void start_row(int column);
  void fit(int width);

  int fd_;
  std::string clear_sequence_;
  int column_ = 0;
  // The codes drawn on the cursor's row since its last line break, at most
  // a row's width of them.
  std::string row_;
};

// The screen of the terminal on `fd`, cleared with the sequence that
// `terminal`, terminfo's entry for it, gives, or with the ANSI one when
// terminfo does not know the terminal.
std::unique_ptr<terminal_screen> make_terminal_screen(int fd, const std::optional<terminfo_entry>& terminal);

}  // namespace dos::detail
