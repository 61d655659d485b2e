#include "entry_dialogue.hpp"

namespace {

const std::string prompt = "  enter number\n";

}  // namespace

TEST(Divisorlist, ListsTheDivisorsInIncreasingOrder) {
  testing_support::expect_answers("divisorlist", prompt,
                                  {
                                      {"12", "  1  2  3  4  6  12"},
                                      {"97", "  1  97"},
                                      {"1", "  1"},
                                      {"2", "  1  2"},
                                      {"36", "  1  2  3  4  6  9  12  18  36"},
                                      {"32766", "  1  2  3  6  43  86  127  129  254  258  381  762  5461"
                                                "  10922  16383  32766"},
                                  });
}

TEST(Divisorlist, ZeroAndNegativeNumbersHaveNoDivisorsListed) {
  testing_support::expect_answers("divisorlist", prompt, {{"0", ""}, {"-12", ""}, {"-32768", ""}});
}

TEST(Divisorlist, TheLargestNumberListsItsEightDivisors) {
  testing_support::expect_answers("divisorlist", prompt,
                                  {{"32767", "  1  7  31  151  217  1057  4681  32767"}});
}

TEST(Divisorlist, TheIntegerInputRuleDecidesTheNumber) {
  testing_support::expect_answers("divisorlist", prompt,
                                  {
                                      {"012", "  1  2  5  10"},
                                      {"65543", "  1  7"},
                                      {"40000", ""},
                                      {"0x0f", "  1  3  5  15"},
                                      {"twelve", ""},
                                  });
}

TEST(Divisorlist, TheEndOfInputEndsTheRunWithStatusZero) {
  testing_support::expect_answer_without_input("divisorlist", prompt, "");
}
