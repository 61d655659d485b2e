#include <signal.h>

#include <string>
#include <vector>

#include "tmux_session.hpp"

using terminal_testing::program;
using terminal_testing::tmux_session;

TEST(TerminalRestore, AfterTheProgramEndsNormally) {
  SKIP_WITHOUT_TMUX();
  tmux_session session({program("multloop")});
  ASSERT_TRUE(session.shows({"  enter number"}));
  session.type("3\r");
  ASSERT_TRUE(session.shows({"  enter number", "3", " factorial adad 3=6"}));
  session.press("x");
  EXPECT_EQ(session.exit_status(), 'x');
  EXPECT_EQ(session.settings_after(), session.settings_before());
}

TEST(TerminalRestore, AfterExitZero) {
  SKIP_WITHOUT_TMUX();
  tmux_session session({program("console_driver"), "exit"});
  ASSERT_TRUE(session.shows({"key:"}));
  session.press("a");
  EXPECT_EQ(session.exit_status(), 0);
  EXPECT_EQ(session.settings_after(), session.settings_before());
}

TEST(TerminalRestore, AfterASignalEndsTheProgramDuringAKeyWait) {
  SKIP_WITHOUT_TMUX();
  for (const int ending_signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(ending_signal);
    tmux_session session({program("console_driver"), "keys"});
    ASSERT_TRUE(session.shows({"keys:"}));
    ASSERT_TRUE(session.waits_for_key());
    kill(session.program_pid(), ending_signal);
    EXPECT_EQ(session.exit_status(), 128 + ending_signal);
    EXPECT_EQ(session.settings_after(), session.settings_before());
  }
}
