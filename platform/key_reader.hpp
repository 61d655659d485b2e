// Whole key presses read from a terminal.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "key_decoder.hpp"

namespace dos::detail {

// Reads from the terminal on `fd` only the bytes of the key it is asked for:
// one byte, or the rest of a UTF-8 character or an escape sequence. Telling
// a lone Esc from the start of a sequence may bring a byte of the next key;
// that byte is kept for the next read.
class key_reader {
 public:
  key_reader(int fd, key_table table);

  // What the reader does when a signal's handler ran while it waited for a
  // key to begin; then it waits on.
  using interruption = std::function<void()>;

  // The next key press that the PC has a code for; presses it has none for
  // are passed over. Nothing once the terminal has gone away.
  std::optional<pc_key> next(const interruption& interrupted = {});

 private:
  std::optional<decoded_key> next_press(const interruption& interrupted);
  bool read_byte(int timeout_milliseconds, const interruption& interrupted = {});

  int fd_;
  key_table table_;
  std::string unread_;
};

}  // namespace dos::detail
