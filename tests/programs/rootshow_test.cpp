/*
 * Checks the line in which rootshow repeats the entered number and gives its square root. Each
 * case pairs an entry with that line, and the cases with a negative number add the domain error
 * text. The number shown is the stored one, so an entry that wraps appears in its wrapped form.
 */
#include "entry_dialogue.hpp"

namespace {

const std::string prompt = "  enter number:\n";
const std::string domain_error = "sqrt: DOMAIN error\n";

}  // namespace

// The case 1000 tells the precisions apart: at six decimals a double root would be 31.622777,
// while the nearest float gives 31.622776. Whole roots are shown without decimals.
TEST(Rootshow, WritesTheSinglePrecisionRoot) {
  testing_support::expect_answers(
      "rootshow", prompt,
      {
          {"0", "jazare adad 0=0"},
          {"1", "jazare adad 1=1"},
          {"2", "jazare adad 2=1.414214"},
          {"16", "jazare adad 16=4"},
          {"99", "jazare adad 99=9.949874"},
          {"1000", "jazare adad 1000=31.622776"},
          {"10000", "jazare adad 10000=100"},
          {"32767", "jazare adad 32767=181.016571"},
      });
}

TEST(Rootshow, ANegativeNumberIsReportedAndHasNoRoot) {
  testing_support::expect_answers("rootshow", prompt,
                                  {
                                      {"-4", "jazare adad -4=nan", domain_error},
                                      {"-1", "jazare adad -1=nan", domain_error},
                                      {"-32768", "jazare adad -32768=nan", domain_error},
                                  });
}

// 65536 wraps to 0 and 40000 to 40000 - 65536 = -25536, which has no root; 012 is octal for 10,
// and "four" leaves 0.
TEST(Rootshow, TheIntegerInputRuleDecidesTheNumber) {
  testing_support::expect_answers("rootshow", prompt,
                                  {
                                      {"65536", "jazare adad 0=0"},
                                      {"40000", "jazare adad -25536=nan", domain_error},
                                      {"012", "jazare adad 10=3.162278"},
                                      {"0x10", "jazare adad 16=4"},
                                      {"four", "jazare adad 0=0"},
                                  });
}

TEST(Rootshow, TheEndOfInputEndsTheRunWithStatusZero) {
  testing_support::expect_answer_without_input("rootshow", prompt, "jazare adad 0=0");
}
