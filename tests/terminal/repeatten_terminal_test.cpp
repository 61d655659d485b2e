#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::program;
using terminal_testing::tmux_terminal;

// One key press is one key read however many bytes the terminal sends for
// it: its code is the exit status, and no byte of it is left on the
// terminal for the shell to read after the run.
TEST(TerminalRepeatten, TheFinalKeyIsTakenWhole) {
  SKIP_WITHOUT_TMUX();
  const struct {
    const char* key;
    bool typed;  // sent as text, not as a key name
    int status;
  } cases[] = {{"é", true, 130}, {"C-Left", false, 0}, {"S-F3", false, 0}, {"C-Home", false, 0}, {"M-Left", false, 0}};
  const std::vector<std::string> screen(10, "  zelu");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    tmux_terminal terminal({program("repeatten")});
    ASSERT_TRUE(terminal.shows(screen));
    if (c.typed) {
      terminal.type(c.key);
    } else {
      terminal.press(c.key);
    }
    EXPECT_TRUE(terminal.ended_with(c.status));
    EXPECT_TRUE(terminal.shows(screen));
  }
}
