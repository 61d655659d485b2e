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
