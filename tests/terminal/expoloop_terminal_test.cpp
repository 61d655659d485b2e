#include <signal.h>

#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::program;
using terminal_testing::tmux_terminal;

// An arrow key in the middle of a number is ignored by the line editor.
TEST(TerminalExpoloop, AnArrowKeyInANumberIsIgnored) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("expoloop")});
  ASSERT_TRUE(terminal.shows({"  enter paye"}));
  terminal.type("2");
  terminal.press("Left");
  terminal.type("3\r2\r");
  EXPECT_TRUE(terminal.shows({"  enter paye", "23", "  enter tavan", "2", "  paye=23  tavan=2  hasel=529"}));
  terminal.press("k");
  EXPECT_TRUE(terminal.ended_with('k'));
}

// Ctrl-D on an empty line ends the input of that read, so the number is
// not read, and no later number either: the program goes on at once with
// both left at 0. The end of input draws nothing, as at a shell's prompt.
TEST(TerminalExpoloop, CtrlDOnAnEmptyLineFailsThisAndEveryLaterNumber) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("expoloop")});
  ASSERT_TRUE(terminal.shows({"  enter paye"}));
  terminal.press("C-d");
  EXPECT_TRUE(terminal.shows({"  enter paye", "  enter tavan", "  paye=0  tavan=0  hasel=1"}));
  terminal.press("k");
  EXPECT_TRUE(terminal.ended_with('k'));
}

// Stopped from outside in the middle of a line and brought back with fg,
// the line read goes on with what was typed before the stop, drawn afresh
// on a new row at the next key.
TEST(TerminalExpoloop, AStopAndFgDuringALineReadKeepTheLine) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("expoloop")}, {.job_control = true});
  ASSERT_TRUE(terminal.shows({"  enter paye"}));
  terminal.type("1");
  ASSERT_TRUE(terminal.shows({"  enter paye", "1"}));
  const pid_t expoloop = terminal.program_pid();
  ASSERT_GT(expoloop, 0);
  kill(expoloop, SIGTSTP);
  ASSERT_TRUE(terminal.stopped());
  ASSERT_TRUE(terminal.holds_terminal());
  terminal.type("2\r3\r");
  EXPECT_TRUE(
      terminal.shows({"  enter paye", "1", "12", "  enter tavan", "3", "  paye=12  tavan=3  hasel=1728"}));
  terminal.press("k");
  EXPECT_TRUE(terminal.ended_with('k'));
}
