/*
 * Runs rangeprimes with two ends and a key on its input and compares the whole output, from the
 * prompts to the count. The table tests go through expect_answers, which sends the key 'k' and
 * expects it back as the exit status. The other tests call run_program themselves, because they
 * need another key, an input without one, or the time taken.
 */
#include <chrono>

#include "program_runner.hpp"

namespace {

const std::string prompts = "  enter num1\n  enter num2\n";

// Every number tried pauses 20 ms, so the ranges stay small.
struct range_case {
  const char* num1;
  const char* num2;
  // What follows both prompts: the primes in rising order, then how many numbers were tried, both
  // ends included, so 10 to 20 gives 11.
  const char* answer;
};

void expect_answers(std::initializer_list<range_case> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.num1) + " and " + c.num2);
    const auto run = testing_support::run_program("rangeprimes", std::string(c.num1) + "\n" + c.num2 + "\nk");
    // The pauses count against the time limit of 10000 ms: unscaled, 500 numbers would use it up.
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.output, prompts + c.answer);
    EXPECT_EQ(run.status, 'k');
  }
}

}  // namespace

TEST(Rangeprimes, WritesThePrimesOfTheRangeAndHowManyNumbersItTried) {
  expect_answers({
      {"10", "20", " 11 13 17 19  tedad kol=11"},
      {"20", "10", " 11 13 17 19  tedad kol=11"},
      {"-5", "3", " 2 3  tedad kol=9"},
      {"3", "-5", " 2 3  tedad kol=9"},
      {"0", "2", " 2  tedad kol=3"},
      {"-10", "1", "  tedad kol=12"},
      {"24", "28", "  tedad kol=5"},
  });
}

TEST(Rangeprimes, EqualEndsTryOneNumber) {
  expect_answers({
      {"7", "7", " 7  tedad kol=1"},
      {"8", "8", "  tedad kol=1"},
      {"1", "1", "  tedad kol=1"},
      {"-32768", "-32768", "  tedad kol=1"},
  });
}

TEST(Rangeprimes, TheLargestEndIsTriedAndCounted) {
  expect_answers({
      {"32767", "32767", "  tedad kol=1"},
      {"32740", "32767", " 32749  tedad kol=28"},
  });
}

// 65546 wraps to 65546 - 65536 = 10, 012 and 015 are octal for 10 and 13, and "ten" leaves the
// second end at 0.
TEST(Rangeprimes, TheIntegerInputRuleDecidesTheEnds) {
  expect_answers({
      {"65546", "5", " 5 7  tedad kol=6"},
      {"012", "015", " 11 13  tedad kol=4"},
      {"5", "ten", " 2 3 5  tedad kol=6"},
  });
}

TEST(Rangeprimes, AFirstEntryThatIsNoNumberLeavesBothEndsAtZero) {
  // The failed line is taken whole and the second read fails at once, so
  // the next byte is the key.
  const auto run = testing_support::run_program("rangeprimes", "ten\n5\n");
  EXPECT_EQ(run.output, prompts + "  tedad kol=1");
  EXPECT_EQ(run.status, '5');
}

TEST(Rangeprimes, EveryNumberTriedPausesTwentyMilliseconds) {
  const auto start = std::chrono::steady_clock::now();
  const auto run = testing_support::run_program("rangeprimes", "1\n10\n ");
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.output, prompts + " 2 3 5 7  tedad kol=10");
  // Ten numbers at 20 ms each; only a lower bound holds, since starting the program adds to the
  // time.
  EXPECT_GE(elapsed, std::chrono::milliseconds(200));
}

// The second end stays 0, so the range from 3 down to 0 tries four numbers.
TEST(Rangeprimes, TheEndOfInputEndsTheRunWithStatusZero) {
  const auto run = testing_support::run_program("rangeprimes", "3\n");
  EXPECT_EQ(run.output, prompts + " 2 3  tedad kol=4");
  EXPECT_EQ(run.status, 0);
}
