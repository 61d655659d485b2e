// Where the console's input comes from.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "terminfo.hpp"

namespace dos::detail {

class input_device {
 public:
  virtual ~input_device() = default;

  // The next line with its "\n", or the bytes left before the end of input;
  // false at the end of input.
  virtual bool read_line(std::string& line) = 0;
  // The next key code, or nothing at the end of input.
  virtual std::optional<unsigned char> read_key() = 0;
};

// A pipe or a file: a line read takes the bytes up to and including the next
// "\n" and drops a CR that stands right before that "\n"; a key read takes
// the next byte that no line read has taken, CR or not.
std::unique_ptr<input_device> make_stream_input(int fd);

// A terminal: a line read takes the next line from the terminal's own line
// editor, a key read takes one key in raw mode, decoded into the PC's codes
// with the key strings of `terminal` where terminfo knows it and the common
// ANSI forms besides, and gives the terminal back as it was found.
std::unique_ptr<input_device> make_terminal_input(int fd, const std::optional<terminfo_entry>& terminal);

}  // namespace dos::detail
