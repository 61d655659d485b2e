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
// apart from the two flags.
struct held_terminal {
  int fd = -1;
  termios found{};
  termios with_key_signals{};
  termios without_key_signals{};
  volatile std::sig_atomic_t held = 0;
  volatile std::sig_atomic_t key_signals = 0;
  volatile std::sig_atomic_t continuations = 0;
};

held_terminal terminal;

bool in_foreground() { return tcgetpgrp(terminal.fd) == getpgrp(); }

void give_back() {
  if (terminal.held) tcsetattr(terminal.fd, TCSANOW, &terminal.found);
}

void take() {
  if (!terminal.held) return;
  tcsetattr(terminal.fd, TCSANOW, terminal.key_signals ? &terminal.with_key_signals : &terminal.without_key_signals);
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
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

// SA_RESETHAND has put the default action back; the signal, blocked while
// this handler runs, ends the process as soon as it returns.
extern "C" void give_back_and_end(int signal) {
  give_back();
  raise(signal);
}

// Stops as the default action would, with the terminal given back, and takes
// it again on the way on. In the background the terminal is not ours to set.
// In an orphaned process group the default action discards the stop.
extern "C" void give_back_and_stop(int signal) {
  const int saved_errno = errno;
  if (in_foreground()) give_back();
  set_action(signal, SIG_DFL, 0);
  sigset_t stop{};
  sigemptyset(&stop);
  sigaddset(&stop, signal);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(signal);
  set_action(signal, give_back_and_stop, SA_RESTART);
  if (in_foreground()) take();
  errno = saved_errno;
}

extern "C" void take_again(int) {
  const int saved_errno = errno;
  terminal.continuations = terminal.continuations + 1;
  if (in_foreground()) take();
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
};

installed_signals installed;

}  // namespace

terminal_session::terminal_session(int fd) {
  assert(!terminal.held && "one terminal session at a time");
  termios found{};
  if (tcgetattr(fd, &found) != 0) return;
  terminal.fd = fd;
  terminal.found = found;
  terminal.with_key_signals = session_settings(found, found.c_lflag & ISIG);
  terminal.without_key_signals = session_settings(found, false);
  terminal.key_signals = 0;
  for (const int signal : ending_signals) installed.install(signal, give_back_and_end, SA_RESETHAND);
  for (const int signal : stopping_signals) installed.install(signal, give_back_and_stop, SA_RESTART);
  installed.install(SIGCONT, take_again, SA_RESTART);
  terminal.held = 1;
  take();
}

terminal_session::~terminal_session() {
  if (!terminal.held) return;
  give_back();
  terminal.held = 0;
  for (std::size_t i = 0; i < installed.count; ++i) set_action(installed.signals[i], SIG_DFL, 0);
  installed.count = 0;
}

void terminal_session::set_control_keys(control_keys mode) {
  const std::sig_atomic_t key_signals = mode == control_keys::as_signals;
  if (terminal.key_signals == key_signals) return;
  terminal.key_signals = key_signals;
  take();
}

int terminal_session::continuations() const { return terminal.continuations; }

bool terminal_session::keys_signalled_when_found() const { return terminal.held && (terminal.found.c_lflag & ISIG); }

}  // namespace dos::detail
