// Where the console's input comes from.
#pragma once

#include <memory>
#include <optional>
#include <string>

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
// "\n", a key read takes the next byte that no line read has taken.
std::unique_ptr<input_device> make_stream_input(int fd);

}  // namespace dos::detail
