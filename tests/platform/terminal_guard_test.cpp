/*
 * Checks that terminal_guard and its raw_mode change a terminal's settings and give them back on
 * scope end, exit and signals. Endings that would kill the test run happen in a forked child. The
 * settings belong to the terminal, not to a process, so the parent can read them through its own
 * descriptor afterwards.
 */
#include "terminal_guard.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "pseudo_terminal.hpp"

using dos::detail::terminal_guard;
using testing_support::pseudo_terminal;
using testing_support::same_settings;

namespace {

// Runs `body` in a child process and returns its wait status.
template <typename Body>
int status_of_child(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    // Reached only if the body returns; _exit skips the exit handlers and static destructors
    // copied from the test process.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

}  // namespace

TEST(TerminalGuard, RawModeTakesKeysOneByOneAndKeepsOutputAsItWas) {
  pseudo_terminal terminal;
  const auto found = terminal.settings();
  terminal_guard guard(terminal.terminal_side());
  {
    const terminal_guard::raw_mode raw(guard);
    const auto settings = terminal.settings();
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(settings.c_iflag & (IXON | ICRNL | INLCR | IGNCR), 0u);
    EXPECT_EQ(settings.c_oflag, found.c_oflag);
    // A read waits for at least one byte, with no time limit.
    EXPECT_EQ(settings.c_cc[VMIN], 1);
    EXPECT_EQ(settings.c_cc[VTIME], 0);
  }
  EXPECT_TRUE(same_settings(terminal.settings(), found));
}

TEST(TerminalGuard, ExitDuringRawModeGivesTheSettingsBack) {
  pseudo_terminal terminal;
  const auto found = terminal.settings();
  const int status = status_of_child([&] {
    // std::exit destroys static objects but not automatic ones. The raw_mode on the heap is never
    // deleted, so the settings must come back without its destructor.
    static terminal_guard guard(terminal.terminal_side());
    // Never ended: the exit comes first.
    [[maybe_unused]] static const auto* raw = new terminal_guard::raw_mode(guard);
    std::exit(0);
  });
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_TRUE(same_settings(terminal.settings(), found));
}

TEST(TerminalGuard, ASignalDuringRawModeGivesTheSettingsBackAndEndsTheProcess) {
  for (const int ending_signal : {SIGTERM, SIGHUP, SIGINT}) {
    pseudo_terminal terminal;
    const auto found = terminal.settings();
    const int status = status_of_child([&] {
      terminal_guard guard(terminal.terminal_side());
      const terminal_guard::raw_mode raw(guard);
      // Had the signal not ended the child, it would reach _exit(0) and WIFSIGNALED would be
      // false.
      raise(ending_signal);
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending_signal) << ending_signal;
    EXPECT_TRUE(same_settings(terminal.settings(), found)) << ending_signal;
  }
}

TEST(TerminalGuard, ASignalThatWasIgnoredStaysIgnored) {
  pseudo_terminal terminal;
  const int status = status_of_child([&] {
    // Must precede the guard, which is to find the signal already ignored. If SIGHUP acted, the
    // child would not exit normally.
    signal(SIGHUP, SIG_IGN);
    terminal_guard guard(terminal.terminal_side());
    raise(SIGHUP);
  });
  EXPECT_TRUE(WIFEXITED(status));
}

TEST(TerminalGuard, TheSignalActionsAreGivenBackWithTheGuard) {
  pseudo_terminal terminal;
  { terminal_guard guard(terminal.terminal_side()); }
  struct sigaction action{};
  sigaction(SIGTERM, nullptr, &action);
  EXPECT_EQ(action.sa_handler, SIG_DFL);
}
