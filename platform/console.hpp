// The console of one run: its input and output devices and the state that
// the library's reading functions share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "devices.hpp"

namespace dos::detail {

class console {
 public:
  // The console of this process, set up on first use over standard input and
  // output, flushed and given back when the process ends.
  static console& instance();

  explicit console(console_devices devices);
  ~console();
  console(const console&) = delete;
  console& operator=(const console&) = delete;

  output_device& output() { return *devices_.output; }
  // Where the echo of typed keys goes.
  output_device& echo() { return devices_.echo ? *devices_.echo : *devices_.output; }

  // Stream extraction of an int: skips white space across lines, then reads
  // a number from the current line. Once a read has failed, every later one
  // fails at once.
  std::optional<std::int16_t> read_integer();

  // The rest of the current line, or the next line, without its line break;
  // nothing at the end of input.
  std::optional<std::string> read_line();

  // The next key; 0 at the end of input, which input_ended() then reports.
  int read_key();
  bool input_ended() const { return input_ended_; }

  // Writes the program's text to the output; the input first takes back a
  // terminal that a shell handed over in its own mode.
  void write(std::string_view text);

  // Writes to the error output, after the pending console output.
  void write_error(std::string_view text);

  // Sends the pending output on its way before the program pauses.
  void pause();

 private:
  // Makes sure the current line has an unread character; false at the end.
  bool next_character_available();

  console_devices devices_;
  std::string line_;
  std::size_t line_position_ = 0;
  bool integer_reads_failed_ = false;
  bool input_ended_ = false;
};

}  // namespace dos::detail
