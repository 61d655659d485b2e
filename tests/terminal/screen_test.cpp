#include <string>
#include <vector>

#include "tmux_session.hpp"

using terminal_testing::program;
using terminal_testing::tmux_session;

namespace {

std::vector<std::string> driver(const std::string& scenario) { return {program("console_driver"), scenario}; }

}  // namespace

// The screen is cleared, not the lines that scrolled off it.
TEST(TerminalScreen, ClrscrClearsTheScreenAndPutsTheCursorTopLeft) {
  SKIP_WITHOUT_TMUX();
  tmux_session session(driver("clear"));
  ASSERT_TRUE(session.shows({"top"}));
  EXPECT_TRUE(session.cursor_at(3, 0));
  EXPECT_TRUE(session.history_shows({"earlier output"}));
}

TEST(TerminalScreen, WithoutClrscrTheScreenKeepsWhatStoodOnIt) {
  SKIP_WITHOUT_TMUX();
  tmux_session session(driver("keep"));
  EXPECT_TRUE(session.shows({"earlier output", "text"}));
}

TEST(TerminalScreen, APromptAndItsAnswerTypedOnTheNextLine) {
  SKIP_WITHOUT_TMUX();
  tmux_session session({program("multloop")});
  ASSERT_TRUE(session.shows({"  enter number"}));
  session.type("5\r");
  ASSERT_TRUE(session.shows({"  enter number", "5", " factorial adad 5=120"}));
  EXPECT_TRUE(session.cursor_at(21, 2));
  session.press("k");
  EXPECT_EQ(session.exit_status(), 'k');
}

TEST(TerminalScreen, WrittenCodesActOnlyAsOnThePcAndOtherwiseShowTheirGlyphs) {
  SKIP_WITHOUT_TMUX();
  tmux_session session(driver("write"));
  EXPECT_TRUE(session.shows({
      "tab     stop",
      "abX",
      "Axyz",
      "bell",
      " ☺☻♥♦♣♠♂♀♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂",
      "Çé░▒▓╔═╗█απ√■",
      "←[2J←c",
  }));
}

// The terminal's line editor shows the escape byte as ^[, and the program's
// writing it back draws the PC's glyph for it instead of clearing the screen.
TEST(TerminalScreen, AnEscapeInATypedLineIsDrawnWhenTheLineIsWrittenBack) {
  SKIP_WITHOUT_TMUX();
  tmux_session session(driver("line"));
  ASSERT_TRUE(session.shows({"enter string"}));
  session.type("a\x1b[2Jb\r");
  EXPECT_TRUE(session.shows({"enter string", "a^[[2Jb", "a←[2Jb"}));
}

TEST(TerminalScreen, TheSecondCodeOfAnExtendedKeyWaitsThroughALineRead) {
  SKIP_WITHOUT_TMUX();
  tmux_session session(driver("key-line-key"));
  session.press("Left");
  ASSERT_TRUE(session.shows({"key 0"}));
  session.type("typed\r");
  EXPECT_TRUE(session.shows({"key 0", "typed", "line typed", "key 75"}));
}
