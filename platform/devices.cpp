#include "devices.hpp"

#include <unistd.h>

namespace dos::detail {

std::unique_ptr<input_device> make_input_device(int fd) {
  if (!isatty(fd)) return make_stream_input(fd);
  return make_terminal_input(fd, load_terminfo(fd));
}

std::unique_ptr<output_device> make_output_device(int fd) {
  if (!isatty(fd)) return make_stream_output(fd);
  return make_terminal_output(fd, load_terminfo(fd));
}

}  // namespace dos::detail
