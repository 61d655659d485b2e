#include "console.hpp"

#include <signal.h>
#include <unistd.h>

#include "devices.hpp"
#include "integer_input.hpp"

namespace dos::detail {

namespace {

// A reader that goes away, as head does, must not kill the program: its
// writes then fail and are dropped, and the program runs to its own end.
std::unique_ptr<output_device> standard_output() {
  signal(SIGPIPE, SIG_IGN);
  return make_output_device(STDOUT_FILENO);
}

}  // namespace

console& console::instance() {
  static console the_console(make_input_device(STDIN_FILENO), standard_output());
  return the_console;
}

console::console(std::unique_ptr<input_device> input, std::unique_ptr<output_device> output)
    : input_(std::move(input)), output_(std::move(output)) {}

console::~console() { output_->flush(); }

bool console::next_character_available() {
  while (line_position_ == line_.size()) {
    line_position_ = 0;
    if (!input_->read_line(line_)) {
      line_.clear();
      return false;
    }
  }
  return true;
}

std::optional<std::int16_t> console::read_integer() {
  output_->flush();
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
  output_->flush();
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
  output_->flush();
  const auto key = input_->read_key();
  if (!key) input_ended_ = true;
  return key.value_or(0);
}

void console::write_error(std::string_view text) {
  output_->flush();
  write_all(STDERR_FILENO, text);
}

}  // namespace dos::detail
