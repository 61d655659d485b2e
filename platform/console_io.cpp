// The library's console functions, over the console of the process.
#include <string>

#include "console.hpp"
#include "platform.hpp"
#include "real_format.hpp"

namespace dos {

console_output cout;
console_input cin;

namespace {

// Fetching the console at each call, not holding a reference in a global, puts off its set-up
// until something first uses it.
detail::console& the_console() { return detail::console::instance(); }

void write(std::string_view text) { the_console().write(text); }

}  // namespace

console_output& console_output::operator<<(const char* text) {
  write(text);
  return *this;
}

console_output& console_output::operator<<(char character) {
  // The explicit length of 1 is needed because a lone character has no NUL after it.
  write(std::string_view(&character, 1));
  return *this;
}

console_output& console_output::operator<<(std::int16_t value) { return *this << std::int32_t{value}; }

console_output& console_output::operator<<(std::int32_t value) {
  write(std::to_string(value));
  return *this;
}

// Widening to long double loses nothing, so all three real types can share one formatting path.
console_output& console_output::operator<<(float value) { return *this << static_cast<long double>(value); }

console_output& console_output::operator<<(double value) { return *this << static_cast<long double>(value); }

console_output& console_output::operator<<(long double value) {
  write(detail::format_real(value));
  return *this;
}

console_input& console_input::operator>>(std::int16_t& value) {
  if (const auto read = the_console().read_integer()) value = *read;
  return *this;
}

void clrscr() { the_console().output().clear_screen(); }

int getch() { return the_console().read_key(); }

int getche() {
  const int key = getch();
  // The test has to come after the read, which is what sets the flag. A 0 from the end of input is
  // not echoed, while the 0 that begins an extended key is passed on.
  if (!input_ended()) the_console().echo().echo(static_cast<unsigned char>(key));
  return key;
}

bool input_ended() { return the_console().input_ended(); }

char* gets(line_buffer& line) {
  const auto read = the_console().read_line();
  if (!read) return nullptr;
  // The pointer returned below leads into the buffer's own storage, so a later read into the same
  // buffer may invalidate it.
  line.assign(read->data(), read->size());
  return line;
}

void puts(const char* text) {
  write(text);
  write("\n");
}

}  // namespace dos
