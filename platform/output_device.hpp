// Where the console's output goes.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "terminfo.hpp"

namespace dos::detail {

class output_device {
 public:
  virtual ~output_device() = default;

  // Text that the program writes, "\n" being its line break.
  virtual void write(std::string_view text) = 0;
  // getche's echo of the key `code`.
  virtual void echo(unsigned char code) = 0;
  virtual void clear_screen() = 0;
  // Sends everything written so far on its way.
  virtual void flush() = 0;
};

// A pipe or a file: the bytes go out as they are, gathered until a flush,
// and the screen is never cleared.
std::unique_ptr<output_device> make_stream_output(int fd);

// A terminal: everything goes out at once, every byte drawn as the PC's
// screen shows it, and the screen is cleared with the sequence that
// `terminal`, terminfo's entry for it, gives, or with the ANSI one when
// terminfo does not know the terminal.
std::unique_ptr<output_device> make_terminal_output(int fd, const std::optional<terminfo_entry>& terminal);

// Writes all of `bytes` to `fd`, going on after interrupted and partial
// writes; gives up silently when the descriptor fails (a closed pipe).
void write_all(int fd, std::string_view bytes);

}  // namespace dos::detail
