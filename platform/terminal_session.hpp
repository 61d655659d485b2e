// The terminal that keys are read from, held in the console's own mode for
// the whole run and given back as it was found.
#pragma once

#include <termios.h>

namespace dos::detail {

// From its start to its end the terminal on `fd` neither echoes nor edits
// lines: every byte goes to the program as it is typed, Enter as 13, with no
// flow control, while output is processed as it was. The settings found are
// put back when the session ends (at the latest when the process exits) and
// whenever a signal ends the process (SIGTERM, SIGHUP, SIGINT, SIGQUIT and
// the faults SIGSEGV, SIGBUS, SIGFPE and SIGABRT), which then ends it as it
// would have; a stop (SIGTSTP, SIGTTIN, SIGTTOU) puts them back first, and
// SIGCONT takes the session's mode again. The session sets the terminal only
// while its process is in the terminal's foreground: a signal that ends the
// process in the background, or while it is stopped, ends it at once. A
// signal whose action was not the default when the session began is left
// alone. One session at a time in a process: the signal handlers find it.
class terminal_session {
 public:
  explicit terminal_session(int fd);
  ~terminal_session();
  terminal_session(const terminal_session&) = delete;
  terminal_session& operator=(const terminal_session&) = delete;

  // Whether every key reaches the program, Ctrl-C, Ctrl-Z and Ctrl-\ as 3,
  // 26 and 28, or the terminal's interrupt, suspend and quit characters make
  // it send their signals, where it had them on. The session begins with
  // keys, so that none typed before the first key read ends the program.
  // Each call also takes the terminal again where the session's mode is no
  // longer on it in the foreground.
  enum class control_keys { as_keys, as_signals };
  void set_control_keys(control_keys mode);

  // Takes the terminal again where the session's mode is not on it while the
  // process is in the foreground: a shell that hands the terminal to a job
  // running in the background (bg, then fg) sends no signal.
  void hold();

  // Whether the process may set the terminal now: it is in the terminal's
  // foreground, or the terminal is not its controlling terminal.
  bool in_foreground() const;

  // How often the program has been continued (SIGCONT) since the session
  // began: after a stop the screen may show what others drew meanwhile.
  int continuations() const;

  // The signal that the terminal, as found, sends for the character `code`:
  // SIGINT, SIGTSTP or SIGQUIT for its interrupt, suspend and quit
  // characters, where it made signals of them; 0 for every other character.
  int signal_typed_as(unsigned char code) const;
};

}  // namespace dos::detail
