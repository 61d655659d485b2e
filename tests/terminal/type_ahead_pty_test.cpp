// Keys typed while a program works, pauses or reads something else wait
// unseen for the read that takes them: a line read draws what it takes, a
// key read by getch nothing, and what no read takes stays on the terminal.
#include <chrono>
#include <string>

#include "goldenseq_terms.hpp"
#include "pc_rows.hpp"
#include "pty_program.hpp"

using namespace std::chrono_literals;
using terminal_testing::exit_status;
using terminal_testing::pc_terminal_bytes;
using terminal_testing::pty_program;
using terminal_testing::visible;

namespace {

const std::string operator_prompt = "enter    sign      enter   q   for exit \r\n";

// rangeprimes with 1 and 60 and the final key q typed: at the prompts and
// during the work, or all at once, or byte by byte.
testing::AssertionResult answer_at_the_prompts(pty_program& rangeprimes) {
  auto typed = rangeprimes.answers({{"  enter num1\r\n", 1, "1\r"}, {"  enter num2\r\n", 1, "60\r"}});
  // The primes come one pause of 20 ms after the other.
  if (typed) typed = rangeprimes.answers({{" 2 3", 1, "q"}});
  if (typed) typed = rangeprimes.arrived_before("q", "tedad");
  return typed;
}

testing::AssertionResult type_all_at_once(pty_program& rangeprimes) {
  auto held = rangeprimes.holds_terminal();
  if (held) rangeprimes.type("1\r60\rq");
  return held;
}

testing::AssertionResult type_byte_by_byte(pty_program& rangeprimes) {
  auto held = rangeprimes.holds_terminal();
  if (held) rangeprimes.type("1\r60\rq", 50us);
  return held;
}

}  // namespace

TEST(PtyTypeAhead, RangeprimesDrawsTheNumbersWhereItReadsThemAndTakesQAsItsFinalKey) {
  const struct {
    const char* timing;
    testing::AssertionResult (*type)(pty_program&);
  } cases[] = {{"at the prompts, q during the work", answer_at_the_prompts},
               {"all in one write", type_all_at_once},
               {"byte by byte, 50 us apart", type_byte_by_byte}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timing);
    pty_program rangeprimes("rangeprimes");
    ASSERT_TRUE(c.type(rangeprimes));
    EXPECT_TRUE(rangeprimes.ended_as(exit_status('q')));
    EXPECT_EQ(visible(rangeprimes.output_after_clear()),
              visible("  enter num1\r\n1\r\n  enter num2\r\n60\r\n"
                      " 2 3 5 7 11 13 17 19 23 29 31 37 41 43 47 53 59  tedad kol=60"));
    EXPECT_EQ(rangeprimes.unread_input(), "");
  }
}

// Of ab typed while the terms are worked out, the final key takes a and
// leaves b to whatever reads the terminal next.
TEST(PtyTypeAhead, GoldenseqTakesTheFirstKeyTypedDuringItsWorkAndLeavesTheSecond) {
  const std::string terms = testing_support::goldenseq_terms(38);
  pty_program goldenseq("goldenseq");
  ASSERT_TRUE(goldenseq.answers({{" enter number \r\n", 1, "38\r"}, {"1 1 2", 1, "ab"}}));
  EXPECT_TRUE(goldenseq.arrived_before("ab", terms.substr(terms.rfind(' '))));
  EXPECT_TRUE(goldenseq.ended_as(exit_status('a')));
  EXPECT_EQ(visible(goldenseq.output_after_clear()),
            visible(pc_terminal_bytes(" enter number \n38\n\n tedad jomalat shoma 38\n" + terms)));
  EXPECT_EQ(goldenseq.unread_input(), "b");
}

// A double press of + at the operator prompt: the key read takes one, the
// next operand's line read takes and draws the other two.
TEST(PtyTypeAhead, CalcloopDrawsTheKeysItsOperatorReadLeftOnTheNextOperandRow) {
  const struct {
    const char* timing;
    std::vector<terminal_testing::prompt_answer> dialogue;
  } cases[] = {
      {"+++ at the operator prompt",
       {{"enter    a\r\n", 1, "1\r"}, {"enter    b\r\n", 1, "2\r"}, {operator_prompt, 1, "+++"}}},
      {"+++ with the second operand", {{"enter    a\r\n", 1, "1\r"}, {"enter    b\r\n", 1, "2\r+++"}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timing);
    pty_program calcloop("calcloop");
    ASSERT_TRUE(calcloop.answers(c.dialogue));
    ASSERT_TRUE(calcloop.answers({{"enter    a\r\n", 2, "5\r"}, {operator_prompt, 2, "q"}}));
    EXPECT_TRUE(calcloop.ended_as(exit_status(0)));
    EXPECT_EQ(visible(calcloop.output_after_clear()),
              visible("\r\nenter    a\r\n1\r\nenter    b\r\n2\r\n" + operator_prompt +
                      "a+b=3\r\nenter    a\r\n++5\r\nenter    b\r\n" + operator_prompt));
    EXPECT_EQ(calcloop.unread_input(), "");
  }
}

// Alt+5 (ESC 5) is one extended key, 0 and 124, and so is Alt+- (0 130):
// two operator prompts take it, and nothing of it reaches the operand lines
// between them, nor a third operator prompt.
TEST(PtyTypeAhead, CalcloopTakesAnAltKeyAsOneKeyForTwoOperatorPrompts) {
  for (const char* alt_key : {"\x1b" "5", "\x1b-"}) {
    SCOPED_TRACE(visible(alt_key));
    pty_program calcloop("calcloop");
    ASSERT_TRUE(calcloop.answers({{"enter    a\r\n", 1, "1\r"},
                                  {"enter    b\r\n", 1, "2\r"},
                                  {operator_prompt, 1, alt_key},
                                  {"enter    a\r\n", 2, "3\r"},
                                  {"enter    b\r\n", 2, "4\r"},
                                  {"enter    a\r\n", 3, "5\r"},
                                  {"enter    b\r\n", 3, "6\r"},
                                  {operator_prompt, 3, "q"}}));
    EXPECT_TRUE(calcloop.ended_as(exit_status(0)));
    const std::string sorry = " sorry   error\r\n";
    EXPECT_EQ(visible(calcloop.output_after_clear()),
              visible("\r\nenter    a\r\n1\r\nenter    b\r\n2\r\n" + operator_prompt + sorry +
                      "\r\nenter    a\r\n3\r\nenter    b\r\n4\r\n" + operator_prompt + sorry +
                      "\r\nenter    a\r\n5\r\nenter    b\r\n6\r\n" + operator_prompt));
    EXPECT_EQ(calcloop.unread_input(), "");
  }
}
