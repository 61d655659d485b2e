// With standard output in a file and the keys from a terminal, keys are
// still single keys, their echo is drawn on the terminal, and the file gets
// only what the program writes.
#include <string>

#include "pty_program.hpp"

using terminal_testing::exit_status;
using terminal_testing::pty_options;
using terminal_testing::pty_program;
using terminal_testing::visible;

namespace {

pty_options output_to_file() {
  pty_options options;
  options.output_to_file = true;
  return options;
}

}  // namespace

// Each key reaches keycount as it is typed, without Enter: its echo comes
// before the next key is typed.
TEST(PtyRedirectedOutput, KeycountTakesSingleKeysAndEchoesThemOnTheTerminal) {
  pty_program keycount("keycount", output_to_file());
  ASSERT_TRUE(keycount.reads_keys());
  keycount.type("a");
  ASSERT_TRUE(keycount.answers({{"a", 1, "b"}, {"ab", 1, ".z"}}));
  EXPECT_TRUE(keycount.ended_as(exit_status('z')));
  EXPECT_EQ(visible(keycount.output()), visible("ab."));
  EXPECT_EQ(visible(keycount.output_file()), visible("  tedad character=2"));
  EXPECT_EQ(keycount.unread_input(), "");
}

TEST(PtyRedirectedOutput, LowlineDrawsTheTypedLineOnTheTerminalAndWritesItsResultsToTheFile) {
  pty_program lowline("lowline", output_to_file());
  ASSERT_TRUE(lowline.holds_terminal());
  lowline.type("Hello\r");
  ASSERT_TRUE(lowline.answers({{"Hello", 1, "z"}}));
  EXPECT_TRUE(lowline.ended_as(exit_status('z')));
  EXPECT_EQ(visible(lowline.output()), visible("Hello\r\n"));
  EXPECT_EQ(visible(lowline.output_file()), visible("enter string\nHello\nhello\n"));
}
