#include <optional>
#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::key_step;
using terminal_testing::program;
using terminal_testing::tmux_terminal;

namespace {

class TerminalKeycount : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    terminal_.emplace(std::vector<std::string>{program("keycount")});
  }

  // Presses the keys up to the full stop as `steps`, then the last key,
  // which ends the program with `status`.
  void expect_count(const std::vector<key_step>& steps, const std::string& last_key, int status) {
    ASSERT_TRUE(terminal_->shows_after_each(steps));
    terminal_->press(last_key);
    EXPECT_TRUE(terminal_->ended_with(status));
  }

  std::optional<tmux_terminal> terminal_;
};

}  // namespace

TEST_F(TerminalKeycount, TheCountFollowsTheEchoedKeysAndTheFullStop) {
  expect_count({{"a", {"a"}},
                {"b", {"ab"}},
                {"c", {"abc"}},
                {".", {"abc.  tedad character=3"}, {{23, 0}}}},
               "z", 'z');
}

TEST_F(TerminalKeycount, AFullStopFirstCountsNothing) {
  expect_count({{".", {".  tedad character=0"}, {{20, 0}}}}, "z", 'z');
}

TEST_F(TerminalKeycount, EnterCountsAndReturnsToColumnOneWithoutANewRow) {
  expect_count({{"a", {"a"}},
                {"b", {"ab"}},
                {"Enter", {"ab"}, {{0, 0}}},
                {"x", {"xb"}},
                {".", {"x.  tedad character=4"}}},
               "z", 'z');
}

// At column 1 Backspace leaves the cursor where it is, which the key after
// it shows.
TEST_F(TerminalKeycount, BackspaceCountsAndMovesLeftWithoutErasing) {
  expect_count({{"a", {"a"}},
                {"b", {"ab"}},
                {"BSpace", {"ab"}, {{1, 0}}},
                {"x", {"ax"}},
                {"BSpace", {"ax"}, {{1, 0}}},
                {"BSpace", {"ax"}, {{0, 0}}},
                {"BSpace y", {"yx"}},
                {".", {"y.  tedad character=8"}}},
               "z", 'z');
}

// Its last key, an extended one, ends the program with its leading 0.
TEST_F(TerminalKeycount, TheLeftArrowIsABlankAndKCountedTwice) {
  expect_count({{"a", {"a"}}, {"Left", {"a K"}}, {".", {"a K.  tedad character=3"}}}, "Left", 0);
}

TEST_F(TerminalKeycount, AltCEndsTheCountAfterItsLeadingZero) {
  expect_count({{"a", {"a"}}, {"b", {"ab"}}, {"M-c", {"ab .  tedad character=3"}}}, "z", 'z');
}

TEST_F(TerminalKeycount, CtrlCCountsAsAKeyAndEndsNoProgram) {
  expect_count({{"C-c", {"♥"}}, {"a", {"♥a"}}, {".", {"♥a.  tedad character=2"}}}, "C-c", 3);
}

TEST_F(TerminalKeycount, EchoesPastTheEndOfARowGoOnInTheNextRow) {
  std::string keys = "a";
  for (int column = 1; column < 80; ++column) keys += " a";
  expect_count({{keys, {std::string(80, 'a')}},
                {".", {std::string(80, 'a') + ".  tedad character=80"}, {{21, 1}}}},
               "z", 'z');
}
