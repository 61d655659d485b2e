#include "entry_dialogue.hpp"

namespace {

const std::string prompt = "  enter number\n";

std::string prime(const std::string& number) { return "  ADAD " + number + "  AVVAL AST\n"; }

std::string not_prime(const std::string& number) { return "  ADAD   " + number + " AVVAL  NIST\n"; }

}  // namespace

TEST(Isprime, APrimeHasExactlyTwoDivisors) {
  testing_support::expect_answers("isprime", prompt,
                                  {
                                      {"2", prime("2")},
                                      {"3", prime("3")},
                                      {"7", prime("7")},
                                      {"97", prime("97")},
                                      {"32749", prime("32749")},
                                      {"4", not_prime("4")},
                                      {"8", not_prime("8")},
                                      {"9", not_prime("9")},
                                      {"25", not_prime("25")},
                                      {"32761", not_prime("32761")},
                                      {"32766", not_prime("32766")},
                                  });
}

TEST(Isprime, ZeroOneAndNegativeNumbersAreNotPrime) {
  testing_support::expect_answers("isprime", prompt,
                                  {
                                      {"1", not_prime("1")},
                                      {"0", not_prime("0")},
                                      {"-7", not_prime("-7")},
                                      {"-32768", not_prime("-32768")},
                                  });
}

TEST(Isprime, TheLargestNumberIsTriedToItsEnd) {
  testing_support::expect_answers("isprime", prompt, {{"32767", not_prime("32767")}});
}

TEST(Isprime, TheIntegerInputRuleDecidesTheNumber) {
  testing_support::expect_answers("isprime", prompt,
                                  {
                                      {"40000", not_prime("-25536")},
                                      {"65543", prime("7")},
                                      {"012", not_prime("10")},
                                      {"013", prime("11")},
                                      {"7\r", prime("7")},  // a line that ends in CR LF
                                      {"seven", not_prime("0")},
                                  });
}

TEST(Isprime, TheEndOfInputEndsTheRunWithStatusZero) {
  testing_support::expect_answer_without_input("isprime", prompt, not_prime("0"));
}
