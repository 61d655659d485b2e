// The console of one run: its input and output devices and the state that
// the library's reading functions share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "input_device.hpp"
#include "output_device.hpp"

namespace dos::detail {

class console {
 public:
  // The console of this process, set up on first use over standard input and
  // output, flushed and given back when the process ends.
  static console& instance();

  console(std::unique_ptr<input_device> input, std::unique_ptr<output_device> output);
  ~console();
  console(const console&) = delete;
  console& operator=(const console&) = delete;

  output_device& output() { return *output_; }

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

  // Writes to the error output, after the pending console output.
  void write_error(std::string_view text);

 private:
  // Makes sure the current line has an unread character; false at the end.
  bool next_character_available();

  std::unique_ptr<input_device> input_;
  std::unique_ptr<output_device> output_;
  std::string line_;
  std::size_t line_position_ = 0;
  bool integer_reads_failed_ = false;
  bool input_ended_ = false;
};

}  // namespace dos::detail
