#include "terminal_session.hpp"

#include <signal.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <iterator>

namespace dos::detail {

namespace {

constexpr int ending_signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT};
constexpr int stopping_signals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// The terminal of the one session, as the signal handlers need it: set up
// before the first handler is installed and left alone while any can run,
// apart from the flags, which change only while the session's signals are
// blocked.
struct held_terminal {
  int fd = -1;  // -1 outside a session
  termios found{};
  termios with_key_signals{};
  termios without_key_signals{};
  // Whether the session's mode is on the terminal.
  volatile std::sig_atomic_t mode_on = 0;
  volatile std::sig_atomic_t key_signals = 0;
  volatile std::sig_atomic_t continuations = 0;
};

held_terminal terminal;

// Every signal that the session handles. They are blocked while any of the
// session's handlers runs and while the session changes the mode or its
// flags, so that no handler sees half a change.
sigset_t session_signals() {
  sigset_t signals{};
  sigemptyset(&signals);
  for (const int signal : ending_signals) sigaddset(&signals, signal);
  for (const int signal : stopping_signals) sigaddset(&signals, signal);
  sigaddset(&signals, SIGCONT);
  return signals;
}

class session_signals_blocked {
 public:
  session_signals_blocked() {
    const sigset_t signals = session_signals();
    sigprocmask(SIG_BLOCK, &signals, &before_);
  }
  ~session_signals_blocked() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  session_signals_blocked(const session_signals_blocked&) = delete;
  session_signals_blocked& operator=(const session_signals_blocked&) = delete;

 private:
  sigset_t before_{};
};

// Where the terminal may be set without a stop (SIGTTOU). A terminal that is
// not the process's controlling terminal has no foreground to be out of.
bool in_terminal_foreground() {
  const pid_t group = tcgetpgrp(terminal.fd);
  return group < 0 ? errno == ENOTTY : group == getpgrp();
}

const termios& session_mode() {
  return terminal.key_signals ? terminal.with_key_signals : terminal.without_key_signals;
}

// Whether `now` holds the session's mode in everything the mode changes.
bool holds_session_mode(const termios& now) {
  const termios& mode = session_mode();
  return now.c_lflag == mode.c_lflag && now.c_iflag == mode.c_iflag && now.c_cc[VMIN] == mode.c_cc[VMIN] &&
         now.c_cc[VTIME] == mode.c_cc[VTIME];
}

// These two run with the session's signals blocked. Each sets the terminal
// only in the foreground and only where it does not hold what is wanted; a
// shell that stopped the process by SIGSTOP, which no handler sees, may have
// put its own settings on meanwhile.
void take() {
  if (terminal.fd < 0 || !in_terminal_foreground()) return;
  termios now{};
  if (terminal.mode_on && tcgetattr(terminal.fd, &now) == 0 && holds_session_mode(now)) return;
  if (tcsetattr(terminal.fd, TCSANOW, &session_mode()) == 0) terminal.mode_on = 1;
}

void give_back() {
  if (!terminal.mode_on || !in_terminal_foreground()) return;
  terminal.mode_on = 0;
  tcsetattr(terminal.fd, TCSANOW, &terminal.found);
}

termios session_settings(termios settings, bool key_signals) {
  settings.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  if (!key_signals) settings.c_lflag &= ~ISIG;
  settings.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return settings;
}

void set_action(int signal, void (*handler)(int), int flags) {
  struct sigaction action{};
  action.sa_handler = handler;
  action.sa_mask = session_signals();
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

// SA_RESETHAND has put the default action back; the signal, raised again,
// waits while this handler runs and ends the process as soon as it returns.
// In the background, where a stopped job is when kill continues it, the
// terminal is not the session's to set, and the process ends at once.
extern "C" void give_back_and_end(int signal) {
  give_back();
  raise(signal);
}

extern "C" void give_back_and_stop(int signal);

// Stops as the default action of `signal` does (in an orphaned process group
// it discards the stop). The signal is let through with its default action
// only between the two sigprocmask calls, while the session's other signals
// stay blocked: the same signal coming again in that moment stops the
// process again with the terminal still given back, and SIGCONT's handler
// runs only once this handler is installed again and has taken the
// terminal.
void stop_by_default(int signal) {
  set_action(signal, SIG_DFL, 0);
  raise(signal);
  sigset_t only{};
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  sigprocmask(SIG_BLOCK, &only, nullptr);
  set_action(signal, give_back_and_stop, SA_RESTART);
}

// Stops with the terminal given back, and takes it again on the way on.
extern "C" void give_back_and_stop(int signal) {
  const int saved_errno = errno;
  give_back();
  stop_by_default(signal);
  take();
  errno = saved_errno;
}

// Also when a shell continues the process in the background: the terminal
// is taken at the next read, pause or write in the foreground then.
extern "C" void take_again(int) {
  const int saved_errno = errno;
  terminal.continuations = terminal.continuations + 1;
  take();
  errno = saved_errno;
}

bool has_default_action(int signal) {
  struct sigaction current{};
  sigaction(signal, nullptr, &current);
  return !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL;
}

// The signals whose handlers the session installed, to be put back to the
// default when it ends.
struct installed_signals {
  int signals[std::size(ending_signals) + std::size(stopping_signals) + 1]{};
  std::size_t count = 0;

  void install(int signal, void (*handler)(int), int flags) {
    if (!has_default_action(signal)) return;
    set_action(signal, handler, flags);
    signals[count++] = signal;
  }

  void put_defaults_back() {
    for (std::size_t i = 0; i < count; ++i) set_action(signals[i], SIG_DFL, 0);
    count = 0;
  }
};

installed_signals installed;

}  // namespace

terminal_session::terminal_session(int fd) {
  assert(terminal.fd < 0 && "one terminal session at a time");
  termios found{};
  if (tcgetattr(fd, &found) != 0) return;
  const session_signals_blocked blocked;
  terminal.found = found;
  terminal.with_key_signals = session_settings(found, found.c_lflag & ISIG);
  terminal.without_key_signals = session_settings(found, false);
  terminal.key_signals = 0;
  terminal.fd = fd;
  for (const int signal : ending_signals) installed.install(signal, give_back_and_end, SA_RESETHAND);
  for (const int signal : stopping_signals) installed.install(signal, give_back_and_stop, SA_RESTART);
  installed.install(SIGCONT, take_again, SA_RESTART);
  take();
}

// The signals that came meanwhile act once they are let through again, with
// their default actions: a stop then finds the terminal given back.
terminal_session::~terminal_session() {
  if (terminal.fd < 0) return;
  const session_signals_blocked blocked;
  give_back();
  installed.put_defaults_back();
  terminal.fd = -1;
}

void terminal_session::set_control_keys(control_keys mode) {
  const session_signals_blocked blocked;
  terminal.key_signals = mode == control_keys::as_signals;
  take();
}

void terminal_session::hold() {
  if (terminal.mode_on || terminal.fd < 0) return;
  const session_signals_blocked blocked;
  take();
}

bool terminal_session::in_foreground() const { return terminal.fd >= 0 && in_terminal_foreground(); }

int terminal_session::continuations() const { return terminal.continuations; }

int terminal_session::signal_typed_as(unsigned char code) const {
  const cc_t* characters = terminal.found.c_cc;
  if (terminal.fd < 0 || !(terminal.found.c_lflag & ISIG) || code == _POSIX_VDISABLE) return 0;
  if (code == characters[VINTR]) return SIGINT;
  if (code == characters[VSUSP]) return SIGTSTP;
  if (code == characters[VQUIT]) return SIGQUIT;
  return 0;
}

}  // namespace dos::detail
