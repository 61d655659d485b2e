// The settings of the terminal that keys are read from, and their restoring.
#pragma once

#include <signal.h>
#include <termios.h>

#include <csignal>
#include <iterator>

namespace dos::detail {

// Owns the settings of the terminal on `fd` as it found them, and puts them
// back wherever it has changed them: after each key, when the guard ends (at
// the latest when the process exits), and when SIGTERM, SIGHUP or SIGINT
// ends the process, which the signal then ends as it would have. A signal
// that the process was started with ignored stays ignored. One guard at a
// time in a process: the signal handlers find it.
class terminal_guard {
 public:
  explicit terminal_guard(int fd);
  ~terminal_guard();
  terminal_guard(const terminal_guard&) = delete;
  terminal_guard& operator=(const terminal_guard&) = delete;

  // The raw mode of one key read, for as long as it lives: no echo, no line
  // editing, Ctrl-C, Ctrl-Z and Ctrl-\ as keys instead of signals, Ctrl-S
  // and Ctrl-Q as keys instead of flow control, Enter as 13. Output is
  // processed as before.
  class raw_mode {
   public:
    explicit raw_mode(terminal_guard& guard);
    ~raw_mode() { guard_.restore(); }
    raw_mode(const raw_mode&) = delete;
    raw_mode& operator=(const raw_mode&) = delete;

   private:
    terminal_guard& guard_;
  };

  // Puts the settings back if they were changed; safe in a signal handler.
  void restore();

 private:
  static constexpr int restoring_signals[] = {SIGTERM, SIGHUP, SIGINT};

  void install_signal_handlers();

  int fd_ = -1;  // -1 when the settings could not be read
  termios found_{};
  volatile std::sig_atomic_t changed_ = 0;
  struct sigaction previous_actions_[std::size(restoring_signals)]{};
};

}  // namespace dos::detail
