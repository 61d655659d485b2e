#include "console.hpp"

#include <signal.h>
#include <unistd.h>

#include "devices.hpp"
#include "integer_input.hpp"

namespace dos::detail {

namespace {

// A reader that goes away, as head does, must not kill the program: its
// writes then fail and are dropped, and the program runs to its own end.
console_devices standard_devices() {
  signal(SIGPIPE, SIG_IGN);
  return make_console_devices(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace

console& console::instance() {
  static console the_console(standard_devices());
  return the_console;
}

console::console(console_devices devices) : devices_(std::move(devices)) {}

console::~console() { output().flush(); }

bool console::next_character_available() {
  while (line_position_ == line_.size()) {
    line_position_ = 0;
    if (!devices_.input->read_line(line_)) {
      line_.clear();
      return false;
    }
  }
  return true;
}

std::optional<std::int16_t> console::read_integer() {
  output().flush();
  if (integer_reads_failed_) return std::nullopt;
  bool available = false;
  while ((available = next_character_available()) && is_white_space(line_[line_position_])) {
    ++line_position_;
  }
  const integer_token token = available
                                  ? parse_integer(std::string_view(line_).substr(line_position_))
                                  : integer_token{std::nullopt, 0};
  line_position_ += token.length;
  integer_reads_failed_ = !token.value;
  return token.value;
}

std::optional<std::string> console::read_line() {
  output().flush();
  if (!next_character_available()) return std::nullopt;
  // The rest leaves the console by a move: a long line is not held twice.
  line_.erase(0, line_position_);
  std::string rest = std::move(line_);
  line_.clear();
  line_position_ = 0;
  if (rest.ends_with('\n')) rest.pop_back();
  return rest;
}

int console::read_key() {
  output().flush();
  const auto key = devices_.input->read_key();
  if (!key) input_ended_ = true;
  return key.value_or(0);
}

void console::pause() {
  output().flush();
  devices_.input->pause();
}

void console::write(std::string_view text) {
  devices_.input->before_output();
  output().write(text);
}

void console::write_error(std::string_view text) {
  output().flush();
  write_all(STDERR_FILENO, text);
}

}  // namespace dos::detail
