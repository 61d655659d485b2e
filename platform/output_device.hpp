// Where the console's output goes.
#pragma once

#include <memory>
#include <string_view>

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

// Writes all of `bytes` to `fd`, going on after interrupted and partial
// writes; gives up silently when the descriptor fails (a closed pipe).
void write_all(int fd, std::string_view bytes);

}  // namespace dos::detail
