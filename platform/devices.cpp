#include "devices.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "terminal_screen.hpp"

namespace dos::detail {

namespace {

bool same_terminal(int a, int b) {
  struct stat first{};
  struct stat second{};
  return isatty(b) && fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_rdev == second.st_rdev;
}

// The terminal on `fd` opened anew for writing; `fd` itself where that fails.
owned_descriptor open_for_writing(int fd) {
  const char* name = ttyname(fd);
  return owned_descriptor(name ? open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1);
}

// The screen that the keys typed on the terminal `input_fd`, whose terminfo
// entry is `terminal`, are drawn on.
terminal_screen& echo_screen(console_devices& devices, int input_fd, int output_fd,
                             const std::optional<terminfo_entry>& terminal) {
  if (same_terminal(input_fd, output_fd)) return static_cast<terminal_screen&>(*devices.output);
  devices.echo_terminal = open_for_writing(input_fd);
  const int echo_fd = devices.echo_terminal.get() >= 0 ? devices.echo_terminal.get() : input_fd;
  auto screen = make_terminal_screen(echo_fd, terminal);
  terminal_screen& echo = *screen;
  devices.echo = std::move(screen);
  return echo;
}

}  // namespace

owned_descriptor::~owned_descriptor() {
  if (fd_ >= 0) close(fd_);
}

owned_descriptor& owned_descriptor::operator=(owned_descriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

console_devices make_console_devices(int input_fd, int output_fd) {
  const bool keys_from_terminal = isatty(input_fd);
  const bool output_to_terminal = isatty(output_fd);
  // TERM names one terminal type for every end that is a terminal, so one
  // entry serves them all.
  std::optional<terminfo_entry> terminal;
  if (keys_from_terminal || output_to_terminal) terminal = load_terminfo(keys_from_terminal ? input_fd : output_fd);

  console_devices devices;
  devices.output = output_to_terminal ? make_terminal_screen(output_fd, terminal) : make_stream_output(output_fd);
  if (!keys_from_terminal) {
    devices.input = make_stream_input(input_fd);
    return devices;
  }
  terminal_screen& echo = echo_screen(devices, input_fd, output_fd, terminal);
  devices.input = make_terminal_input(input_fd, terminal ? terminal->strings() : terminfo_strings{}, echo);
  return devices;
}

}  // namespace dos::detail
