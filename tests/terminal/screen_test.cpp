/*
 * Compares whole screens, cursor positions and the scrolled-off history after the console driver
 * or multloop has drawn on a terminal that already holds "earlier output".
 */
#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::console_driver;
using terminal_testing::program;
using terminal_testing::tmux_terminal;

namespace {

std::vector<std::string> driver(const std::string& scenario) { return {console_driver(), scenario}; }

}  // namespace

// The screen is cleared, not the lines that scrolled off it.
TEST(TerminalScreen, ClrscrClearsTheScreenAndPutsTheCursorTopLeft) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(driver("clear"));
  ASSERT_TRUE(terminal.shows({"top"}));
  // Columns and rows count from 0, so the cursor right behind "top" is at 3, 0.
  EXPECT_TRUE(terminal.cursor_at(3, 0));
  EXPECT_TRUE(terminal.history_shows({"earlier output"}));
}

TEST(TerminalScreen, WithoutClrscrTheScreenKeepsWhatStoodOnIt) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(driver("keep"));
  EXPECT_TRUE(terminal.shows({"earlier output", "text"}));
}

TEST(TerminalScreen, APromptAndItsAnswerTypedOnTheNextLine) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal({program("multloop")});
  ASSERT_TRUE(terminal.shows({"  enter number"}));
  terminal.type("5\r");
  ASSERT_TRUE(terminal.shows({"  enter number", "5", " factorial adad 5=120"}));
  // The result line is 21 characters long and stands in the third row, hence 21, 2.
  EXPECT_TRUE(terminal.cursor_at(21, 2));
  terminal.press("k");
  EXPECT_TRUE(terminal.ended_with('k'));
}

TEST(TerminalScreen, WrittenCodesActOnlyAsOnThePcAndOtherwiseShowTheirGlyphs) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(driver("write"));
  // In the last row the escape code shows as ←, so the clear sequence behind it leaves the rows
  // above standing.
  EXPECT_TRUE(terminal.shows({
      "tab     stop",
      "abX",
      "Axyz",
      "bell",
      " ☺☻♥♦♣♠♂♀♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂",
      "Çé░▒▓╔═╗█απ√■",
      "←[2J←c",
  }));
}

TEST(TerminalScreen, TheSecondCodeOfAnExtendedKeyWaitsThroughALineRead) {
  SKIP_WITHOUT_TMUX();
  tmux_terminal terminal(driver("key-line-key"));
  // Left is read as two codes, 0 and then 75. The line read between them gets only "typed", and
  // the 75 comes with the next key read.
  terminal.press("Left");
  ASSERT_TRUE(terminal.shows({"key 0"}));
  terminal.type("typed\r");
  EXPECT_TRUE(terminal.shows({"key 0", "typed", "line typed", "key 75"}));
}
