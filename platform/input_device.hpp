// Where the console's input comes from.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "terminfo_strings.hpp"

namespace dos::detail {

class terminal_screen;

class input_device {
 public:
  virtual ~input_device() = default;

  // The next line with its "\n", or the bytes left before the end of input;
  // false at the end of input.
  virtual bool read_line(std::string& line) = 0;
  // The next key code, or nothing at the end of input.
  virtual std::optional<unsigned char> read_key() = 0;
  // The program pauses: a key typed now waits for a later read, except
  // those that interrupt or stop the program where the input has such keys.
  virtual void pause() {}
  // The program writes between reads: a terminal that a job-control shell
  // handed back to it without a signal is held again.
  virtual void before_output() {}
};

// A pipe or a file: a line read takes the bytes up to and including the next
// "\n" and drops a CR that stands right before that "\n"; a key read takes
// the next byte that no line read has taken, CR or not.
std::unique_ptr<input_device> make_stream_input(int fd);

// A terminal, held in the console's mode for as long as the device lives: a
// key read takes one key press, decoded into the PC's codes with the
// terminal's own key strings and the common forms; a line read takes a line
// typed with the console's line editor, drawn on `echo`. Ctrl-C, Ctrl-Z and
// Ctrl-\ are keys until the first line read or pause and from every key
// read on; from every line read or pause on, the terminal's own interrupt,
// suspend and quit characters interrupt, stop and quit, those typed ahead
// included.
std::unique_ptr<input_device> make_terminal_input(int fd, const terminfo_strings& key_strings,
                                                  terminal_screen& echo);

}  // namespace dos::detail
