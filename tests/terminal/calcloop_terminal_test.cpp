#include <optional>
#include <string>
#include <vector>

#include "tmux_terminal.hpp"

using terminal_testing::program;
using terminal_testing::tmux_terminal;

namespace {

const std::string operand_a_prompt = "enter    a";
const std::string operand_b_prompt = "enter    b";
const std::string operator_prompt = "enter    sign      enter   q   for exit";

// calcloop on a cleared screen, its first cycle asking for the operand a;
// rows_ holds the screen so far.
class TerminalCalcloop : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    start();
  }

  void start() {
    terminal_.emplace(std::vector<std::string>{program("calcloop")});
    rows_ = {"", operand_a_prompt};
    ASSERT_TRUE(terminal_->shows(rows_));
  }

  // Types each operand's line once its prompt shows; the line editor draws
  // it, and the operator prompt follows.
  void type_operands(const std::string& a, const std::string& b) {
    terminal_->type(a + "\r");
    add_rows({a, operand_b_prompt});
    ASSERT_TRUE(terminal_->shows(rows_));
    terminal_->type(b + "\r");
    add_rows({b, operator_prompt});
  }

  // Expects `answer` below the operator prompt and the next cycle asking for
  // the operand a, the cursor at the start of the row below it.
  void expect_next_cycle(const std::vector<std::string>& answer) {
    add_rows(answer);
    add_rows({operand_a_prompt});
    ASSERT_TRUE(terminal_->shows(rows_));
    EXPECT_TRUE(terminal_->cursor_at(0, static_cast<int>(rows_.size())));
  }

  void add_rows(const std::vector<std::string>& rows) { rows_.insert(rows_.end(), rows.begin(), rows.end()); }

  std::optional<tmux_terminal> terminal_;
  std::vector<std::string> rows_;
};

}  // namespace

TEST_F(TerminalCalcloop, TheOperandsAreTypedOnTheirRowsAndTheOperatorKeyIsNotEchoed) {
  ASSERT_NO_FATAL_FAILURE(type_operands("7", "2"));
  terminal_->press("+");
  expect_next_cycle({"a+b=9"});
}

TEST_F(TerminalCalcloop, TwoNumbersOnTheFirstLineAnswerBothOperands) {
  terminal_->type("7 2\r");
  add_rows({"7 2", operand_b_prompt, operator_prompt});
  ASSERT_TRUE(terminal_->shows(rows_));
  terminal_->press("*");
  expect_next_cycle({"a*b=14"});
}

TEST_F(TerminalCalcloop, TheKeyQEndsTheRunAtOnceWithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(type_operands("7", "2"));
  terminal_->press("q");
  EXPECT_TRUE(terminal_->ended_with(0));
  EXPECT_TRUE(terminal_->shows(rows_));
}

// The scan code of the extended key is not read by the error cycle, nor
// taken by the line reads of the next cycle: it waits for the next key read,
// and answers the next operator prompt without a key being pressed. Alt+5
// is one key too: no 5 of it is left for a line read.
TEST_F(TerminalCalcloop, AnExtendedKeyIsAnErrorAndItsScanCodeAnswersTheNextOperatorPrompt) {
  const std::vector<std::string> sorry = {" sorry   error", ""};
  for (const char* key : {"Left", "M-5"}) {
    SCOPED_TRACE(key);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(type_operands("7", "2"));
    terminal_->press(key);
    ASSERT_NO_FATAL_FAILURE(expect_next_cycle(sorry));
    ASSERT_NO_FATAL_FAILURE(type_operands("5", "3"));
    ASSERT_NO_FATAL_FAILURE(expect_next_cycle(sorry));
    ASSERT_NO_FATAL_FAILURE(type_operands("6", "4"));
    terminal_->press("+");
    ASSERT_NO_FATAL_FAILURE(expect_next_cycle({"a+b=10"}));
  }
}

// A double press of the operator key: the first + answers the operator
// prompt, the others wait for the next line read, which draws them where
// it takes them, on the row of the next operand. "++5" is no number, so
// the operand keeps its value and the next read fails at once.
TEST_F(TerminalCalcloop, OperatorKeysPressedTooOftenAreTakenByTheNextLineRead) {
  ASSERT_NO_FATAL_FAILURE(type_operands("1", "2"));
  ASSERT_TRUE(terminal_->shows(rows_));
  terminal_->press("+ + +");
  add_rows({"a+b=3", operand_a_prompt, "++"});
  ASSERT_TRUE(terminal_->shows(rows_));
  terminal_->type("5\r");
  rows_.back() = "++5";
  add_rows({operand_b_prompt, operator_prompt});
  ASSERT_TRUE(terminal_->shows(rows_));
  terminal_->press("q");
  EXPECT_TRUE(terminal_->ended_with(0));
}

// Pressed with the operator key while the key read holds the signals off,
// Ctrl-C waits as the key 3; the line read that takes it acts on it as the
// signal, and the run ends as a Ctrl-C ends it.
TEST_F(TerminalCalcloop, CtrlCTypedWithTheOperatorKeyEndsTheRunAtTheNextLineRead) {
  ASSERT_NO_FATAL_FAILURE(type_operands("1", "2"));
  ASSERT_TRUE(terminal_->shows(rows_));
  ASSERT_TRUE(terminal_->reads_keys());
  terminal_->press("+ C-c");
  EXPECT_TRUE(terminal_->ended_with(128 + 2));
  add_rows({"a+b=3", operand_a_prompt});
  EXPECT_TRUE(terminal_->shows(rows_));
}
