// The console run-time that the programs are written against: the text
// screen, the keyboard, line input, number output, the random generator and
// the end of the program, with the behaviour of the PC compiler's library.
//
// The header declares everything in namespace dos and includes no standard
// header that declares the C library's functions of the same names, so a
// program can say `using namespace dos;` and call them unqualified.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dos {

// Writes to the console. Strings and characters go out unchanged, integers
// in plain decimal, reals in the PC library's default real format.
class console_output {
 public:
  console_output& operator<<(const char* text);
  console_output& operator<<(char character);
  console_output& operator<<(std::int16_t value);
  console_output& operator<<(std::int32_t value);
  console_output& operator<<(float value);
  console_output& operator<<(double value);
  console_output& operator<<(long double value);
};

// Reads 16-bit integers from the console's line input. A read that finds no
// number leaves its variable unchanged, and so does every read after it.
class console_input {
 public:
  console_input& operator>>(std::int16_t& value);
};

extern console_output cout;
extern console_input cin;

// A line as `gets` stores it: NUL-terminated characters without the line
// break. It grows to hold a line of any length, so a long line is kept whole
// instead of being written past the end of a fixed array.
class line_buffer {
 public:
  line_buffer();

  // The characters, for code written against a plain char array.
  operator char*() { return text_.data(); }

  // Replaces the content with `length` bytes of `bytes` and a NUL.
  void assign(const char* bytes, std::size_t length);

 private:
  std::vector<char> text_;
};

// The values first, first + 1, ..., last of a 16-bit loop counter; none when
// last is below first. The loop ends after last even when last is 32767,
// where a counter tested with <= would wrap round to -32768 and never stop.
class up_to {
 public:
  constexpr up_to(std::int16_t first, std::int16_t last)
      : first_(first), end_(last < first ? first : last + 1) {}

  class iterator {
   public:
    constexpr explicit iterator(std::int32_t value) : value_(value) {}
    constexpr std::int16_t operator*() const { return static_cast<std::int16_t>(value_); }
    constexpr iterator& operator++() {
      ++value_;
      return *this;
    }
    constexpr bool operator!=(const iterator& other) const { return value_ != other.value_; }

   private:
    std::int32_t value_;
  };

  constexpr iterator begin() const { return iterator(first_); }
  constexpr iterator end() const { return iterator(end_); }

 private:
  std::int32_t first_;
  std::int32_t end_;
};

// Clears the screen and puts the cursor at the top left; writes nothing when
// the output is not a terminal.
void clrscr();

// Waits for one key and returns its code, 0 to 255, without echo. An extended
// key gives 0 and then its scan code on the next call. At the end of input it
// returns 0 at once, and input_ended() tells why.
int getch();

// Like getch, and echoes the key at the cursor.
int getche();

// True once a key read has found the end of input.
bool input_ended();

// Reads one line into `line` without its line break. At the end of input,
// before any character, it leaves `line` as it was and returns nullptr.
char* gets(line_buffer& line);

// Writes `text` and a line break.
void puts(const char* text);

// The PC library's linear congruential generator: 0 to 32767.
int rand();
void srand(std::uint16_t seed);
// Seeds the generator from the clock's seconds.
void randomize();

// Pauses for the given number of milliseconds.
void delay(unsigned milliseconds);

// The square root; for a negative argument it reports "sqrt: DOMAIN error"
// on the error output and returns a NaN.
double sqrt(double x);

// Writes all pending output and ends the program with `status`.
[[noreturn]] void exit(int status);

}  // namespace dos
