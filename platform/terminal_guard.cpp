#include "terminal_guard.hpp"

#include <cassert>

namespace dos::detail {

namespace {

// The guard that the signal handlers restore.
terminal_guard* active_guard = nullptr;

extern "C" void restore_and_end(int signal) {
  active_guard->restore();
  // SA_RESETHAND has put the default action back; the signal, blocked while
  // this handler runs, ends the process as soon as it returns.
  raise(signal);
}

termios raw_settings(termios settings) {
  settings.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
  settings.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  return settings;
}

}  // namespace

terminal_guard::terminal_guard(int fd) {
  assert(active_guard == nullptr && "one terminal guard at a time");
  if (tcgetattr(fd, &found_) != 0) return;
  fd_ = fd;
  active_guard = this;
  install_signal_handlers();
}

terminal_guard::~terminal_guard() {
  if (fd_ == -1) return;
  restore();
  for (std::size_t i = 0; i < std::size(restoring_signals); ++i) {
    sigaction(restoring_signals[i], &previous_actions_[i], nullptr);
  }
  active_guard = nullptr;
}

void terminal_guard::install_signal_handlers() {
  for (std::size_t i = 0; i < std::size(restoring_signals); ++i) {
    struct sigaction& previous = previous_actions_[i];
    sigaction(restoring_signals[i], nullptr, &previous);
    if ((previous.sa_flags & SA_SIGINFO) || previous.sa_handler != SIG_DFL) continue;
    struct sigaction action{};
    action.sa_handler = restore_and_end;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(restoring_signals[i], &action, nullptr);
  }
}

void terminal_guard::restore() {
  if (!changed_) return;
  tcsetattr(fd_, TCSANOW, &found_);
  changed_ = 0;
}

terminal_guard::raw_mode::raw_mode(terminal_guard& guard) : guard_(guard) {
  if (guard_.fd_ == -1) return;
  const termios raw = raw_settings(guard_.found_);
  guard_.changed_ = 1;
  // TCSANOW: TCSAFLUSH would throw away keys typed ahead.
  tcsetattr(guard_.fd_, TCSANOW, &raw);
}

}  // namespace dos::detail
