/*
 * Ends the console driver by a last key or by a signal and checks the status that the terminal
 * reports.
 */
#include <signal.h>

#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::console_driver;
using terminal_testing::tmux_terminal;

TEST(TerminalRestore, AfterTheProgramEndsByReturningOrByExitZero) {
  SKIP_WITHOUT_TMUX();
  const struct {
    const char* scenario;
    const char* prompt;
    const char* last_key;
    // The key is not always the status: 'q' comes back as 113, but the "exit" scenario gives 0
    // after "a".
    int status;
  } cases[] = {{"keys", "keys:", "q", 'q'}, {"exit", "key:", "a", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    tmux_terminal terminal({console_driver(), c.scenario});
    ASSERT_TRUE(terminal.shows({c.prompt}));
    terminal.press(c.last_key);
    EXPECT_TRUE(terminal.ended_with(c.status));
  }
}

TEST(TerminalRestore, AfterASignalEndsTheProgramDuringAKeyWait) {
  SKIP_WITHOUT_TMUX();
  for (const int ending_signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(ending_signal);
    tmux_terminal terminal({console_driver(), "keys"});
    ASSERT_TRUE(terminal.shows({"keys:"}));
    // The prompt alone does not prove that the key read has begun, so the signal waits for this.
    ASSERT_TRUE(terminal.reads_keys());
    const pid_t program = terminal.program_pid();
    ASSERT_GT(program, 0);
    kill(program, ending_signal);
    // A shell reports death by a signal as 128 plus its number: 143 for SIGTERM, which is 15.
    EXPECT_TRUE(terminal.ended_with(128 + ending_signal));
  }
}
