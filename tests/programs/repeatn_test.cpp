/*
 * Checks that repeatn writes its name line as often as the entered count says, and not at all for
 * zero or a negative count. Most cases pair an entry with the output expected for it and go
 * through the helpers of entry_dialogue.hpp. The last test calls run_program directly, because it
 * adds a mebibyte of input behind the key.
 */
#include "entry_dialogue.hpp"

namespace {

const std::string prompt = "  chand bar \n";

std::string name_lines(std::size_t count) {
  std::string lines;
  for (std::size_t i = 0; i < count; ++i) lines += "  zelu\n";
  return lines;
}

}  // namespace

TEST(Repeatn, WritesTheNameLineTheEnteredNumberOfTimes) {
  testing_support::expect_answers("repeatn", prompt,
                                  {
                                      {"3", name_lines(3)},
                                      {"1", name_lines(1)},
                                      {"0", ""},
                                      {"-1", ""},
                                      {"-32768", ""},
                                      {"100", name_lines(100)},
                                  });
}

// 32767 is the largest signed 16-bit value: a 16-bit counter that had to pass it would wrap to
// -32768 and the loop would not end.
TEST(Repeatn, TheLargestCountEndsItsLoop) {
  testing_support::expect_answers("repeatn", prompt, {{"32767", name_lines(32767)}});
}

// 65538 wraps to 2, 40000 wraps to -25536 and so writes nothing, 012 is octal for 10, and "2 5"
// counts as 2.
TEST(Repeatn, TheIntegerInputRuleDecidesTheCount) {
  testing_support::expect_answers("repeatn", prompt,
                                  {
                                      {"65538", name_lines(2)},
                                      {"40000", ""},
                                      {"012", name_lines(10)},
                                      {"2 5", name_lines(2)},
                                      {"many", ""},
                                  });
}

TEST(Repeatn, TheEndOfInputEndsTheRunWithStatusZero) {
  testing_support::expect_answer_without_input("repeatn", prompt, "");
}

TEST(Repeatn, ALongRunEndsWithMuchInputLeftUnread) {
  // Both the name lines and the mebibyte left behind the final key exceed
  // what a pipe holds, so the program's output must be taken while its
  // input is still being given.
  const auto run = testing_support::run_program("repeatn", "32767\nk" + std::string(1 << 20, 'x'));
  // A run is complete once the program's output and error are closed, so input left unread does
  // not make it a timeout.
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.output, prompt + name_lines(32767));
  EXPECT_EQ(run.status, 'k');
}
