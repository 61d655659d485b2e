// Chooses the console's devices for the descriptors the process was given.
#pragma once

#include <memory>
#include <utility>

#include "input_device.hpp"
#include "output_device.hpp"

namespace dos::detail {

// A descriptor that the console opened itself, closed with it.
class owned_descriptor {
 public:
  explicit owned_descriptor(int fd = -1) : fd_(fd) {}
  ~owned_descriptor();
  owned_descriptor(owned_descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  owned_descriptor& operator=(owned_descriptor&& other) noexcept;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The console's devices, in the order they are set up; each may use those
// before it.
struct console_devices {
  // The terminal that the keys come from, opened for the echo where the
  // output goes elsewhere.
  owned_descriptor echo_terminal;
  std::unique_ptr<output_device> output;
  // Where the echo of typed keys is drawn when not on `output`.
  std::unique_ptr<output_device> echo;
  std::unique_ptr<input_device> input;
};

// Keys typed on a terminal are echoed on that terminal, wherever the output
// goes; keys from a pipe or file are echoed into the output.
console_devices make_console_devices(int input_fd, int output_fd);

}  // namespace dos::detail
