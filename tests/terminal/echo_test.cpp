#include <string>
#include <vector>

#include "tmux_session.hpp"

using terminal_testing::program;
using terminal_testing::tmux_session;

namespace {

// The console driver echoing keys with getche until a full stop.
class TerminalEcho : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    session_.emplace(std::vector<std::string>{program("console_driver"), "echo"});
  }

  // Presses `key` and waits for the screen to show `lines`.
  testing::AssertionResult press(const std::string& key, const std::vector<std::string>& lines) {
    session_->press(key);
    return session_->shows(lines);
  }

  // Presses `key` and waits for the cursor to reach `column` and `row`.
  testing::AssertionResult press(const std::string& key, int column, int row) {
    session_->press(key);
    return session_->cursor_at(column, row);
  }

  std::optional<tmux_session> session_;
};

}  // namespace

TEST_F(TerminalEcho, KeysAreDrawnAtTheCursor) {
  ASSERT_TRUE(press("a", {"a"}));
  ASSERT_TRUE(press("b", {"ab"}));
  ASSERT_TRUE(press(".", {"ab. end"}));
}

TEST_F(TerminalEcho, EnterReturnsToColumnOneOfTheSameRow) {
  ASSERT_TRUE(press("a", {"a"}));
  ASSERT_TRUE(press("b", {"ab"}));
  ASSERT_TRUE(press("Enter", 0, 0));
  ASSERT_TRUE(press("x", {"xb"}));
  ASSERT_TRUE(press(".", {"x. end"}));
}

TEST_F(TerminalEcho, BackspaceMovesLeftWithoutErasing) {
  ASSERT_TRUE(press("a", {"a"}));
  ASSERT_TRUE(press("b", {"ab"}));
  ASSERT_TRUE(press("c", {"abc"}));
  ASSERT_TRUE(press("BSpace", 2, 0));
  ASSERT_TRUE(press("BSpace", 1, 0));
  ASSERT_TRUE(session_->shows({"abc"}));
  ASSERT_TRUE(press("x", {"axc"}));
  ASSERT_TRUE(press(".", {"ax. end"}));
}

TEST_F(TerminalEcho, AnExtendedKeyIsABlankAndTheCharacterOfItsScanCode) {
  ASSERT_TRUE(press("a", {"a"}));
  ASSERT_TRUE(press("Left", {"a K"}));
  ASSERT_TRUE(press("F1", {"a K ;"}));
  ASSERT_TRUE(press(".", {"a K ;. end"}));
}

// Alt+C's scan code is the code of the full stop.
TEST_F(TerminalEcho, AltCEndsLikeAFullStop) {
  ASSERT_TRUE(press("a", {"a"}));
  ASSERT_TRUE(press("b", {"ab"}));
  ASSERT_TRUE(press("M-c", {"ab . end"}));
}

TEST_F(TerminalEcho, OtherControlCodesAreDrawnAsThePcsGlyphs) {
  ASSERT_TRUE(press("Tab", {"○"}));
  ASSERT_TRUE(press("C-c", {"○♥"}));
  ASSERT_TRUE(press("Escape", {"○♥←"}));
  ASSERT_TRUE(press("C-Space", {"○♥← ♥"}));
}

TEST_F(TerminalEcho, CodeTenMovesOneRowDownInTheSameColumn) {
  ASSERT_TRUE(press("a", {"a"}));
  ASSERT_TRUE(press("b", {"ab"}));
  ASSERT_TRUE(press("C-j", 2, 1));
  ASSERT_TRUE(press("c", {"ab", "  c"}));
}

TEST_F(TerminalEcho, CodeTenScrollsTheScreenAtTheBottom) {
  ASSERT_TRUE(press("a", {"a"}));
  for (int row = 1; row < 25; ++row) ASSERT_TRUE(press("C-j", 1, row));
  session_->press("C-j");
  ASSERT_TRUE(session_->history_shows({"earlier output", "a"}));
  std::vector<std::string> bottom_row_only(24, "");
  bottom_row_only.push_back(" b");
  ASSERT_TRUE(press("b", bottom_row_only));
}
