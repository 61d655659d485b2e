#include "terminal_session.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "pseudo_terminal.hpp"

using dos::detail::terminal_session;
using control_keys = terminal_session::control_keys;
using testing_support::pseudo_terminal;
using testing_support::same_settings;

namespace {

// Runs `body` in a child process and returns its wait status.
template <typename Body>
int status_of_child(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

bool ended_by(int status, int signal) { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }

// Whether the signal still has its default action here; a sanitizer's own
// handlers of the faults are left alone by the session.
bool has_default_action(int signal) {
  struct sigaction action{};
  sigaction(signal, nullptr, &action);
  return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL;
}

void expect_session_mode(const termios& settings, const termios& found, bool key_signals) {
  EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | IEXTEN), 0u);
  EXPECT_EQ((settings.c_lflag & ISIG) != 0, key_signals);
  EXPECT_EQ(settings.c_iflag & (IXON | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
  EXPECT_EQ(settings.c_oflag, found.c_oflag);
  EXPECT_EQ(settings.c_cc[VMIN], 1);
  EXPECT_EQ(settings.c_cc[VTIME], 0);
}

}  // namespace

TEST(TerminalSession, HoldsTheTerminalUntilItEnds) {
  pseudo_terminal terminal;
  const auto found = terminal.settings();
  {
    terminal_session session(terminal.terminal_side());
    expect_session_mode(terminal.settings(), found, false);
    session.set_control_keys(control_keys::as_signals);
    expect_session_mode(terminal.settings(), found, true);
    session.set_control_keys(control_keys::as_keys);
    expect_session_mode(terminal.settings(), found, false);
  }
  EXPECT_TRUE(same_settings(terminal.settings(), found));
}

TEST(TerminalSession, ATerminalFoundWithoutSignalsGetsNone) {
  pseudo_terminal terminal;
  auto found = terminal.settings();
  found.c_lflag &= ~ISIG;
  ASSERT_EQ(tcsetattr(terminal.terminal_side(), TCSANOW, &found), 0);
  terminal_session session(terminal.terminal_side());
  expect_session_mode(terminal.settings(), found, false);
  session.set_control_keys(control_keys::as_signals);
  expect_session_mode(terminal.settings(), found, false);
}

// The characters that a line read raises as signals when they were typed
// while the control keys were keys.
TEST(TerminalSession, TheTerminalsOwnSignalCharactersAreTheSignalsTyped) {
  constexpr cc_t ctrl_x = 24;
  const struct {
    const char* terminal;
    void (*set_up)(termios&);
    std::vector<std::pair<unsigned char, int>> signals_typed;
  } cases[] = {
      {"as the kernel sets it up", [](termios&) {},
       {{3, SIGINT}, {26, SIGTSTP}, {28, SIGQUIT}, {24, 0}, {0, 0}, {'a', 0}}},
      {"with the interrupt character Ctrl-X", [](termios& t) { t.c_cc[VINTR] = ctrl_x; },
       {{24, SIGINT}, {3, 0}, {26, SIGTSTP}}},
      {"with the suspend character disabled", [](termios& t) { t.c_cc[VSUSP] = _POSIX_VDISABLE; },
       {{26, 0}, {_POSIX_VDISABLE, 0}, {3, SIGINT}}},
      {"with quit and interrupt swapped", [](termios& t) { std::swap(t.c_cc[VINTR], t.c_cc[VQUIT]); },
       {{3, SIGQUIT}, {28, SIGINT}}},
      {"without signals", [](termios& t) { t.c_lflag &= ~ISIG; }, {{3, 0}, {26, 0}, {28, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.terminal);
    pseudo_terminal terminal;
    auto found = terminal.settings();
    c.set_up(found);
    ASSERT_EQ(tcsetattr(terminal.terminal_side(), TCSANOW, &found), 0);
    terminal_session session(terminal.terminal_side());
    session.set_control_keys(control_keys::as_keys);
    for (const auto& [code, signal] : c.signals_typed) EXPECT_EQ(session.signal_typed_as(code), signal) << int{code};
  }
}

TEST(TerminalSession, ExitGivesTheSettingsBack) {
  pseudo_terminal terminal;
  const auto found = terminal.settings();
  const int status = status_of_child([&] {
    static terminal_session session(terminal.terminal_side());
    session.set_control_keys(control_keys::as_signals);
    std::exit(0);
  });
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_TRUE(same_settings(terminal.settings(), found));
}

TEST(TerminalSession, ASignalThatEndsTheProcessGivesTheSettingsBackFirst) {
  for (const int ending_signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT}) {
    SCOPED_TRACE(ending_signal);
    if (!has_default_action(ending_signal)) continue;
    pseudo_terminal terminal;
    const auto found = terminal.settings();
    const int status = status_of_child([&] {
      terminal_session session(terminal.terminal_side());
      raise(ending_signal);
    });
    EXPECT_TRUE(ended_by(status, ending_signal));
    EXPECT_TRUE(same_settings(terminal.settings(), found));
  }
}

TEST(TerminalSession, ASignalThatWasIgnoredStaysIgnored) {
  pseudo_terminal terminal;
  const int status = status_of_child([&] {
    signal(SIGHUP, SIG_IGN);
    terminal_session session(terminal.terminal_side());
    raise(SIGHUP);
  });
  EXPECT_TRUE(WIFEXITED(status));
}

TEST(TerminalSession, TheSignalActionsAreGivenBackWithTheSession) {
  pseudo_terminal terminal;
  { terminal_session session(terminal.terminal_side()); }
  for (const int signal : {SIGTERM, SIGINT, SIGQUIT, SIGABRT, SIGTSTP, SIGTTIN, SIGCONT}) {
    EXPECT_TRUE(has_default_action(signal)) << signal;
  }
}

namespace {

// What a job-control shell sees of a session whose process stops itself.
enum stop_report : int {
  stopped_with_settings_found = 1,
  continued_in_session_mode = 2,
  continuation_counted = 4,
};

// The process raises SIGTSTP in a session on `terminal`, as the foreground
// job of a shell: it runs in a process group of its own, whose parent, the
// session's leader, stands for the shell. The shell records the settings
// while the job is stopped, then continues it in the foreground; the job
// tells what it finds then. Returns the reports, or -1 where the arrangement
// itself failed.
int stop_and_continue(const std::string& terminal_name, const termios& found) {
  setsid();
  const int shell_terminal = open(terminal_name.c_str(), O_RDWR);  // becomes the controlling terminal
  if (shell_terminal < 0) return -1;
  signal(SIGTTOU, SIG_IGN);
  int to_shell[2];
  if (pipe(to_shell) != 0) return -1;
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(shell_terminal, getpgrp());
    signal(SIGTTOU, SIG_DFL);
    {
      terminal_session session(shell_terminal);
      raise(SIGTSTP);
      termios settings{};
      tcgetattr(shell_terminal, &settings);
      char seen = 0;
      if (!(settings.c_lflag & (ICANON | ECHO))) seen |= continued_in_session_mode;
      if (session.continuations() == 1) seen |= continuation_counted;
      [[maybe_unused]] const auto written = write(to_shell[1], &seen, 1);
    }
    _exit(0);
  }
  setpgid(job, job);
  int reports = 0;
  int status = 0;
  if (waitpid(job, &status, WUNTRACED) != job || !WIFSTOPPED(status)) return -1;
  termios stopped{};
  tcgetattr(shell_terminal, &stopped);
  if (same_settings(stopped, found)) reports |= stopped_with_settings_found;
  tcsetpgrp(shell_terminal, job);
  kill(job, SIGCONT);
  char seen = 0;
  if (read(to_shell[0], &seen, 1) == 1) reports |= seen;
  waitpid(job, &status, 0);
  return reports;
}

}  // namespace

TEST(TerminalSession, AStopGivesTheSettingsBackAndTheContinuationTakesThemAgain) {
  pseudo_terminal terminal;
  const auto found = terminal.settings();
  const std::string name = ttyname(terminal.terminal_side());
  const int status = status_of_child([&] { _exit(stop_and_continue(name, found)); });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), stopped_with_settings_found | continued_in_session_mode | continuation_counted);
  EXPECT_TRUE(same_settings(terminal.settings(), found));
}

namespace {

// Starts and ends sessions on `terminal_name`, its controlling terminal, in
// the foreground, and exits with 1 as soon as one leaves other settings than
// `found`, with 0 after `sessions` sessions.
[[noreturn]] void end_sessions(const std::string& terminal_name, const termios& found, int sessions) {
  setsid();
  const int terminal = open(terminal_name.c_str(), O_RDWR);
  for (int i = 0; i < sessions; ++i) {
    {
      terminal_session session(terminal);
      session.set_control_keys(control_keys::as_signals);
    }
    termios now{};
    if (tcgetattr(terminal, &now) != 0 || !same_settings(now, found)) _exit(1);
  }
  _exit(0);
}

}  // namespace

// A SIGCONT that comes while a session ends must not put its mode back on
// the terminal after the end.
TEST(TerminalSession, AContinuationAsTheSessionEndsLeavesTheSettingsFound) {
  pseudo_terminal terminal;
  const auto found = terminal.settings();
  const std::string name = ttyname(terminal.terminal_side());
  const pid_t child = fork();
  if (child == 0) end_sessions(name, found, 5000);
  int status = 0;
  // Paced, so that the child gets on between the continuations.
  while (waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGCONT);
    std::this_thread::sleep_for(std::chrono::microseconds(10));
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a session left its mode on the terminal";
  EXPECT_TRUE(same_settings(terminal.settings(), found));
}
