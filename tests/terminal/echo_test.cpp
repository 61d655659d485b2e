/*
 * Types keys one by one into the console driver's echo dialogue and compares the rows, and the
 * cursor where a step gives it, after each. Each test gets its own terminal from the fixture. A
 * full stop ends the echoing, and the " end" written behind it shows where the cursor stood.
 */
#include <optional>
#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::key_step;
using terminal_testing::console_driver;
using terminal_testing::tmux_terminal;

namespace {

// The console driver echoing keys with getche until a full stop.
class TerminalEcho : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    terminal_.emplace(std::vector<std::string>{console_driver(), "echo"});
  }

  void expect_steps(const std::vector<key_step>& steps) { ASSERT_TRUE(terminal_->shows_after_each(steps)); }

  // Stays empty until SetUp is past the tmux check.
  std::optional<tmux_terminal> terminal_;
};

}  // namespace

TEST_F(TerminalEcho, KeysAreDrawnAtTheCursor) {
  expect_steps({{"a", {"a"}}, {"b", {"ab"}}, {".", {"ab. end"}}});
}

TEST_F(TerminalEcho, EnterReturnsToColumnOneOfTheSameRow) {
  expect_steps(
      {{"a", {"a"}}, {"b", {"ab"}}, {"Enter", {"ab"}, {{0, 0}}}, {"x", {"xb"}}, {".", {"x. end"}}});
}

TEST_F(TerminalEcho, BackspaceMovesLeftWithoutErasing) {
  // Two steps back from column 3 put the cursor on the b, so x gives "axc" and the full stop then
  // replaces the c.
  expect_steps({{"a", {"a"}},
                {"b", {"ab"}},
                {"c", {"abc"}},
                {"BSpace", {"abc"}, {{2, 0}}},
                {"BSpace", {"abc"}, {{1, 0}}},
                {"x", {"axc"}},
                {".", {"ax. end"}}});
}

TEST_F(TerminalEcho, AnExtendedKeyIsABlankAndTheCharacterOfItsScanCode) {
  // Left arrives as 0 and then 75, the code of K; F1 as 0 and then 59, the semicolon.
  expect_steps({{"a", {"a"}}, {"Left", {"a K"}}, {"F1", {"a K ;"}}, {".", {"a K ;. end"}}});
}

// Alt+C's scan code is the code of the full stop.
TEST_F(TerminalEcho, AltCEndsLikeAFullStop) {
  expect_steps({{"a", {"a"}}, {"b", {"ab"}}, {"M-c", {"ab . end"}}});
}

TEST_F(TerminalEcho, OtherControlCodesAreDrawnAsThePcsGlyphs) {
  expect_steps({{"Tab", {"○"}}, {"C-c", {"○♥"}}, {"Escape", {"○♥←"}}, {"C-Space", {"○♥← ♥"}}});
}

TEST_F(TerminalEcho, CodeTenMovesOneRowDownInTheSameColumn) {
  expect_steps({{"a", {"a"}}, {"b", {"ab"}}, {"C-j", {"ab"}, {{2, 1}}}, {"c", {"ab", "  c"}}});
}

TEST_F(TerminalEcho, CodeTenScrollsTheScreenAtTheBottom) {
  std::vector<key_step> steps = {{"a", {"a"}}};
  for (int row = 1; row < 25; ++row) steps.push_back({"C-j", {"a"}, {{1, row}}});
  expect_steps(steps);
  // The cursor is already on row 24, the last, so this one pushes the row holding the a into the
  // history; column 1 is kept for the b.
  terminal_->press("C-j");
  ASSERT_TRUE(terminal_->history_shows({"earlier output", "a"}));
  std::vector<std::string> bottom_row_only(24, "");
  bottom_row_only.push_back(" b");
  expect_steps({{"b", bottom_row_only}});
}
