#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::program;
using terminal_testing::tmux_terminal;

// Both lines typed at once are drawn each by the read that takes it, below
// its prompt. A key typed while the numbers are tried is not drawn among
// them: it waits for the final key read, and its code is the exit status.
TEST(TerminalRangeprimes, KeysTypedAheadWaitUnseenForTheirReads) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("rangeprimes")});
  ASSERT_TRUE(terminal.shows({"  enter num1"}));
  terminal.type("1\r60\r");
  ASSERT_TRUE(terminal.shows_text("  enter num2\n60\n 2 3"));
  terminal.press("q");
  EXPECT_TRUE(terminal.arrived_before("q", "tedad kol"));
  EXPECT_TRUE(terminal.shows({"  enter num1", "1", "  enter num2", "60",
                              " 2 3 5 7 11 13 17 19 23 29 31 37 41 43 47 53 59  tedad kol=60"}));
  EXPECT_TRUE(terminal.ended_with('q'));
}
